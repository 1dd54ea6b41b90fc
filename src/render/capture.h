#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// The size S of the capture texture (the working size while it is the current texture, else its
// stored size); 0 when the slot has no valid size.
int CaptureSize(const ProjectState& state);

// Reduces the whole back buffer to S x S by nearest neighbour into CaptureBuffer, upside down:
// row y of the reduction takes back-buffer row y * stepY / 256 and column x * stepX / 256 (stepX
// = W * 256 / S, stepY = H * 256 / S) and lands in buffer row S - 1 - y, so that the buffer holds
// the bottom-up rows of a picture. Nothing happens without a valid size.
void CaptureBackBuffer(ProjectState& state, gfx::Device& device);

}  // namespace quob
