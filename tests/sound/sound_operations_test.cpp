// The sound operations, on small stages set up by the fixture.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

#include "platform/crt_random.h"
#include "sound/band_ring.h"
#include "sound/sound_math.h"
#include "sound/sound_operations.h"
#include "sound_fixture.h"

namespace quob::test {
namespace {

class SoundOperationsTest : public SoundTest {
 protected:
  std::vector<int16_t> Generate(int32_t op, std::initializer_list<int32_t> params, int length) {
    program().stepCount = 0;
    program().length = length;
    AddStep(op, params);
    Run();
    return Stage(0);
  }
};

std::vector<int16_t> Ramp(int length, int step) {
  std::vector<int16_t> v(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) v[size_t(i)] = int16_t(i * step);
  return v;
}

int PeakOf(const std::vector<int16_t>& v) {
  int peak = 0;
  for (int16_t x : v) peak = std::max(peak, std::abs(int(x)));
  return peak;
}

TEST_F(SoundOperationsTest, SinusStartsAtZeroAndPeaksAt32639) {
  const auto s = Generate(kOpSinus, {440, 255, 0}, 44100);
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(PeakOf(s), 32639);
  // A quarter turn of phase (p3 = 64: 90 degrees) starts near the top.
  EXPECT_GT(Generate(kOpSinus, {440, 255, 64}, 10)[0], 32600);
  const auto a = Generate(kOpAbsSinus, {440, 255, 0}, 1000);
  EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](int16_t v) { return v >= 0; }));
}

TEST_F(SoundOperationsTest, TableOscillatorsReachTheirLevels) {
  const auto q = Generate(kOpSquare, {440, 255, 0}, 44100);
  EXPECT_EQ(*std::max_element(q.begin(), q.end()), 32639);
  EXPECT_EQ(*std::min_element(q.begin(), q.end()), -32639);
  EXPECT_TRUE(std::all_of(q.begin(), q.end(), [](int16_t v) { return std::abs(v) == 32639; }));
  // The saw falls from its top; the triangle starts at the bottom.
  const auto saw = Generate(kOpSaw, {440, 256, 0}, 3);
  EXPECT_EQ(saw[0], 32767);
  EXPECT_EQ(saw[1], 32767 - int(1 * 440 * 1.486077097505669));
  EXPECT_EQ(Generate(kOpTriangle, {440, 256, 0}, 1)[0], -32767);
}

TEST_F(SoundOperationsTest, NoiseIsTheSeededTableInEveryRun) {
  const auto first = Generate(kOpNoise, {440, 255}, 44100);
  auto other = CreateProjectState();
  EXPECT_EQ(first, Generate(kOpNoise, {440, 255}, 44100));
  EXPECT_EQ(other->samples.tables.noise, store().tables.noise);
  CrtRandom r;
  r.Seed(0);
  const int r0 = (r.Next() % 32767) * 2 - 32768;
  EXPECT_EQ(store().tables.noise[0], r0);
  EXPECT_EQ(first[0], (r0 * 255) / 256);
}

TEST_F(SoundOperationsTest, MixerModes) {
  program().length = 4;
  const std::vector<int16_t> full = {32639, 32639, 32639, -32639};
  struct Case {
    int mode;
    int16_t first;
  };
  // Two full-scale stages at gain 255: mode 0 clamps, mode 1 wraps, mode 2 cancels.
  const Case cases[] = {{0, 32767}, {1, int16_t(65023 - 65536)}, {2, 0}, {3, 32767}};
  for (const Case& c : cases) {
    program().stepCount = 0;
    AddStep(kOpInvert);
    AddStep(kOpInvert);
    AddStep(kOpMixer, {0, 1, 255, 255, 0, 0, c.mode});
    SetStage(0, full);
    SetStage(1, full);
    store().currentStep = 2;
    ExecuteSampleStep(state());
    EXPECT_EQ(Stage(2)[0], c.first) << "mode " << c.mode;
  }
  // Offsets rotate the read positions; an unknown mode writes nothing.
  program().steps[2].p = {0, 0, 256, 0, 2, 0, 0};
  SetStage(0, {1, 2, 3, 4});
  ExecuteSampleStep(state());
  EXPECT_EQ(Stage(2), (std::vector<int16_t>{3, 4, 1, 2}));
  program().steps[2].p[6] = 4;
  SetStage(2, {9, 9, 9, 9});
  ExecuteSampleStep(state());
  EXPECT_EQ(Stage(2), (std::vector<int16_t>{9, 9, 9, 9}));
}

