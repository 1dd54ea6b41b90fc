// SolidFill, AddNoise and AddStars.

#include <cmath>

#include "filter_fixture.h"

namespace quob::test {
namespace {

class SolidFillTest : public FilterTest {
 protected:
  // Pixels of out whose colour is (r, g, b) = (1, 2, 3), the paint used below.
  int Painted() {
    int count = 0;
    for (int r = 0; r < size(); ++r)
      for (int c = 0; c < size(); ++c)
        count += At(Out(), r, c) == Bgra{3, 2, 1, At(Prev(), r, c).a};
    return count;
  }
};

TEST_F(SolidFillTest, UniformPictureFillsWhole) {
  UseSize(1024);  // also deep: a million pixels pending at once must not exhaust anything
  FillUniform(Prev(), Gray(90, 40));
  Run(kRowSolidFill, {126, 126, 1, 2, 3, 1});
  EXPECT_EQ(Painted(), 1024 * 1024);
}

TEST_F(SolidFillTest, ChessboardAndZeroRangePaintOnlyTheSeed) {
  UseSize(32);
  struct Case {
    bool chessboard;
    int range;
  };
  for (const Case& k : {Case{true, 1}, Case{true, 200}, Case{false, 0}, Case{false, -5}}) {
    Fill(Prev(), [&](int r, int c) { return Gray(k.chessboard && (r + c) % 2 ? 0 : 255); });
    Run(kRowSolidFill, {128, 64, 1, 2, 3, k.range});
    EXPECT_EQ(Painted(), 1) << k.chessboard << " " << k.range;
    EXPECT_EQ(At(Out(), 8, 16), (Bgra{3, 2, 1, 255}));  // seed (S * 64 / 256, S * 128 / 256)
  }
}

// The range is strict on both sides, brightness is (b + g + r) / 3, and the region stops at a
// wall of out-of-range pixels even where the far side is in range.
TEST_F(SolidFillTest, RegionIsTheConnectedInRangeArea) {
  UseSize(32);
  Fill(Prev(), [](int r, int c) {
    if (c == 10) return Gray(0);                          // wall
    if (r == 5 && c == 3) return Bgra{100, 100, 103, 9};  // brightness 101: range 1 excludes
    return Bgra{99, 100, 101, 9};                         // brightness 100
  });
  Run(kRowSolidFill, {0, 0, 1, 2, 3, 1});
  EXPECT_EQ(Painted(), 10 * 32 - 1);
  EXPECT_EQ(At(Out(), 5, 3), At(Prev(), 5, 3));
  EXPECT_EQ(At(Out(), 0, 11), At(Prev(), 0, 11));
  Run(kRowSolidFill, {0, 0, 1, 2, 3, 2});
  EXPECT_EQ(Painted(), 10 * 32);
}

TEST_F(SolidFillTest, WildParametersStayInsideThePicture) {
  UseSize(32);
  FillPattern(Prev());
  for (int32_t v : kWildValues) {
    Run(kRowSolidFill, {v, 12, 1, 2, 3, 9});
    Run(kRowSolidFill, {12, 12, v, v, v, v});
  }
  Run(kRowSolidFill, {-1, 300, 1, 2, 3, 255});  // seed outside: a copy
  EXPECT_TRUE(OutEqualsPrev());
}

class SprinkleTest : public FilterTest {};

TEST_F(SprinkleTest, ZeroAmountsCopy) {
  UseSize(64);
  FillPattern(Prev());
  FillUniform(Out(), Gray(1));
  RunInPlace(kRowAddNoise, {0});
  EXPECT_TRUE(OutEqualsPrev());
  FillUniform(Out(), Gray(1));
  RunInPlace(kRowAddStars, {0, 255});
  EXPECT_TRUE(OutEqualsPrev());
}

// The noise byte of index i is trunc(32768 sin(97 i) sin(47 i) sin(22 i)) mod 256 (taken from
// an independent evaluation), scaled by amp / 255 and added with saturation; alpha stays.
TEST_F(SprinkleTest, NoiseFollowsThePixelIndex) {
  struct Case {
    int size, index, amp, base, want;
  };
  for (const Case& k :
       {Case{32, 1, 255, 0, 243}, Case{32, 2, 255, 0, 99}, Case{32, 3, 255, 0, 222},
        Case{32, 1000, 255, 0, 134}, Case{32, 1, 100, 0, 95}, Case{32, 1, 100, 200, 255},
        Case{1024, 65537, 255, 0, 89}, Case{1024, 1048575, 255, 7, 16}, Case{32, 1, 600, 0, 255},
        Case{32, 1, -100, 200, 105}}) {
    UseSize(k.size);
    FillUniform(Prev(), Gray(uint8_t(k.base), 33));
    Run(kRowAddNoise, {k.amp});
    const int r = k.index / k.size, c = k.index % k.size;
    EXPECT_EQ(At(Out(), r, c), Gray(uint8_t(k.want), 33))
        << k.size << " " << k.index << " " << k.amp;
  }
}

// The noise table is filled as far as each picture needs, in pieces on the workers: every
// index of the largest picture still holds the formula's byte.
TEST_F(SprinkleTest, NoiseTableFilledOnTheWorkersHoldsTheFormula) {
  WorkerPool pool(4);
  state().services.workers = &pool;
  UseSize(64);
  FillUniform(Prev(), Gray(0, 33));
  Run(kRowAddNoise, {255});
  UseSize(1024);
  FillUniform(Prev(), Gray(0, 33));
  Run(kRowAddNoise, {255});
  for (int i = 0; i < 1024 * 1024; ++i) {
    const double v = 32768 * std::sin(97.0 * i) * std::sin(47.0 * i) * std::sin(22.0 * i);
    ASSERT_EQ(At(Out(), i / 1024, i % 1024), Gray(uint8_t(int32_t(v)), 33)) << i;
  }
}

// Star i lands at column (low byte of trunc(32768 sin i)) S / 256 and row (same with cos).
TEST_F(SprinkleTest, StarsLandOnTheirSinePositions) {
  UseSize(256);
  FillUniform(Prev(), Bgra{1, 2, 3, 44});
  Run(kRowAddStars, {6, 300});  // brightness keeps its low byte: 44
  const int stars[6][2] = {{0, 0}, {40, 181}, {188, 99}, {72, 16}, {86, 34}, {79, 66}};
  int changed = 0;
  for (int r = 0; r < 256; ++r)
    for (int c = 0; c < 256; ++c) changed += !(At(Out(), r, c) == At(Prev(), r, c));
  EXPECT_EQ(changed, 6);
  for (const auto& st : stars) EXPECT_EQ(At(Out(), st[0], st[1]), Gray(44, 44));
}

}  // namespace
}  // namespace quob::test
