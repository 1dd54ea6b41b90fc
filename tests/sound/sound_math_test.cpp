#include "sound/sound_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace quob {
namespace {

// Distance in units of the last place of the correctly rounded value.
double UlpError(double got, long double exact) {
  const double rounded = double(exact);
  const double ulp = std::nextafter(std::fabs(rounded), INFINITY) - std::fabs(rounded);
  return double(fabsl(got - exact) / ulp);
}

TEST(SoundMath, SineCosineAndHalfPowerAreAccurate) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  double worstSin = 0, worstCos = 0, worstPow = 0;
  for (int t = 0; t < 200000; ++t) {
    const double x = std::ldexp(unit(random), int(random() % 28));  // |x| < 2^27
    worstSin = std::max(worstSin, UlpError(SoundSin(x), sinl(x)));
    worstCos = std::max(worstCos, UlpError(SoundCos(x), cosl(x)));
    const double y = 20 * unit(random);
    worstPow = std::max(worstPow, UlpError(HalfPower(y), powl(0.5L, y)));
  }
  EXPECT_LT(worstSin, 2.5);
  EXPECT_LT(worstCos, 2.5);
  EXPECT_LT(worstPow, 1.5);
}

TEST(SoundMath, ExactValuesAndLargeArguments) {
  EXPECT_EQ(SoundSin(0.0), 0.0);
  EXPECT_EQ(SoundCos(0.0), 1.0);
  EXPECT_EQ(HalfPower(0.0), 1.0);
  EXPECT_EQ(HalfPower(3.0), 0.125);
  EXPECT_EQ(HalfPower(-4.0), 16.0);
  // Beyond the fast range the remainder of 2pi is taken; still a sine of about the argument.
  EXPECT_NEAR(SoundSin(1e9), std::sin(1e9), 1e-6);
  EXPECT_TRUE(std::isnan(SoundSin(INFINITY)));
  EXPECT_EQ(HalfPower(2000.0), 0.0);
}

// The array forms are what the operations use; a lane must give the scalar's bits whatever its
// neighbours are, including lanes that take the slow path.
TEST(SoundMath, ArraysMatchScalarsBitForBit) {
  std::vector<double> x;
  for (int i = 0; i < 1037; ++i) x.push_back(i * 37.25 - 9000.0);
  x[5] = 3e9;
  x[600] = -1e12;
  x[601] = 2500.0;  // a half power below the fast range's end but beyond 2^-1000
  std::vector<double> s(x.size()), c(x.size()), h(x.size());
  SoundSinArray(x.data(), s.data(), x.size());
  SoundCosArray(x.data(), c.data(), x.size());
  HalfPowerArray(x.data(), h.data(), x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    EXPECT_EQ(s[i], SoundSin(x[i])) << x[i];
    EXPECT_EQ(c[i], SoundCos(x[i])) << x[i];
    EXPECT_EQ(h[i], HalfPower(x[i])) << x[i];
  }
}

TEST(SoundMath, TruncationClampAndFold) {
  EXPECT_EQ(TruncateToInt32(-2.9), -2);
  EXPECT_EQ(TruncateToInt32(3e9), INT32_MIN);
  EXPECT_EQ(TruncateToInt32(NAN), INT32_MIN);
  EXPECT_EQ(TruncSample(40000.5), int16_t(40000 - 65536));
  EXPECT_EQ(ClampLevel(-40000), -32767);
  EXPECT_EQ(FoldLevel(32768 + 10), 32767 - 11);
  EXPECT_EQ(FoldLevel(-32767 - 5), -32767 + 5);
  EXPECT_EQ(FoldLevel(100000), -32767 - (32767 - (100000 - 32767) + 32767));
}

}  // namespace
}  // namespace quob