TEST_F(SoundOperationsTest, MorfFadesFromTheSecondStageToTheFirst) {
  program().length = 4;
  AddStep(kOpInvert);
  AddStep(kOpInvert);
  AddStep(kOpMorf, {0, 1});
  SetStage(0, {1000, 1000, 1000, 1000});
  SetStage(1, {0, 0, 0, 0});
  store().currentStep = 2;
  ExecuteSampleStep(state());
  EXPECT_EQ(Stage(2), (std::vector<int16_t>{0, 250, 500, 750}));
}

TEST_F(SoundOperationsTest, EnvRampsBetweenItsOffsets) {
  const std::vector<int16_t> flat(100, 1000);
  EXPECT_EQ(Apply(kOpEnv, {30, 255, 30, 0}, flat), flat);  // p1 = p3: nothing changes
  const auto env = Apply(kOpEnv, {0, 64, 50, 0}, flat);    // gain 64 is unity
  EXPECT_EQ(env[0], 1000);
  EXPECT_EQ(env[25], 500);
  EXPECT_EQ(env[49], 20);
  EXPECT_EQ(env[50], 1000);  // beyond the ramp the copy stays
}

TEST_F(SoundOperationsTest, PointwiseShapes) {
  const std::vector<int16_t> in = {0, 100, -100, 32767, -32768};
  EXPECT_EQ(Apply(kOpInvert, {}, in), (std::vector<int16_t>{0, -100, 100, -32767, -32768}));
  // VRoll by +128 * 512 folds the top back down.
  EXPECT_EQ(Apply(kOpVRoll, {255}, in), (std::vector<int16_t>{-2, -102, 98, -32765, 32766}));
  EXPECT_EQ(Apply(kOpVRoll, {127}, in), (std::vector<int16_t>{0, 100, -100, 32767, -32766}));
  // Compress at full strength (d = 1) keeps the input.
  EXPECT_EQ(Apply(kOpCompress, {255}, in), in);
  const auto c = Apply(kOpCompress, {0}, {1000});
  EXPECT_EQ(c[0], TruncateToInt32(1000 * (0 + 1 * ((32768 - 1000) / 32678.0) * 4)));
  const auto c2 = Apply(kOpCompress2, {0}, {1000});
  const double e = (32768 - 1000) / 32678.0;
  EXPECT_EQ(c2[0], TruncateToInt32(1000 * (e * e * 4)));
}

