// RotorZoom, Roll, Tiling and Mozaic.

#include <cstring>
#include <utility>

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
    Run(kRowRotorZoom, {128, 128, v, 64, v, ~v});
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

class RollTest : public FilterTest {
 protected:
  // Out's colour at (r, c) is previous's at the mapped position, out's alpha previous's own.
  template <typename Map>
  void ExpectMapped(Map from) {
    for (int r = 0; r < size(); ++r)
      for (int c = 0; c < size(); ++c) {
        const auto [sr, sc] = from(r, c);
        Bgra want = At(Prev(), sr, sc);
        want.a = At(Prev(), r, c).a;
        ASSERT_EQ(At(Out(), r, c), want) << r << "," << c;
      }
  }
};

TEST_F(RollTest, NoScrollAtTheFullStep) {
  UseSize(256);
  FillPattern(Prev());
  Run(kRowRoll, {255, 127, 0});  // dx = 256, dy = 0
  EXPECT_TRUE(OutEqualsPrev());
}

TEST_F(RollTest, Flips) {
  UseSize(32);
  FillPattern(Prev());
  const int last = 31;
  Run(kRowRoll, {255, 127, 1});
  ExpectMapped([&](int r, int c) { return std::pair{r, last - c}; });
  Run(kRowRoll, {255, 127, 2});
  ExpectMapped([&](int r, int c) { return std::pair{last - r, c}; });
  Run(kRowRoll, {255, 127, 3});
  ExpectMapped([&](int r, int c) { return std::pair{last - r, last - c}; });
  for (int flip : {4, -1}) {
    FillUniform(Out(), Gray(0));
    RunInPlace(kRowRoll, {3, 3, flip});
    EXPECT_TRUE(OutEqualsPrev()) << flip;
  }
}

// dx = ((x + 1) S) / 256 and dy = 2 (S - S/2 - ((y + 1) S) / 256).
TEST_F(RollTest, ScrollsByDxAndDy) {
  UseSize(32);
  FillPattern(Prev());
  Run(kRowRoll, {7, 119, 0});  // dx = 1, dy = 2
  ExpectMapped([](int r, int c) { return std::pair{(r + 2) % 32, (c + 1) % 32}; });
  Run(kRowRoll, {7, 140, 1});  // dy = 2 (16 - 17) = -2, columns mirrored
  ExpectMapped([](int r, int c) { return std::pair{(r + 30) % 32, (31 - c + 1) % 32}; });
}

class TilingTest : public FilterTest {};

// With mixtype 0 the centre pixel gathers itself once per angle: anglestep 0 and 11 give 15
// degree steps (24 angles), 12 gives 16 (23 angles), 128 gives 180 and 255 gives 358 (2 each);
// only a file's 256 gives a single angle.
TEST_F(TilingTest, AngleCount) {
  struct Case {
    int anglestep, angles;
  };
  for (const Case& k :
       {Case{0, 24}, Case{11, 24}, Case{12, 23}, Case{128, 2}, Case{255, 2}, Case{256, 1}}) {
    UseSize(32);
    FillUniform(Prev(), Bgra{10, 10, 10, 0});
    Run(kRowTiling, {255, 127, k.anglestep, 0});
    EXPECT_EQ(At(Out(), 16, 16), Gray(uint8_t(10 * k.angles), 0)) << k.anglestep;
  }
}

// One angle (0 degrees, anglestep 256 from a file) maps every pixel onto itself, except that
// samples must lie strictly inside: row 0 and column 0 get nothing.
TEST_F(TilingTest, OneAngleAndTheStrictEdges) {
  UseSize(32);
  FillPattern(Prev());
  Run(kRowTiling, {255, 127, 256, 1});  // larger bytes: the copy itself
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) {
      const Bgra p = At(Prev(), r, c);
      const Bgra want = r == 0 || c == 0 ? Bgra{0, 0, 0, p.a} : p;
      ASSERT_EQ(At(Out(), r, c), want) << r << "," << c;
    }
  FillUniform(Prev(), Bgra{100, 150, 200, 200});
  Run(kRowTiling, {255, 127, 256, 0});  // adds every byte, alpha too, saturating
  EXPECT_EQ(At(Out(), 5, 5), (Bgra{100, 150, 200, 255}));
  EXPECT_EQ(At(Out(), 0, 5), (Bgra{0, 0, 0, 200}));
  Run(kRowTiling, {255, 127, 0, 2});  // no mix: black, alpha kept
  EXPECT_EQ(At(Out(), 5, 5), (Bgra{0, 0, 0, 200}));
}

class MozaicTest : public RollTest {};

TEST_F(MozaicTest, RepeatsTheShrunkPicture) {
  UseSize(32);
  FillPattern(Prev());
  Run(kRowMozaic, {0});
  EXPECT_TRUE(OutEqualsPrev());
  Run(kRowMozaic, {1});
  ExpectMapped([](int r, int c) { return std::pair{2 * r % 32, 2 * c % 32}; });
  Run(kRowMozaic, {255});  // k = 256 = 0 modulo 32: one pixel everywhere
  ExpectMapped([](int, int) { return std::pair{0, 0}; });
}

TEST_F(MozaicTest, WildParametersStayInsideThePicture) {
  UseSize(32);
  FillPattern(Prev());
  for (int32_t v : kWildValues) {
    Run(kRowRoll, {v, v, 0});
    Run(kRowRoll, {v, ~v, 3});
    Run(kRowTiling, {v, v, v, 0});
    Run(kRowTiling, {v, v, v, 1});
    Run(kRowMozaic, {v});
  }
  SUCCEED();
}

}  // namespace
}  // namespace quob::test
