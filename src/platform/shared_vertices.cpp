/*
 * Reduces a vertex list to its distinct vertices and an index for each entry, in one pass through
 * a table with a single entry per hash value.
 */
#include "platform/shared_vertices.h"

#include <cstring>

namespace quob {

namespace {

uint32_t Hash(const MeshVertex& v) {
  // Position and texture coordinates tell almost all vertices of a mesh apart.
  uint32_t w[5];
  std::memcpy(&w[0], &v.x, 12);
  std::memcpy(&w[3], &v.u, 8);
  uint64_t h = w[0] * 0x9E3779B97F4A7C15ull;
  h ^= w[1] * 0xC2B2AE3D27D4EB4Full;
  h ^= w[2] * 0x165667B19E3779F9ull;
  h ^= w[3] * 0x27D4EB2F165667C5ull;
  h ^= w[4] * 0x85EBCA77C2B2AE63ull;
  return uint32_t(h >> 40) ^ uint32_t(h >> 16);
}

}  // namespace

void SharedVertices::Build(const MeshVertex* vertices, int count) {
  distinct_.clear();
  indices_.resize(size_t(count));
  constexpr uint32_t kMask = (uint32_t{1} << kTableBits) - 1;
  for (int k = 0; k < count; ++k) {
    const MeshVertex& v = vertices[k];
    uint32_t& entry = recent_[Hash(v) & kMask];
    // The bound is tested first: a new table's zeros name vertex 0 before it exists, and entries
    // from a longer list can lie past the end.
    if (entry >= distinct_.size() || std::memcmp(&distinct_[entry], &v, sizeof v) != 0) {
      entry = uint32_t(distinct_.size());
      distinct_.push_back(v);
    }
    indices_[size_t(k)] = entry;
  }
}

}  // namespace quob
