/*
 * Checks that a plain triangle list becomes a set of distinct vertices plus one index per input
 * vertex, and that looking up the indices gives back the input bytes. The small list pins the
 * exact result, while the large grid only bounds the number of vertices.
 */
#include "platform/shared_vertices.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quob {
namespace {

MeshVertex V(float x, float y, float u = 0) {
  return MeshVertex{x, y, 0, 0, 0, -1, 0xFFFFFFFF, u, 0};
}

TEST(SharedVerticesTest, ByteIdenticalVerticesBecomeOneInOrderOfFirstUse) {
  const MeshVertex list[] = {V(0, 0), V(1, 0), V(0, 1),       V(1, 0),
                             V(1, 1), V(0, 1), V(0, 0, 0.5f), V(-0.0f, 0)};
  SharedVertices shared;
  shared.Build(list, 8);
  ASSERT_EQ(shared.distinct().size(), 6u);  // (0, 0) with other coordinates, and -0, stay apart
  // The second (1, 0) gets index 1 again, and (1, 1) is the fourth new vertex, so index 3. -0.0f
  // equals 0 as a float but differs in its sign bit, hence the separate index 5.
  EXPECT_EQ(shared.indices(), (std::vector<uint32_t>{0, 1, 2, 1, 3, 2, 4, 5}));
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(std::memcmp(&shared.distinct()[shared.indices()[k]], &list[k], sizeof(MeshVertex)), 0)
        << k;
  }
  // A second list reuses nothing of the first.
  const MeshVertex second[] = {V(5, 5), V(0, 0)};
  shared.Build(second, 2);
  EXPECT_EQ(shared.distinct().size(), 2u);
  EXPECT_EQ(shared.indices(), (std::vector<uint32_t>{0, 1}));
}

TEST(SharedVerticesTest, AGridsPointsAreSharedByTheirSixCorners) {
  constexpr int n = 64;
  std::vector<MeshVertex> list;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const MeshVertex a = V(float(j), float(i)), b = V(float(j + 1), float(i)),
                       c = V(float(j), float(i + 1)), d = V(float(j + 1), float(i + 1));
      list.insert(list.end(), {a, b, c, b, d, c});
    }
  }
  SharedVertices shared;
  shared.Build(list.data(), int(list.size()));
  // Nearly one vertex per grid point; a repeat that met an overwritten table entry is a copy.
  EXPECT_GE(shared.distinct().size(), size_t(n + 1) * (n + 1));
  // 65 * 65 = 4225 grid points, so up to 4647 vertices pass, against 24576 in the list.
  EXPECT_LE(shared.distinct().size(), size_t(n + 1) * (n + 1) * 11 / 10);
  for (size_t k = 0; k < list.size(); ++k) {
    ASSERT_EQ(std::memcmp(&shared.distinct()[shared.indices()[k]], &list[k], sizeof(MeshVertex)),
              0);
  }
}

}  // namespace
}  // namespace quob
