#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/device_types.h"
#include "platform/gfx/mesh_vertex.h"

namespace quob::gfx {

// Removes from an indexed triangle list the triangles that the cull mode would cull, so that the
// rasterizer is not handed them. A triangle is removed only where its facing is beyond doubt:
// all three corners in front of the eye (w > 0, where clipping keeps a triangle's turn on the
// screen) and a signed area on the screen far larger than what the rasterizer's rounding of
// the corners (to fractions of a pixel) could change. Every other triangle is kept for the
// rasterizer to decide, so the pixels are those of drawing the whole list.
//
// `cullMode` is Direct3D's: kCullCcw removes the triangles whose corners turn anticlockwise on
// the screen, kCullCw the clockwise ones. Returns the number of indices kept in `kept`.
size_t KeepFacingTriangles(const Matrix& worldViewProjection, const Viewport& viewport,
                           uint32_t cullMode, const MeshVertex* vertices, size_t vertexCount,
                           const uint32_t* indices, size_t indexCount, std::vector<uint32_t>* kept,
                           std::vector<double>* scratch);

}  // namespace quob::gfx
