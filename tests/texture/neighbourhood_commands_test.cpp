// Sharpen, Median, Dilate, Erode, Edge and Emboss.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "filter_fixture.h"

namespace quob::test {
namespace {

// The nine clamped samples of one byte in the order ul, u, ur, l, c, r, dl, d, dr.
using Nine = std::array<int, 9>;

// Only h4 is returned, so the result depends on the order of the samples. h4 never exceeds h3, and
// both only rise. For 7, 3, 9, 1, 4, 8, 2, 6, 5 the last three samples give h3 = 2 with h4 = 1,
// then h3 = 6 with h4 = 2, then h4 = 5.
int Median(const Nine& n) {
  int h0 = n[0], h1 = 0, h3 = 0, h4 = 0;
  for (int k = 1; k < 9; ++k) {
    const int v = n[k];
    if (v <= h4) {
    } else if (v <= h3) {
      h4 = v;
    } else if (v > h0) {
      // The old h0 is dropped, not handed down to h1.
      h0 = v;
    } else if (v > h1) {
      h1 = v;
    } else {
      // h3 has to move down before v replaces it, or its old value would be lost.
      h4 = h3;
      h3 = v;
    }
  }
  return h4;
}

// Each filter's formula per byte, for a pixel-by-pixel comparison.
const std::function<int(const Nine&)>& Formula(int row) {
  // Each part is an integer division of its own, so the truncation belongs to the expected byte.
  // Nine samples of 90 give 225 - 90 - 45 = 90.
  static const std::function<int(const Nine&)> sharpen = [](const Nine& n) {
    return std::clamp(
        5 * n[4] / 2 - (n[1] + n[7] + n[3] + n[5]) / 4 - (n[0] + n[2] + n[6] + n[8]) / 8, 0, 255);
  };
  static const std::function<int(const Nine&)> median = Median;
  static const std::function<int(const Nine&)> dilate = [](const Nine& n) {
    return *std::max_element(n.begin(), n.end());
  };
  static const std::function<int(const Nine&)> erode = [](const Nine& n) {
    return *std::min_element(n.begin(), n.end());
  };
  static const std::function<int(const Nine&)> edge = [](const Nine& n) {
    // The absolute value rules out a negative result, so only the top needs a limit.
    return std::min(255, 2 * std::abs(2 * n[1] - 2 * n[7] + n[0] + n[2] - n[6] - n[8]));
  };
  // The weights in gx and gy each sum to zero, so a flat area leaves 128 in both and gives
  // sqrt(32768), truncated to 181.
  static const std::function<int(const Nine&)> emboss = [](const Nine& n) {
    const int gx = n[8] - n[6] - n[3] - n[0] + n[5] + n[2] + 128;
    const int gy = n[8] - n[2] - n[1] - n[0] + n[7] + n[6] + 128;
    return std::clamp(int(std::sqrt(double(gx * gx + gy * gy))), 0, 255);
  };
  // The functions are static because the caller receives a reference to one of them.
  switch (row) {
    case kRowSharpen:
      return sharpen;
    case kRowMedian:
      return median;
    case kRowDilate:
      return dilate;
    case kRowErode:
      return erode;
    case kRowEdge:
      return edge;
    // Takes kRowEmboss and any row without a case, so a row added to kFilters needs its own case
    // here.
    default:
      return emboss;
  }
}

constexpr int kFilters[] = {kRowSharpen, kRowMedian, kRowDilate, kRowErode, kRowEdge, kRowEmboss};

class NeighbourhoodTest : public FilterTest {
 protected:
  // Clamps row and column separately, so a border pixel repeats its nearest neighbours: at (0, 0)
  // the samples ul, u, l and c all read pixel (0, 0). The loop order must match the order of Nine.
  Nine SamplesAt(int r, int c, int channel) {
    Nine n;
    int k = 0;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int rr = std::clamp(r + dr, 0, size() - 1), cc = std::clamp(c + dc, 0, size() - 1);
        const uint8_t* p = Prev() + (size_t(rr) * size() + cc) * 4;
        n[k++] = p[channel];
      }
    return n;
  }
};

TEST_F(NeighbourhoodTest, UniformPicture) {
  struct Case {
    int row, want;
  };
  for (const Case& k : {Case{kRowSharpen, 90}, Case{kRowMedian, 90}, Case{kRowDilate, 90},
                        Case{kRowErode, 90}, Case{kRowEdge, 0}, Case{kRowEmboss, 181}}) {
    UseSize(32);
    FillUniform(Prev(), Gray(90, 17));
    // Out starts with another colour and alpha, so a byte the filter fails to write shows up.
    FillUniform(Out(), Gray(1, 200));
    RunInPlace(k.row, {});
    for (int r = 0; r < 32; ++r)
      for (int c = 0; c < 32; ++c) ASSERT_EQ(At(Out(), r, c), Gray(uint8_t(k.want), 17)) << k.row;
  }
}

TEST_F(NeighbourhoodTest, MedianRemovesASingleBrightPixel) {
  UseSize(32);
  FillUniform(Prev(), Gray(50));
  Put(Prev(), 10, 20, Gray(250));
  Run(kRowMedian, {});
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) ASSERT_EQ(At(Out(), r, c), Gray(50)) << r << "," << c;
}

// The running values are not a sorting median: samples rising in row order leave h4 at 0,
// falling ones give the second value below the first kept one.
TEST_F(NeighbourhoodTest, MedianFollowsItsRunningValues) {
  struct Case {
    Nine samples;
    int want;
  };
  for (const Case& k : {Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0}, Case{{9, 8, 7, 6, 5, 4, 3, 2, 1}, 6},
                        Case{{5, 5, 5, 5, 5, 5, 5, 5, 5}, 5}, Case{{0, 0, 0, 0, 9, 0, 0, 0, 0}, 0},
                        Case{{7, 3, 9, 1, 4, 8, 2, 6, 5}, 5}}) {
    UseSize(32);
    // Sample i goes to row 4 + i / 3 and column 7 + i % 3, which puts n[4] at (5, 8), the pixel
    // checked below.
    for (int i = 0; i < 9; ++i) Put(Prev(), 4 + i / 3, 7 + i % 3, Gray(uint8_t(k.samples[i])));
    Run(kRowMedian, {});
    EXPECT_EQ(At(Out(), 5, 8).b, Median(k.samples));
    EXPECT_EQ(At(Out(), 5, 8).b, k.want);
  }
}

// Every byte of every filter, the border pixels with their clamped neighbours included, and
// alpha copied from previous.
TEST_F(NeighbourhoodTest, MatchesTheFormulaEverywhere) {
  for (int size : {32, 64}) {
    for (int row : kFilters) {
      UseSize(size);
      FillPattern(Prev(), unsigned(row));
      FillUniform(Out(), Gray(3, 3));
      RunInPlace(row, {});
      for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
          const Bgra got = At(Out(), r, c);
          // The samples are taken from previous after the run, so this also relies on the filter
          // leaving previous unchanged.
          const uint8_t want[3] = {uint8_t(Formula(row)(SamplesAt(r, c, 0))),
                                   uint8_t(Formula(row)(SamplesAt(r, c, 1))),
                                   uint8_t(Formula(row)(SamplesAt(r, c, 2)))};
          ASSERT_EQ(got, (Bgra{want[0], want[1], want[2], At(Prev(), r, c).a}))
              << "row " << row << " at " << r << "," << c << " size " << size;
        }
    }
  }
}

}  // namespace
}  // namespace quob::test
