// Blur, MotionBlur and RadialBlur.

#include <algorithm>
#include <vector>

#include "filter_fixture.h"

namespace quob::test {
namespace {

// The in-place pair walk written out pixel by pixel: three pictures P0 (zero), P1 (previous),
// P2 (zero) as one array; each pass walks the row before P1 to the row after it in pairs, both
// pixels' inputs read before either is written.
std::vector<uint8_t> ReferenceBlur(const uint8_t* prev, int s, int passes, int add, bool motion) {
  const int64_t n = int64_t(s) * s;
  std::vector<uint8_t> a(size_t(3 * n) * 4, 0);
  std::copy(prev, prev + n * 4, a.begin() + n * 4);
  auto at = [&](int64_t i, int ch) -> int { return i < 0 || i >= 3 * n ? 0 : a[i * 4 + ch]; };
  for (int64_t k = 0; k < passes; ++k) {
    for (int64_t j = n - s; j < 2 * n + s; j += 2) {
      int result[2][4];
      for (int q = 0; q < 2; ++q) {
        const int64_t i = j + q;
        const int64_t up = motion ? 0 : (k + 1) * s;
        const int64_t down = motion ? 0 : (((k + 1) >> 3) + 1) * s;
        for (int ch = 0; ch < 3; ++ch) {
          const int v = at(i + down, ch) / 2 + at(i + k, ch) / 8 + at(i - k, ch) / 8 +
                        at(i - up, ch) / 8 + add + at(i, ch) / 8;
          result[q][ch] = std::clamp(v, 0, 255);
        }
        result[q][3] = uint8_t(add) | at(i, 3);
      }
      for (int q = 0; q < 2; ++q)
        for (int ch = 0; ch < 4; ++ch) a[(j + q) * 4 + ch] = uint8_t(result[q][ch]);
    }
  }
  return std::vector<uint8_t>(a.begin() + n * 4, a.begin() + 2 * n * 4);
}

class BlurTest : public FilterTest {};

TEST_F(BlurTest, ZeroPassesCopy) {
  for (int row : {kRowBlur, kRowMotionBlur, kRowRadialBlur}) {
    UseSize(64);
    FillPattern(Prev());
    FillUniform(Out(), Gray(3, 3));
    RunInPlace(row, {0, 40});
    EXPECT_TRUE(OutEqualsPrev()) << row;
    RunInPlace(row, {-7, 40});
    EXPECT_TRUE(OutEqualsPrev()) << row;
  }
}

// One pass on uniform 200 is not 200 away from the edges: U is read in place, so the row next
// to the zero picture comes out dark (187) and every later row sees a darker U, settling at
// 199; the last row's D is the zero picture after it.
TEST_F(BlurTest, OnePassOnUniformGrayRowByRow) {
  UseSize(32);
  FillUniform(Prev(), Gray(200, 60));
  Run(kRowBlur, {1, 0});
  for (int r = 0; r < 32; ++r) {
    const int want = r == 0 ? 187 : r == 1 ? 198 : r == 31 ? 99 : 199;
    for (int c = 0; c < 32; ++c)
      ASSERT_EQ(At(Out(), r, c), Gray(uint8_t(want), 60)) << r << "," << c;
  }
}

// The block-wise walk against the pixel-by-pixel one: pair passes (k = 1..3), block passes,
// passes whose neighbours reach the zero pictures and beyond the three pictures, and
// add.brightness inside and outside 0..255.
TEST_F(BlurTest, MatchesThePairWalk) {
  struct Case {
    int size, passes, add;
  };
  for (bool motion : {false, true}) {
    for (const Case& k :
         {Case{32, 1, 0}, Case{32, 3, 17}, Case{64, 8, 0}, Case{32, 32, 5}, Case{32, 250, 0},
          Case{32, 2200, 1}, Case{128, 12, 255}, Case{32, 6, -30}, Case{32, 5, 300}}) {
      UseSize(k.size);
      FillPattern(Prev(), unsigned(k.passes));
      Run(motion ? kRowMotionBlur : kRowBlur, {k.passes, k.add});
      const std::vector<uint8_t> want = ReferenceBlur(Prev(), k.size, k.passes, k.add, motion);
      EXPECT_EQ(Snapshot(Out()), want)
          << motion << " " << k.size << " " << k.passes << " " << k.add;
    }
  }
}

// With zoom 0 every pixel from row 1 and column 1 on blends its own 4-neighbourhood; W is
// read by row-major index, so the last column takes the next row's first pixel, and indices
// past the picture read zero.
TEST_F(BlurTest, RadialBlurNeighboursFollowTheRowMajorIndex) {
  UseSize(32);
  FillUniform(Prev(), Gray(200, 77));
  Run(kRowRadialBlur, {1, 0});
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) {
      int want = 200;
      if (r == 31 && c >= 1) want = c == 31 ? 150 : 175;  // (0 + 200 + 800 + 200 + 200 or 0) / 8
      ASSERT_EQ(At(Out(), r, c), Gray(uint8_t(want), 77)) << r << "," << c;
    }
  Run(kRowRadialBlur, {2, 0});                 // the second pass reads the first pass's picture
  EXPECT_EQ(At(Out(), 30, 5), Gray(196, 77));  // (175 + 200 + 800 + 200 + 200) / 8
  EXPECT_EQ(At(Out(), 31, 5), Gray(156, 77));  // (0 + 200 + 700 + 175 + 175) / 8
}

// zoom 255 (z = 0) pulls every pixel towards the centre point's neighbourhood.
TEST_F(BlurTest, RadialBlurFullZoomSamplesTheCentre) {
  UseSize(32);
  FillUniform(Prev(), Gray(0, 1));
  Put(Prev(), 16, 16, Gray(160, 1));
  Run(kRowRadialBlur, {1, 255});
  EXPECT_EQ(At(Out(), 3, 3), Gray(0, 1));     // the centre's four neighbours are 0
  EXPECT_EQ(At(Out(), 16, 16), Gray(80, 1));  // 4 * 160 / 8
  Put(Prev(), 16, 17, Gray(80, 1));
  Run(kRowRadialBlur, {1, 255});
  EXPECT_EQ(At(Out(), 3, 3), Gray(10, 1));  // 80 / 8
}

TEST_F(BlurTest, WildParametersStayInsideThePictures) {
  UseSize(32);
  FillPattern(Prev());
  for (int32_t v : kWildValues) {
    Run(kRowBlur, {std::min(v, 300), v});
    Run(kRowMotionBlur, {std::min(v, 300), v});
    Run(kRowRadialBlur, {std::min(v, 3), v});
  }
  SUCCEED();
}

}  // namespace
}  // namespace quob::test
