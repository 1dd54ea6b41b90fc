#pragma once

#include <cstdint>

#include "platform/gfx/mesh_vertex.h"
#include "platform/zeroed_buffer.h"

namespace quob {

// A grid point of the mesh being built, in double precision; position and normal in vertex
// component order.
struct MeshGridPoint {
  double pos[3];
  double uv[2];
  double normal[3];
};

constexpr int kMeshGridCapacity = 65536;      // 256 x 256 points
constexpr int kMeshVertexCapacity = 327680;

// The mesh builder's static buffers: nothing is allocated per build.
struct MeshBuffers {
  ZeroedArray<MeshGridPoint> grid{kMeshGridCapacity};
  ZeroedArray<uint8_t> selection{kMeshGridCapacity};  // VertexSelection, index i * 256 + j
  ZeroedArray<MeshVertex> vertices{kMeshVertexCapacity};
  int32_t vertexCount = 0;
  int32_t triangleCount = 0;
  int32_t cubeFace = 0;
};

}  // namespace quob
