// PShift, RadialPShift, Map2dPShift and Map2dPShift2.

#include <vector>

#include "filter_fixture.h"

namespace quob::test {
namespace {

class PShiftTest : public FilterTest {};

TEST_F(PShiftTest, ZeroShiftsKeepOrGrayTheColours) {
  for (int row : {kRowPShift, kRowRadialPShift}) {
    UseSize(32);
    FillPattern(Prev());
    FillUniform(Out(), Gray(0, 66));
    RunInPlace(row, {0, 0, 0, 255});
    ExpectColourCopy(66);
    Run(row, {0, 0, 0, 0});
    for (int r = 0; r < 32; ++r)
      for (int c = 0; c < 32; ++c) {
        const Bgra p = At(Prev(), r, c);
        ASSERT_EQ(At(Out(), r, c), Gray(uint8_t((p.b + p.g + p.r) / 3), p.a)) << row;
      }
  }
}

// Each byte comes from (own value * shift) / 64 pixels further along the rows; past the last
// pixel the index continues into out's own, already finished pixels.
TEST_F(PShiftTest, FetchesAlongTheRowsIntoFinishedPixels) {
  for (int saturation : {255, 100, 0, 400, -50}) {  // beyond 0..255: low bytes
    UseSize(32);
    FillPattern(Prev());
    Run(kRowPShift, {64, 128, 255, saturation});  // shifts 8, 16, 31 pixels per 64 of value
    const int64_t n = 32 * 32;
    const int shift[3] = {8, 16, 31};
    std::vector<uint8_t> want(Prev(), Prev() + n * 4);
    for (int64_t i = 0; i < n; ++i) {
      int fetched[3];
      for (int ch = 0; ch < 3; ++ch) {
        const int64_t j = i + Prev()[i * 4 + ch] * shift[ch] / 64;
        fetched[ch] = j < n ? Prev()[j * 4 + ch] : want[(j - n) * 4 + ch];
      }
      const int m = ((fetched[0] + fetched[1] + fetched[2]) * (255 - saturation) / 255) / 3;
      for (int ch = 0; ch < 3; ++ch) want[i * 4 + ch] = uint8_t(fetched[ch] * saturation / 255 + m);
    }
    EXPECT_EQ(Snapshot(Out()), want) << saturation;
  }
}

// Shifts from a file that point before the picture read zero.
TEST_F(PShiftTest, IndicesBeforeThePictureReadZero) {
  UseSize(32);
  FillUniform(Prev(), Bgra{100, 50, 60, 7});
  Run(kRowPShift, {-2560, 0, 0, 255});  // blue moves by (100 * -320) / 64 = -500 pixels
  EXPECT_EQ(At(Out(), 0, 0), (Bgra{0, 50, 60, 7}));
  EXPECT_EQ(At(Out(), 15, 19), (Bgra{0, 50, 60, 7}));    // index 499 reads -1
  EXPECT_EQ(At(Out(), 15, 20), (Bgra{100, 50, 60, 7}));  // index 500 reads 0
}

// k = w * shift + 65536 pulls the sample towards the centre: w = 255, shift 16 at (0, 0) gives
// ((0 - 16) * 65536) / 69616 + 16 = 1 in both directions.
TEST_F(PShiftTest, RadialPullsTowardsTheCentre) {
  UseSize(32);
  FillPattern(Prev());
  Put(Prev(), 0, 0, Bgra{255, 9, 8, 1});
  Run(kRowRadialPShift, {128, 0, 0, 255});
  EXPECT_EQ(At(Out(), 0, 0), (Bgra{At(Prev(), 1, 1).b, 9, 8, 1}));
  // k = 0 (w = 128, shift -512 from a file): the far edge on each side of the centre.
  Put(Prev(), 3, 20, Bgra{128, 9, 8, 1});
  Run(kRowRadialPShift, {-4096, 0, 0, 255});
  EXPECT_EQ(At(Out(), 3, 20).b, At(Prev(), 0, 31).b);
}

class MapShiftTest : public FilterTest {
 protected:
  // Stage 1 the map, stage 2 previous, stage 3 out.
  void UseMap(int s, Bgra mapPixel) {
    UseSize(s, 3);
    FillUniform(Stage(1), mapPixel);
    FillPattern(Prev());
  }
  void ExpectDisplaced(int dc, int dr) {
    const int s = size();
    for (int r = 0; r < s; ++r)
      for (int c = 0; c < s; ++c) {
        Bgra want = At(Prev(), ((r + dr) % s + s) % s, ((c + dc) % s + s) % s);
        want.a = At(Prev(), r, c).a;
        ASSERT_EQ(At(Out(), r, c), want) << r << "," << c;
      }
  }
};

TEST_F(MapShiftTest, NeutralMapsCopy) {
  for (int s : {32, 256}) {
    UseMap(s, Bgra{uint8_t(s / 2), uint8_t(s / 2), 0, 0});
    Run(kRowMap2dPShift, {1, 255, 255});
    ExpectDisplaced(0, 0);
    UseMap(s, Bgra{200, 3, 0, 0});
    Run(kRowMap2dPShift, {1, 0, 0});
    ExpectDisplaced(0, 0);
  }
}

TEST_F(MapShiftTest, DisplacesByBlueAndGreen) {
  UseMap(32, Bgra{26, 13, 0, 0});      // dx = 10, dy = -3
  Run(kRowMap2dPShift, {1, 128, 64});  // columns + 10, rows + trunc(-1.5)
  ExpectDisplaced(10, -1);
  Run(kRowMap2dPShift2, {1, 256, -5, 0, -2});  // columns 2 * 10 - 5, rows + 0 - 2
  ExpectDisplaced(15, -2);
}

TEST_F(MapShiftTest, MapReferenceIsClamped) {
  UseMap(32, Bgra{26, 16, 0, 0});
  FillUniform(Prev(), Bgra{16, 16, 1, 1});  // as a map, previous displaces nothing
  Run(kRowMap2dPShift, {99, 128, 128});
  EXPECT_EQ(state().textures.sliders[0], 2);
  ExpectDisplaced(0, 0);
}

// A first step: the map reference clamps to stage 1, the output itself. Each pixel's map
// value is read before that pixel is written.
TEST_F(MapShiftTest, MapMayBeTheOutputStage) {
  UseSize(32, 1);
  FillPattern(Prev());
  const std::vector<uint8_t> map = Snapshot(Prev());
  Run(kRowMap2dPShift, {5, 128, 128});
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) {
      const uint8_t* m = map.data() + (r * 32 + c) * 4;
      const int sc = (((m[0] - 16) + c) % 32 + 32) % 32, sr = (((m[1] - 16) + r) % 32 + 32) % 32;
      Bgra want = At(Prev(), sr, sc);
      want.a = m[3];
      ASSERT_EQ(At(Out(), r, c), want) << r << "," << c;
    }
}

TEST_F(MapShiftTest, WildParametersStayInsideThePictures) {
  UseMap(32, Bgra{255, 0, 0, 0});
  for (int32_t v : kWildValues) {
    Run(kRowPShift, {v, v, v, v});
    Run(kRowRadialPShift, {v, v, v, v});
    Run(kRowMap2dPShift, {v, v, v});
    Run(kRowMap2dPShift2, {v, v, v, v, v});
  }
  SUCCEED();
}

}  // namespace
}  // namespace quob::test
