#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// The actions of the objects that are instructions to the renderer rather than meshes, for
// object `object` of the current scene.

// "fog mat[m] start[sx] end[sy]": linear fog from sizeX x zoom / 3 to sizeY x zoom / 3 in the
// ambient colour of the object's material, on for the rest of the frame.
void ApplyFog(const ProjectState& state, gfx::Device& device, int object);
// The fog colour of a material's ambient colour: each channel x 256, truncated, within 0..255.
uint32_t FogColorOf(const Material& material);

// "set texfilter [xyz]": the magnification and minification filters of samplers 0, 1 and 2 from
// posX, posY and posZ.
void ApplyTextureFilters(const ProjectState& state, gfx::Device& device, int object);

// "set shademode [x]": the shade mode posX.
void ApplyShadeMode(const ProjectState& state, gfx::Device& device, int object);

// "cam_flip_y": mirrors CurrentCamera's direction point in x. The pass's camera turn is already
// computed and the frame puts the camera back after the pass, so only the lights and aids
// computed later in this pass see the change.
void FlipCameraY(ProjectState& state);

// "calc texture [t]": runs the program of texture slot `texture`, with the current texture
// number, size and stage count set to the slot's for the run and put back afterwards; the
// result reaches the slot's device texture. True when the program drew a frame of its own (a
// RenderScene step), which leaves the frame that runs it to start its picture again.
bool RunCalcTexture(ProjectState& state, int object);

// "fx:Begin": opens a block in the object's effect when none is open and the effect is loaded.
void OpenEffectBlock(ProjectState& state, gfx::Device& device, int object);
// "fx:End": ends the block's running pass; while passes remain, starts the next one and returns
// the index of the object that opened the block (the walk goes on after it); otherwise ends the
// effect, closes the block and returns `object`. Without an open block it returns `object`.
int EndEffectBlockPass(ProjectState& state, gfx::Device& device, int object);
// Ends an open block wherever it stands (before its effect is released).
void CloseEffectBlock(ProjectState& state, gfx::Device& device);

}  // namespace quob
