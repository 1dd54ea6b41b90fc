// SinDistort, Twirl and Lenz.

#include "filter_fixture.h"

namespace quob::test {
namespace {

class DistortionTest : public FilterTest {};

TEST_F(DistortionTest, NeutralParametersCopy) {
  struct Case {
    int row;
    std::initializer_list<int32_t> params;
  };
  for (const Case& k : {Case{kRowSinDistort, {0, 0, 0, 0}}, Case{kRowSinDistort, {0, 99, 0, 7}},
                        Case{kRowLenz, {128, 128, 128, 64}}, Case{kRowLenz, {30, 200, 128, 255}},
                        Case{kRowTwirl, {128, 128, 128, 192, 0}}}) {
    UseSize(64);
    FillPattern(Prev());
    FillUniform(Out(), Bgra{5, 6, 7, 99});
    CopyStage(state(), 1, 2);
    RunInPlace(k.row, k.params);
    ExpectColourCopy();
  }
}

// SinDistort writes every colour byte and keeps out's alpha.
TEST_F(DistortionTest, SinDistortShiftsRowsByTheirWave) {
  UseSize(32);
  FillPattern(Prev());
  FillUniform(Out(), Gray(0, 123));
  RunInPlace(kRowSinDistort, {0, 0, 64, 255});  // Ay = 8, Fy = 2040
  const int shift[32] = {0,  7, 6, -1, -7, -5, 3,  7, 4, -4, -7, -2, 5,  7, 1, -6,
                         -6, 0, 7, 6,  -1, -7, -4, 3, 7, 3,  -4, -7, -2, 5, 7, 0};
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) {
      Bgra want = At(Prev(), r, ((c + shift[r]) % 32 + 32) % 32);
      want.a = 123;
      ASSERT_EQ(At(Out(), r, c), want) << r << "," << c;
    }
}

// Columns pick their source row from trunc(sin(c Fx K) Ax + r): the sum is truncated, which
// differs from adding the truncated wave where the wave is negative (columns 14 and 22 of row 5).
TEST_F(DistortionTest, SinDistortTruncatesTheSumOfWaveAndRow) {
  UseSize(32);
  FillPattern(Prev());
  Run(kRowSinDistort, {200, 100, 0, 0});  // Ax = 25, Fx = 800
  const int row5[32] = {5,  15, 24, 29, 29, 25, 17, 7,  29, 20, 14, 13, 16, 23, 0,  11,
                        21, 27, 29, 27, 21, 11, 0,  23, 16, 13, 14, 20, 29, 7,  17, 25};
  const int row20[32] = {20, 30, 7,  12, 12, 8,  0,  22, 11, 2,  29, 28, 31, 5,  15, 26,
                         4,  10, 12, 10, 4,  26, 15, 5,  31, 28, 29, 2,  11, 22, 0,  8};
  for (int c = 0; c < 32; ++c) {
    Bgra want = At(Prev(), row5[c], c);
    want.a = At(Prev(), 5, c).a;
    EXPECT_EQ(At(Out(), 5, c), want) << c;
    want = At(Prev(), row20[c], c);
    want.a = At(Prev(), 20, c).a;
    EXPECT_EQ(At(Out(), 20, c), want) << c;
  }
}

// Rows are the second coordinate of atan2 and the sampled point turns with the angle; force
// twists more near the centre. Pixels outside the disc keep the copy.
TEST_F(DistortionTest, TwirlTurnsTheDisc) {
  UseSize(256);
  FillPattern(Prev());
  Run(kRowTwirl, {128, 128, 192, 128, 64});  // a quarter turn (1.57 rad), no twist
  EXPECT_EQ(ColourOf(At(Out(), 128, 138)), ColourOf(At(Prev(), 137, 128)));
  EXPECT_EQ(ColourOf(At(Out(), 128, 193)), ColourOf(At(Prev(), 128, 193)));  // d = 65 > R
  Run(kRowTwirl, {128, 128, 128, 255, 64});  // twist only: 127 * (64 - 10) / 64 steps
  EXPECT_EQ(ColourOf(At(Out(), 128, 138)), ColourOf(At(Prev(), 132, 119)));
}

// F = (4 force - 512) / 128 is an integer quotient: force 255 gives F = 3 (m = 3.8125 at
// d = 4, so column 128 + 15), not 3.97.
TEST_F(DistortionTest, LenzScalesByTheIntegerForce) {
  UseSize(256);
  FillPattern(Prev());
  Run(kRowLenz, {128, 128, 255, 64});
  EXPECT_EQ(ColourOf(At(Out(), 128, 132)), ColourOf(At(Prev(), 128, 143)));
  Run(kRowLenz, {128, 128, 0, 64});  // F = -4: at d = 32, m = -1 mirrors through the centre
  EXPECT_EQ(ColourOf(At(Out(), 128, 160)), ColourOf(At(Prev(), 128, 96)));
  EXPECT_EQ(ColourOf(At(Out(), 96, 128)), ColourOf(At(Prev(), 160, 128)));
}

TEST_F(DistortionTest, WildParametersStayInsideThePicture) {
  UseSize(32);
  FillPattern(Prev());
  for (int32_t v : kWildValues) {
    Run(kRowSinDistort, {v, v, v, v});
    Run(kRowTwirl, {v, 128, v, v, v});
    Run(kRowTwirl, {128, 128, 128, 192, v});
    Run(kRowLenz, {128, v, v, v});
  }
  SUCCEED();
}

}  // namespace
}  // namespace quob::test
