#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/mesh_vertex.h"

namespace quob {

// The distinct vertices of a vertex list and, for every entry of the list, the index of its
// vertex among them. Byte-identical vertices give the same vertex shader results and so the
// same pixels, while the rasterizer transforms each only once. The vertices keep the order of
// their first appearance and every triangle keeps its corners in order, so winding and the
// provoking vertex stay as they were.
//
// Repeats are found through a small table of recently seen vertices: the repeats of a mesh's
// vertices lie close together (a grid point recurs within one row of cells), so the table stays
// in the first-level cache. A repeat whose entry has been overwritten becomes a second copy,
// which costs a transform but changes no pixel.
class SharedVertices {
 public:
  void Build(const MeshVertex* vertices, int count);
  const std::vector<MeshVertex>& distinct() const { return distinct_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  static constexpr int kTableBits = 12;
  std::vector<MeshVertex> distinct_;
  std::vector<uint32_t> indices_;
  // Index into distinct_ of the vertex last seen with each hash. Entries left from an earlier
  // list are harmless: an entry is used only when the vertex it names equals the one looked up.
  std::array<uint32_t, size_t{1} << kTableBits> recent_{};
};

}  // namespace quob
