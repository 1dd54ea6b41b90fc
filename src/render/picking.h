#pragma once

#include <array>

#include "app/project_state.h"
#include "platform/gfx/device.h"
#include "render/frame.h"

namespace quob {

// What a pick read at the pixel: the blue byte of the index colours, 255 (or 254) for none.
constexpr int kPickedNothing = 255;

// Picks at back-buffer pixel (x, y): draws the current scene in index colours (four times, one
// per quadrant, with QuadView), reads the pixel under the pointer and, when it shows an object,
// makes that object the current one of the scene (for a generated clone copy, its source:
// EditableObjectOf), or, while a control-object pick is pending, the current object's control
// object (locCS). The status bar then names the current object. Returns the byte read; a pixel
// outside the back buffer draws and changes nothing and reads kPickedNothing.
int Pick(ProjectState& state, gfx::Device& device, int x, int y);

// The pick passes of the four-view layout, in drawing order: the views of QuadView in whole
// quadrants.
std::array<QuadViewFrame, 4> PickQuadrants();

}  // namespace quob
