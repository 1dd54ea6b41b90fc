#pragma once

#include <cstdint>

#include "platform/gfx/mesh_vertex.h"
#include "platform/zeroed_buffer.h"
#include "scene/landscape_heights.h"
#include "scene/modifier_stack.h"

namespace quob {

constexpr int kMeshGridCapacity = 65536;  // 256 x 256 points
constexpr int kMeshVertexCapacity = 327680;

// MeshGrid: the grid points of the mesh being built in double precision, point (i, j) at index
// i * (C + 1) + j, one array per component (the normals are computed across neighbouring points,
// which this layout lets run two points at a time). Position and normal in vertex component
// order.
struct MeshGrid {
  ZeroedArray<double> x{kMeshGridCapacity}, y{kMeshGridCapacity}, z{kMeshGridCapacity};
  ZeroedArray<double> u{kMeshGridCapacity}, v{kMeshGridCapacity};
  ZeroedArray<double> nx{kMeshGridCapacity}, ny{kMeshGridCapacity}, nz{kMeshGridCapacity};
};

// The mesh builder's static buffers: nothing is allocated per build.
struct MeshBuffers {
  MeshGrid grid;
  ZeroedArray<uint8_t> selection{kMeshGridCapacity};  // VertexSelection, index i * 256 + j
  ZeroedArray<MeshVertex> vertices{kMeshVertexCapacity};
  ZeroedArray<MeshVertex> gridVertices{kMeshGridCapacity};  // the grid converted for the device
  int32_t vertexCount = 0;
  int32_t triangleCount = 0;
  int32_t cubeFace = 0;
  // Every selection flag outside the first selectionRows x selectionCols of the grid is 1 once
  // selectionKnown is set (the builder resets only what the previous grid used).
  bool selectionKnown = false;
  int32_t selectionRows = 0;
  int32_t selectionCols = 0;
  // The modifier stacks of a build's control chain, prepared once per build (one per link).
  ZeroedArray<PreparedStack> chainStacks{kObjectSlots};
  ZeroedArray<uint8_t> onPath{kMeshGridCapacity};  // scratch of the stack runs over the grid
  // The heights of landscape objects come from here; null: only the current texture has a
  // picture (see LandscapePicture).
  TexturePictures* pictures = nullptr;
};

}  // namespace quob
