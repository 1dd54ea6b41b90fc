// The colour transforms: Invert, ScaleColor, AdjustColor, SinColor.

#include <algorithm>
#include <cmath>
#include <functional>

#include "stale_out_fixture.h"

namespace quob::test {
namespace {

class ColorTest : public StaleOutTest {
 protected:
  void SetUp() override {
    UseSize(64);
    FillPattern(Prev());
  }
  // Runs over a stale out (these commands read previous only) and checks every pixel against
  // `formula`, which gives a colour byte from the pixel's (blue, green, red) and the channel.
  void ExpectFormula(int row, std::initializer_list<int32_t> params,
                     const std::function<uint8_t(const uint8_t* bgr, int ch)>& formula) {
    // The previous picture is read after the run, so the check also relies on the command leaving
    // it unchanged. Alpha must come through from there untouched.
    RunOverStaleOut(row, params);
    for (int r = 0; r < size(); ++r)
      for (int c = 0; c < size(); ++c) {
        const Bgra p = At(Prev(), r, c);
        const uint8_t bgr[3] = {p.b, p.g, p.r};
        const Bgra expected{formula(bgr, 0), formula(bgr, 1), formula(bgr, 2), p.a};
        // A failed ASSERT leaves only this helper; the calling test goes on with its next case.
        // The message reads the first parameter, so `params` must not be empty.
        ASSERT_EQ(At(Out(), r, c), expected)
            << "at " << r << "," << c << " with " << params.begin()[0];
      }
  }
};

TEST_F(ColorTest, InvertTwiceRestoresThePicture) {
  Run(kRowInvert, {});
  EXPECT_EQ(At(Out(), 3, 4),
            (Bgra{uint8_t(255 - At(Prev(), 3, 4).b), uint8_t(255 - At(Prev(), 3, 4).g),
                  uint8_t(255 - At(Prev(), 3, 4).r), At(Prev(), 3, 4).a}));
  // The inverted picture becomes the input of the second run. That overwrites the original, which
  // is why the pattern is drawn afresh into stage 3 for the comparison.
  CopyStage(state(), 2, 1);
  Run(kRowInvert, {});
  FillPattern(Stage(3));
  EXPECT_EQ(Snapshot(Out()), Snapshot(Stage(3)));
}

TEST_F(ColorTest, ScaleColor) {
  struct Case {
    int32_t r, g, b;
  };
  // The fast path (factors up to 257) and the table for the rest, with the low byte of a
  // negative quotient from a file.
  const Case cases[] = {{128, 128, 128}, {255, 0, 0},     {1, 77, 257},
                        {258, 128, 3},   {-1, 1000, 128}, {2147483647, -2147483647 - 1, 128}};
  for (const Case& k : cases) {
    // Cases are written red, green, blue, while channels are indexed blue, green, red.
    const int32_t f[3] = {k.b, k.g, k.r};
    ExpectFormula(kRowScaleColor, {k.r, k.g, k.b}, [&](const uint8_t* v, int ch) {
      // Only the top is clamped: factor 255 turns 200 into 398, stored as 255, while factor -1
      // turns 200 into -1, whose low byte is 255. The product needs 64 bits for the largest
      // factors.
      return uint8_t(std::min<int64_t>(255, int64_t(v[ch]) * f[ch] / 128));
    });
  }
  Run(kRowScaleColor, {128, 128, 128});
  EXPECT_TRUE(OutEqualsPrev());
}

TEST_F(ColorTest, SinColor) {
  struct Case {
    int32_t r, g, b, all;
  };
  const Case cases[] = {{0, 0, 0, 0}, {128, 128, 128, 128}, {255, 3, 90, 255}, {-7, 100000, 1, -3}};
  for (const Case& k : cases) {
    const double f[3] = {double(k.b), double(k.g), double(k.r)};
    ExpectFormula(kRowSinColor, {k.r, k.g, k.b, k.all}, [&](const uint8_t* v, int ch) {
      // The constant is 2 to the power -19. With both factors 128 the angle is v / 32, so 100
      // gives sin(3.125) * 127 + 128 = 130.1, stored as 130. Results lie within 1 .. 255 and never
      // wrap.
      return uint8_t(std::sin(v[ch] * f[ch] * k.all * 1.9073486328125e-06) * 127 + 128);
    });
  }
  Run(kRowSinColor, {0, 0, 0, 0});
  EXPECT_EQ(At(Out(), 10, 10), (Bgra{128, 128, 128, At(Prev(), 10, 10).a}));
}

// The written AdjustColor, with the wheel's entries outside 0 .. 255 weighing 0.
double Wheel(int64_t i) {
  // The weight climbs by 6 per step from 0 at 42, stays at 252 from 84 to 168, and falls back to 0
  // at 210.
  if (i < 42 || i > 255) return 0;
  if (i < 84) return 6.0 * (i - 42);
  if (i < 168) return 252;
  if (i < 210) return 252 - 6.0 * (i - 168);
  return 0;
}
struct Weights {
  double a, b, c;
};
// Three readings of the wheel a third of a turn apart. Hue 128 gives the indices 127, 212 and 42,
// hence the weights 252, 0 and 0: each channel keeps only itself. `h` is not wrapped, so a
// negative hue puts it past 255, where it weighs 0.
Weights HueWeights(int32_t hue) {
  const int64_t h = 255 - int64_t(hue);
  int64_t i2 = int64_t(h + 85.33333333333333), i3 = int64_t(h + 170.66666666666666);
  if (i2 > 255) i2 -= 255;
  if (i3 > 255) i3 -= 255;
  return {Wheel(h), Wheel(i2), Wheel(i3)};
}

TEST_F(ColorTest, AdjustColorWeightsOfHueZero) {
  // The indices are 255, 340 - 255 = 85 and 425 - 255 = 170; the last lies on the falling side,
  // 252 - 6 * 2 = 240.
  const Weights w = HueWeights(0);
  EXPECT_EQ(w.a, 0);
  EXPECT_EQ(w.b, 252);
  EXPECT_EQ(w.c, 240);
}

TEST_F(ColorTest, AdjustColor) {
  struct Case {
    int32_t hue, brightness, contrast;
  };
  // Hue 1000 makes all three indices negative, so every weight is 0 and only brightness and
  // contrast remain.
  const Case cases[] = {{128, 128, 128}, {0, 128, 128},   {77, 200, 90},  {200, 20, 255},
                        {255, 255, 255}, {-40, 128, 128}, {1000, -5, 300}};
  for (const Case& k : cases) {
    const Weights w = HueWeights(k.hue);
    const double br = 2.0 * k.brightness - 256, ct = 4.0 * k.contrast;
    auto adjust = [&](double s) {
      // The long constant is 1 / 252, which undoes the full weight. At 128, 128, 128 the rest is
      // (v / 2 + 0) * 512 / 256 = v, the neutral setting checked below.
      const double v = (s * 0.003968253968253968 * 0.5 + br) * ct / 256;
      return uint8_t(std::clamp(v, 0.0, 255.0));
    };
    ExpectFormula(kRowAdjustColor, {k.hue, k.brightness, k.contrast},
                  [&](const uint8_t* v, int ch) {
                    const double b = v[0], g = v[1], r = v[2];
                    // Each channel takes itself by `a`; the other two follow in a cycle, so red
                    // takes green by `b`, green takes blue and blue takes red.
                    switch (ch) {
                      case 2:
                        return adjust(b * w.c + g * w.b + r * w.a);
                      case 1:
                        return adjust(r * w.c + b * w.b + g * w.a);
                      default:
                        return adjust(g * w.c + r * w.b + b * w.a);
                    }
                  });
  }
  Run(kRowAdjustColor, {128, 128, 128});
  EXPECT_TRUE(OutEqualsPrev());
  // Brightness 0 subtracts 256 from at most 127.5, and contrast 0 multiplies by 0; both end at 0.
  for (std::initializer_list<int32_t> black :
       {std::initializer_list<int32_t>{128, 0, 128}, {128, 128, 0}}) {
    Run(kRowAdjustColor, black);
    for (int r = 0; r < 64; ++r)
      for (int c = 0; c < 64; ++c) ASSERT_EQ(At(Out(), r, c), (Bgra{0, 0, 0, At(Prev(), r, c).a}));
  }
}

}  // namespace
}  // namespace quob::test
