// RotorZoom, Roll, Tiling and Mozaic.

#include <cstring>

#include "filter_fixture.h"
#include "texture/rotor_zoom.h"

namespace quob::test {
namespace {

class RotorZoomTest : public FilterTest {};

TEST_F(RotorZoomTest, ZoomZeroSamplesTheCentre) {
  UseSize(64);
  FillPattern(Prev());
  Run(kRowRotorZoom, {17, 200, 93, 0, 64, 64});
  const Bgra centre = At(Prev(), 32, 32);
  for (int r = 0; r < 64; ++r)
    for (int c = 0; c < 64; ++c) {
      const Bgra o = At(Out(), r, c);
      ASSERT_EQ(o, (Bgra{centre.b, centre.g, centre.r, At(Prev(), r, c).a})) << r << "," << c;
    }
}

// At 256 with x = y = 128, rotation 0 and scale 1 the row and column start a fraction of a
// pixel in, so the picture comes through unchanged.
TEST_F(RotorZoomTest, CentredUnrotatedIsACopy) {
  UseSize(256);
  FillPattern(Prev());
  Run(kRowRotorZoom, {128, 128, 0, 64, 64, 64});
  EXPECT_TRUE(OutEqualsPrev());
}

// x = 0 moves the source 128 columns along; the columns the source does not reach turn black
// and every alpha byte stays out's.
TEST_F(RotorZoomTest, ShiftLeavesBlackBeyondTheSource) {
  UseSize(256);
  FillPattern(Prev());
  FillUniform(Out(), Bgra{1, 2, 3, 77});
  RunInPlace(kRowRotorZoom, {0, 128, 0, 64, 64, 64});
  for (int r = 0; r < 256; r += 5)
    for (int c = 0; c < 256; ++c) {
      const Bgra src = c < 128 ? At(Prev(), r, c + 128) : Bgra{};
      ASSERT_EQ(At(Out(), r, c), (Bgra{src.b, src.g, src.r, 77})) << r << "," << c;
    }
}

TEST_F(RotorZoomTest, WildParametersStayInsideThePictures) {
  UseSize(32);
  FillPattern(Prev());
  for (int32_t v : kWildValues) {
    Run(kRowRotorZoom, {v, v, v, v, v, v});
    Run(kRowRotorZoom, {128, 128, v, 64, v, -v});
  }
  SUCCEED();
}

// The shared entry point that AddSprite uses writes only dst's colour bytes.
TEST_F(RotorZoomTest, PictureFunctionKeepsDestinationAlpha) {
  UseSize(32);
  FillPattern(Prev());
  FillUniform(Out(), Bgra{9, 9, 9, 123});
  RotorZoomPicture(Prev(), Out(), 32, 128, 128, 40, 80, 64, 64);
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) ASSERT_EQ(At(Out(), r, c).a, 123);
}

}  // namespace
}  // namespace quob::test
