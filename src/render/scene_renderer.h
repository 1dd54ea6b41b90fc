#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// Draws the current scene with the current camera (after the frame has computed the camera turn
// and set up the lights): the clone copies are regenerated, the opaque objects (blend "none")
// are walked in order, then the blended ones with additive blending and no depth writes, each
// either performing its renderer instruction or drawn as a mesh; then, outside presentation
// mode, the editing aids. The scene's current object is the walk's index meanwhile and is put
// back at the end.
void DrawScene(ProjectState& state, gfx::Device& device);

// Whether a scene pass walks object `o`: with IsolateGroup only the objects of the selected
// object's group (none when it has no control object), in each walk only the objects of its
// blend kind, and in presentation mode no light objects.
bool WalksObject(const ProjectState& state, const SceneObject& o, const SceneObject& selected,
                 bool blendedWalk);

// The IsolateGroup filter alone, which picking shares.
bool IsolatedAway(const ProjectState& state, const SceneObject& o, const SceneObject& selected);

}  // namespace quob
