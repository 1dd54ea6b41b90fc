#pragma once

#include "platform/gfx/device_types.h"
#include "platform/gfx/mesh_vertex.h"

namespace quob {

// Whether every vertex of a draw lies outside one and the same side of the view volume
// (Direct3D's: -w <= x, y <= w and 0 <= z <= w after world x view, then the projection), so
// that the draw cannot produce a single fragment. It tests the corners of the vertices' bounding
// box: each side's distance is linear in the position, so its least value over the box is at a
// corner. A corner counts as outside only by a margin of 1% of its coordinates, far beyond the
// rounding of the device's own transform and its half-pixel shift, so a draw that would touch
// any pixel is never taken for an invisible one.
bool OutsideViewVolume(const gfx::Matrix& worldView, const gfx::Matrix& projection,
                       const MeshVertex* vertices, int count);

}  // namespace quob