TEST_F(SoundOperationsTest, ShiftRollReverseResample) {
  const auto ramp = Ramp(10, 1);
  EXPECT_EQ(Apply(kOpShift, {50}, ramp), ramp);
  EXPECT_EQ(Apply(kOpShift, {100}, ramp), std::vector<int16_t>(10, 0));
  EXPECT_EQ(Apply(kOpShift, {60}, ramp), (std::vector<int16_t>{2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
  EXPECT_EQ(Apply(kOpRoll, {40}, ramp), (std::vector<int16_t>{8, 9, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Apply(kOpReverse, {}, ramp), (std::vector<int16_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  // 441 per hundred Hz: twice the speed reads every second sample.
  const auto fast = Apply(kOpResample, {882}, Ramp(8, 1));
  EXPECT_EQ(fast, (std::vector<int16_t>{0, 2, 4, 6, 0, 0, 0, 0}));
  // Parameters beyond their range (from a file) read silence instead of outside the stage.
  EXPECT_EQ(Apply(kOpRoll, {1000}, ramp), std::vector<int16_t>(10, 0));
  EXPECT_EQ(Apply(kOpResample, {-882}, Ramp(4, 1)), (std::vector<int16_t>{0, 0, 0, 0}));
}

TEST_F(SoundOperationsTest, FlangerAndVibratoReadSilenceBeforeTheStage) {
  const std::vector<int16_t> flat(2000, 1024);
  // depth 255: the delayed read position falls before the start for the first samples.
  const auto f = Apply(kOpFlanger, {255, 255}, flat);
  EXPECT_EQ(f[0], 1024);  // g = 0 at i = 0
  const double g = 255 * SoundSin(255 * (100 / 2000.0) * 0.09817246875) * 0.5;
  ASSERT_LT(100 - g, -1);
  EXPECT_EQ(f[100], 512);  // one half from silence, one half from the stage
  EXPECT_EQ(f[1999], 1024);
  // Vibrato reads at i + 8 p2 sin(...) / 2: with a negative sweep it reaches before the start.
  const auto v = Apply(kOpVibrato, {200, 255}, flat);
  EXPECT_EQ(v[0], 512);
  EXPECT_TRUE(std::count(v.begin(), v.end(), 0) > 0);
}

TEST_F(SoundOperationsTest, ReverbRepeatsItsEcho) {
  std::vector<int16_t> impulse(400, 0);
  impulse[0] = 10000;
  // p3 = 16384 makes g = min(i, p2): g = 0 at i = 0, so give the echo a later start.
  impulse[100] = 10000;
  const auto r = Apply(kOpReverb, {100, 32, 16384}, impulse);
  EXPECT_EQ(r[0], 10000);
  EXPECT_EQ(r[100], 10000);      // g = 0 at i = 0: no echo of sample 0
  EXPECT_EQ(r[200], 10000 / 2);  // g = 32 at i = 100: half of sample 100
  EXPECT_EQ(r[300], 5000 / 2);   // and the echo is echoed again
}

TEST_F(SoundOperationsTest, NormaliseScalesToItsPeakAndKeepsSilence) {
  EXPECT_EQ(Apply(kOpMamNormalise, {}, std::vector<int16_t>(50, 0)), std::vector<int16_t>(50, 0));
  const auto n = Apply(kOpMamNormalise, {}, {100, -200, 50});
  const double gain = 32765.0 / 200;
  EXPECT_EQ(n, (std::vector<int16_t>{16382, TruncSample(gain * -200), 8191}));
  EXPECT_EQ(n[1], -32764);  // 163.825 is not exact: the peak lands just inside
}

TEST_F(SoundOperationsTest, BandRingIsTheDifferenceOfTwoMovingAverages) {
  auto ring = std::make_unique<BandRing>();
  ring->Reset();
  ring->n1 = 1;
  ring->n2 = 3;
  // S1 holds the last input, S2 the last three.
  EXPECT_EQ(ring->Feed(600), TruncateToInt32(600 / 2.0 - 600 / 4.0));
  EXPECT_EQ(ring->Feed(600), TruncateToInt32(600 / 2.0 - 1200 / 4.0));
  EXPECT_EQ(ring->Feed(600), TruncateToInt32(600 / 2.0 - 1800 / 4.0));
  EXPECT_EQ(ring->Feed(600), TruncateToInt32(600 / 2.0 - 1800 / 4.0));
  // A negative window reads silence before the ring instead of outside it.
  ring->Reset();
  ring->n1 = -5;
  ring->n2 = 0;
  EXPECT_EQ(ring->Feed(100), TruncateToInt32(100 / -4.0));
}

// The Eq takes its moving sums from prefix sums; the ring fed sample by sample must agree.
TEST_F(SoundOperationsTest, EqMatchesSixBandRingPasses) {
  const auto noise = Generate(kOpNoise, {900, 255}, 3000);
  const int32_t gains[6] = {255, 3, 128, 0, 77, 200};
  const auto eq = Apply(kOpEq, {gains[0], gains[1], gains[2], gains[3], gains[4], gains[5]}, noise);
  const int n = TruncateToInt32(391680.0 / (255 + 3 + 128 + 0 + 77 + 200));
  const int windows[6][2] = {{5, 35}, {35, 70}, {70, 100}, {100, 150}, {150, 250}, {250, 400}};
  const int factors[6] = {n, n, n, n, 2 * n, 3 * n};
  std::vector<int16_t> expected(noise.size(), 0);
  auto ring = std::make_unique<BandRing>();
  for (int b = 0; b < 6; ++b) {
    ring->Reset();
    ring->n1 = windows[b][0];
    ring->n2 = windows[b][1];
    for (size_t i = 0; i < noise.size(); ++i) {
      const int v = WrapSample(ring->Feed(noise[i]));
      expected[i] =
          TruncSample(ClampLevel(double(gains[b]) * factors[b] * v / 65536 + expected[i]));
    }
  }
  EXPECT_EQ(eq, expected);
}

TEST_F(SoundOperationsTest, EqAndPluckPassBandsAndStayInRange) {
  auto noise = Generate(kOpNoise, {440, 255}, 4000);
  const auto eq = Apply(kOpEq, {128, 128, 128, 128, 128, 128}, noise);
  EXPECT_NE(eq, noise);
  EXPECT_LE(PeakOf(eq), 32767);
  // All gains 0: n is the indefinite integer, yet every band adds nothing.
  EXPECT_EQ(Apply(kOpEq, {0, 0, 0, 0, 0, 0}, noise), std::vector<int16_t>(4000, 0));
  // At i = 0 the windows are f2 - p3 and f2 + p3.
  const auto pluck = Apply(kOpPluck, {23, 20, 5}, std::vector<int16_t>(500, 3000));
  EXPECT_EQ(pluck[0], TruncateToInt32(3000 / 16.0 - 3000 / 26.0));
  EXPECT_EQ(Apply(kOpPluck, {23, 32, 10}, std::vector<int16_t>(500, 0)),
            std::vector<int16_t>(500, 0));
  // A width beyond the band reads silence before the ring and stays deterministic.
  const auto wide = Apply(kOpPluck, {23, 32, 50}, noise);
  EXPECT_EQ(wide, Apply(kOpPluck, {23, 32, 50}, noise));
}

TEST_F(SoundOperationsTest, AdditiveSoundsStayWithin16Bits) {
  struct Case {
    int32_t op;
    std::vector<int32_t> params;
  };
  const Case cases[] = {{kOpSinPack, {}},
                        {kOpSinPackSlide, {1, 440}},
                        {kOpBaseDrum, {}},
                        {kOpSinPack2, {220, 255, 255, 255, 255, 255, 255}},
                        {kOpSSawPack, {220, 255, 255, 255, 255, 255, 255}}};
  for (const Case& c : cases) {
    program().stepCount = 0;
    program().length = 20000;
    AddStep(c.op);
    std::copy(c.params.begin(), c.params.end(), program().steps[0].p.begin());
    Run();
    const auto s = Stage(0);
    EXPECT_EQ(s[0], c.op == kOpSSawPack ? 32639 : 0) << c.op;
    EXPECT_GT(PeakOf(s), 10000) << c.op;
  }
}

// The sine sounds compute their arguments a block at a time as exact double products; written
// out sample by sample with integer products they must give the same samples.
TEST_F(SoundOperationsTest, SineSoundsMatchTheirFormulas) {
  const int length = 3000;
  const double K = kSoundK;
  const auto& C = store().tables.softSaw;
  auto sin = [](double x) { return SoundSin(x); };
  struct Case {
    int32_t op;
    std::vector<int32_t> params;
    std::function<double(int64_t)> formula;
  };
  const std::vector<Case> cases = {
      {kOpSinus,
       {1700, 200, 77},
       [&](int64_t i) {
         return sin(double(i * 1700) * K + double((77 * 360) / 256) * 0.017444444444444446) * 200 *
                32767 / 256;
       }},
      {kOpSinPack,
       {},
       [&](int64_t i) {
         return (sin(double(i) * 0.0032040816326530616) + sin(double(220 * i) * K) +
                 sin(double(110 * i) * K) + sin(double(55 * i) * K)) *
                    6096 +
                sin(double(3440 * i) * K) * 96 + sin(double(1720 * i) * K) * 196 +
                sin(double(880 * i) * K) * 1396 + sin(double(440 * i) * K) * 2096;
       }},
      {kOpSinPackSlide,
       {0, 1760},
       [&](int64_t i) {
         const double f = std::max(1760 - double((0 - 128) * i) / 256, 30.0);
         const double y = double(i) * f;
         return (sin(y * K / 8) + sin(y * K / 16) + sin(y * K / 2) + sin(y * K / 4)) * 6096 +
                sin(y * K) * 2096 + sin(2 * y * K) * 1396 + sin(4 * y * K) * 196 +
                sin(8 * y * K) * 96;
       }},
      {kOpBaseDrum,
       {},
       [&](int64_t a) {
         const double t = double(a);
         const double s1 = sin(double(a * 3520) / (t / 700 + 1) * K),
                      s2 = sin(double(a * 2640) / (t / 800 + 1) * K),
                      s3 = sin(double(a * 1760) / (t / 400 + 1) * K),
                      s4 = sin(double(a * 880) / (t / 800 + 1) * K),
                      s5 = sin(double(a * 440) / (t / 900 + 1) * K);
         return ((((32767 * s1 + 32767 * s2) / 2 + 32767 * s3) / 2 + 32767 * s4) / 2 + 32767 * s5) /
                2;
       }},
      {kOpSinPack2,
       {1500, 10, 20, 30, 40, 50, 60},
       [&](int64_t i) {
         const int64_t y = 1500 * i;
         return (60 * sin(double(6 * y) * K) + 30 * sin(double(3 * y) * K) +
                 50 * sin(double(5 * y) * K) + 40 * sin(double(4 * y) * K) +
                 20 * sin(double(2 * y) * K) + 10 * sin(double(y) * K)) /
                256 * 5461.166666666666;
       }},
      {kOpSSawPack,
       {1500, 10, 20, 30, 40, 50, 255},
       [&](int64_t i) {
         const int64_t y = 1500 * i;
         const int32_t p[7] = {1500, 10, 20, 30, 40, 50, 255};
         double sum = 0;
         for (int n = 1; n <= 6; ++n) {
           const double t =
               double(C[size_t(TruncateToInt32(double(y * n) * kSoundD) & 0xFFFF)] * p[n]) / 256;
           sum = n == 1 ? t : sum + t;
         }
         return sum / 6;
       }},
  };
  for (const Case& c : cases) {
    program().stepCount = 0;
    program().length = length;
    AddStep(c.op);
    std::copy(c.params.begin(), c.params.end(), program().steps[0].p.begin());
    Run();
    const auto got = Stage(0);
    for (int i = 0; i < length; ++i) {
      ASSERT_EQ(got[size_t(i)], TruncSample(c.formula(i)))
          << "operation " << c.op << " sample " << i;
    }
  }
}

// The 257-tap high-pass, summed in blocks, against the sum written out term by term.
TEST_F(SoundOperationsTest, HighPassMatchesItsDirectSum) {
  const auto noise = Generate(kOpNoise, {1000, 200}, 700);
  const auto y = Apply(kOpMamHpFilter, {10, 50}, noise);
  const double f = 50 + 100 * 10;
  double h[257];
  for (int k = 0; k < 257; ++k) {
    const int d = k - 129;
    h[k] = d == 0 ? 1 - f * 2 / 44100 : -SoundSin(d * f * kSoundW) / (d * 3.141592653589793);
  }
  for (int i = 0; i < 700; ++i) {
    double sum = 0;
    for (int j = -128; j <= 128; ++j) {
      if (i + j >= 0 && i + j < 700) sum += h[j + 128] * noise[size_t(i + j)];
    }
    ASSERT_EQ(y[size_t(i)], TruncSample(ClampLevel(sum))) << i;
  }
}

// The low shelf runs its eight passes as a wavefront over blocks; pass after pass must agree.
TEST_F(SoundOperationsTest, LowShelfMatchesItsPassesInTurn) {
  const auto noise = Generate(kOpNoise, {700, 255}, 1000);
  for (int32_t p1 : {1, 100, 254}) {
    const double x = p1 / 255.0;
    const double a = 1 - (1 - x) * (1 - x);
    std::vector<double> p(noise.begin(), noise.end()), q(noise.size());
    for (int pass = 0; pass < 8; ++pass) {
      q[0] = (1 - a) * p[0];
      for (size_t i = 1; i < p.size(); ++i) q[i] = (1 - a) * p[i] + a * q[i - 1];
      for (size_t i = 0; i < p.size(); ++i)
        q[i] = (q[i] - (1 - a) * p[i] / (a + 1)) * (a + 1) / (2 * a);
      std::swap(p, q);
    }
    std::vector<int16_t> expected;
    for (double v : p) expected.push_back(TruncSample(ClampLevel(v)));
    EXPECT_EQ(Apply(kOpMamLsFilter, {p1}, noise), expected) << p1;
  }
}

// The swept low-pass shares its sines when both speeds are equal and skips a sweep of depth 0;
// sample by sample with the scalar functions it must give the same.
TEST_F(SoundOperationsTest, SweptLowPassMatchesItsFormula) {
  const auto noise = Generate(kOpNoise, {300, 255}, 1500);
  const std::vector<std::array<int32_t, 7>> cases = {{127, 127, 127, 127, 127, 127, 127},
                                                     {200, 60, 30, 255, 90, 40, 0},
                                                     {90, 200, 50, 0, 50, 100, 255},
                                                     {90, 200, 50, 100, 50, 0, 10}};
  for (const auto& p : cases) {
    const int A = p[0] / 2, B = p[1] / 2;
    const double phi = p[6] / 255.0;
    std::vector<int16_t> expected;
    double band = 0, low = 0;
    for (int i = 0; i < 1500; ++i) {
      const double t = i / 1500.0;
      const double f = HalfPower(
          ((128 - A) + p[3] * SoundSin(t * p[2] * 0.09817477042468103 + phi) * 0.5) * 0.0625);
      const double r = HalfPower(
          (B + p[5] * SoundSin(t * p[4] * 0.09817477042468103 + phi) * 0.5 + 24) * 0.0625);
      if (i == 0) band = low = r;
      const double k = 1 - r * f;
      band = k * band - f * low + f * noise[size_t(i)];
      low = k * low + f * band;
      expected.push_back(TruncSample(ClampLevel(low)));
    }
    EXPECT_EQ(Apply(kOpMamLpFilter2, {p[0], p[1], p[2], p[3], p[4], p[5], p[6]}, noise), expected)
        << p[2] << "," << p[3] << "," << p[4] << "," << p[5];
  }
}

TEST_F(SoundOperationsTest, ModularFiltersOnAStep) {
  std::vector<int16_t> step(400, 0);
  std::fill(step.begin() + 100, step.end(), 20000);
  // The low-passes settle to the step; the high shelf at 0 passes it; the shelf at 1 kills it.
  const auto ls = Apply(kOpMamLsFilter, {128}, step);
  EXPECT_LT(ls[110], 20000);
  EXPECT_NEAR(ls[399], 20000, 2);
  EXPECT_EQ(Apply(kOpMamLsFilter, {0}, step), step);
  EXPECT_EQ(Apply(kOpMamHsFilter, {0}, step), step);
  EXPECT_EQ(Apply(kOpMamLsFilter, {255}, step), std::vector<int16_t>(400, 0));
  // The resonator passes its first sample through.
  EXPECT_EQ(Apply(kOpMamResonator, {4, 40, 200, 10}, step)[0], 0);
  // The low-pass with sweeps of zero depth is the fixed low-pass (both start at r).
  EXPECT_EQ(Apply(kOpMamLpFilter2, {100, 80, 127, 0, 127, 0, 50}, step),
            Apply(kOpMamLpFilter, {100, 80}, step));
}

TEST_F(SoundOperationsTest, ModularShapers) {
  const std::vector<int16_t> in = {0, 8192, -16384, 32767};
  // The distorter's curve runs through (q, a) and (1, b): with a = q = 0.5, b = 1 it is the
  // identity up to rounding.
  const auto d = Apply(kOpMamDistorter, {128, 255, 128}, in);
  for (size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(d[i], in[i], 2) << i;
  // Slew limit 0 freezes the first value.
  EXPECT_EQ(Apply(kOpMamSlewCompressor, {0, 0}, in), std::vector<int16_t>(4, 0));
  // The FM operator without modulation is a sine of its frequency.
  const auto fm = Apply(kOpMamFmOperator, {4, 41, 255, 0, 0}, std::vector<int16_t>(100, 0));
  EXPECT_EQ(fm[0], TruncSample(ClampLevel(SoundSin(441 * kSoundW) * 32768)));
  // Easy loop at smooth 0 copies (clamped); at full smoothing sample 0 is the middle one.
  EXPECT_EQ(Apply(kOpMamEasyLoop, {0}, in), (std::vector<int16_t>{0, 8192, -16384, 32767}));
  EXPECT_EQ(Apply(kOpMamEasyLoop, {255}, Ramp(10, 100))[0], 500);
}

}  // namespace
}  // namespace quob::test
