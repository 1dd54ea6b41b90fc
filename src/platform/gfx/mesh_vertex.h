#pragma once

#include <cstdint>

namespace quob {

// The vertex the mesh builder writes and the device draws: position, normal, diffuse colour and
// one texture coordinate set, 36 bytes (the flexible vertex format XYZ | NORMAL | DIFFUSE | TEX1).
struct MeshVertex {
  float x, y, z;
  float nx, ny, nz;
  uint32_t diffuse;
  float u, v;
};
static_assert(sizeof(MeshVertex) == 36);

}  // namespace quob
