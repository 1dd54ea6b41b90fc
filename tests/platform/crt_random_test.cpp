/*
 * Pins the generator to known C runtime sequences for given seeds, for a default-constructed
 * generator and for a seed converted from a negative number, and checks the output range.
 */
#include "platform/crt_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace quob {
namespace {

// The generator is taken by value, so drawing advances a copy and the caller's generator can be
// drawn again from the same point.
std::vector<int> Draw(CrtRandom r, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Next());
  return out;
}

// The sequences the C runtime gives after srand(0) and srand(1) (and without any srand).
TEST(CrtRandom, ReproducesTheCRuntimeSequence) {
  CrtRandom r0;
  r0.Seed(0);
  EXPECT_EQ(Draw(r0, 6), (std::vector<int>{38, 7719, 21238, 2437, 8855, 11797}));
  CrtRandom r1;
  r1.Seed(1);
  EXPECT_EQ(Draw(r1, 6), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
  EXPECT_EQ(Draw(CrtRandom{}, 3), (std::vector<int>{41, 18467, 6334}));
}

TEST(CrtRandom, NegativeSeedsAreTakenAsTheir32BitPattern) {
  CrtRandom a, b;
  a.Seed(static_cast<uint32_t>(-1));
  b.Seed(0xFFFFFFFFu);
  EXPECT_EQ(Draw(a, 4), Draw(b, 4));
  for (int v : Draw(a, 100)) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, CrtRandom::kMax);
  }
}

}  // namespace
}  // namespace quob
