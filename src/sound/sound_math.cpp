#include "sound/sound_math.h"

#include <cmath>
#include <cstring>

namespace quob {

namespace {

// 1.5 * 2^52: adding it rounds a value below 2^51 to an integer (ties to even) and leaves that
// integer in the low bits of the representation.
constexpr double kRoundMagic = 6755399441055744.0;

// pi/2 in four parts; the first three have 24 significant bits, so k * part is exact for
// |k| < 2^29.
constexpr double kHalfPi1 = 0x1.921fb4p+0;
constexpr double kHalfPi2 = 0x1.4442dp-24;
constexpr double kHalfPi3 = 0x1.846988p-48;
constexpr double kHalfPi4 = 0x1.8cc51701b839ap-72;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kFastRange = 268435456.0;  // 2^28
constexpr double kExpFastRange = 1000.0;

// Taylor coefficients of sine (odd powers from 3) and cosine (even powers from 4) on
// |r| <= pi/4: the reciprocals of the factorials, each rounded once.
constexpr double kS3 = -1.0 / 6.0, kS5 = 1.0 / 120.0, kS7 = -1.0 / 5040.0, kS9 = 1.0 / 362880.0,
                 kS11 = -1.0 / 39916800.0, kS13 = 1.0 / 6227020800.0, kS15 = -1.0 / 1307674368000.0,
                 kS17 = 1.0 / 355687428096000.0;
constexpr double kC4 = 1.0 / 24.0, kC6 = -1.0 / 720.0, kC8 = 1.0 / 40320.0, kC10 = -1.0 / 3628800.0,
                 kC12 = 1.0 / 479001600.0, kC14 = -1.0 / 87178291200.0,
                 kC16 = 1.0 / 20922789888000.0, kC18 = -1.0 / 6402373705728000.0;

// (ln 2)^k / k! for k = 0 .. 13: 2^f on |f| <= 1/2.
constexpr double kE0 = 1.0, kE1 = 0.6931471805599453, kE2 = 0.24022650695910072,
                 kE3 = 0.05550410866482158, kE4 = 0.009618129107628477, kE5 = 0.0013333558146428443,
                 kE6 = 0.0001540353039338161, kE7 = 1.5252733804059841e-05,
                 kE8 = 1.321548679014431e-06, kE9 = 1.01780860092397e-07,
                 kE10 = 7.054911620801123e-09, kE11 = 4.4455382718708116e-10,
                 kE12 = 2.5678435993488206e-11, kE13 = 1.3691488853904128e-12;

inline int64_t Bits(double v) {
  int64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
inline double FromBits(int64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Sine of x for |x| < 2^28; quarterTurns = 1 gives the cosine. Written without branches (the
// quadrant is selected with bit masks) so that array loops run several lanes at once.
inline double SinCore(double x, int64_t quarterTurns) {
  const double kd = x * kTwoOverPi + kRoundMagic;
  const int64_t quadrant = (Bits(kd) + quarterTurns) & 3;
  const double k = kd - kRoundMagic;

  // r + rl = x - k pi/2, with the rounding errors of the two middle subtractions kept.
  const double a = x - k * kHalfPi1;
  const double p2 = k * kHalfPi2;
  const double s1 = a - p2;
  const double b1 = s1 - a;
  const double e1 = (a - (s1 - b1)) + (-p2 - b1);
  const double p3 = k * kHalfPi3;
  const double s2 = s1 - p3;
  const double b2 = s2 - s1;
  const double e2 = (s1 - (s2 - b2)) + (-p3 - b2);
  const double tail = (e1 + e2) - k * kHalfPi4;
  const double r = s2 + tail;
  const double rl = tail - (r - s2);

  const double z = r * r;
  double ps = kS17;
  ps = ps * z + kS15;
  ps = ps * z + kS13;
  ps = ps * z + kS11;
  ps = ps * z + kS9;
  ps = ps * z + kS7;
  ps = ps * z + kS5;
  ps = ps * z + kS3;
  const double sine = r + ((r * z) * ps + rl * (1.0 - 0.5 * z));

  double pc = kC18;
  pc = pc * z + kC16;
  pc = pc * z + kC14;
  pc = pc * z + kC12;
  pc = pc * z + kC10;
  pc = pc * z + kC8;
  pc = pc * z + kC6;
  pc = pc * z + kC4;
  const double hz = 0.5 * z;
  const double w = 1.0 - hz;
  const double cosine = w + (((1.0 - w) - hz) + ((z * z) * pc - r * rl));

  const int64_t useCosine = -(quadrant & 1);
  const int64_t sign = (quadrant & 2) << 62;
  return FromBits(((Bits(cosine) & useCosine) | (Bits(sine) & ~useCosine)) ^ sign);
}

double SinSlow(double x, int64_t quarterTurns) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  return SinCore(std::fmod(x, kTwoPi), quarterTurns);  // the remainder is exact
}

// 2^z for |z| < 1000: 2^f * 2^n with n = z rounded, f = z - n exact.
inline double ExpTwoCore(double z) {
  const double nd = z + kRoundMagic;
  const int64_t n = Bits(nd) - Bits(kRoundMagic);
  const double f = z - (nd - kRoundMagic);
  double p = kE13;
  p = p * f + kE12;
  p = p * f + kE11;
  p = p * f + kE10;
  p = p * f + kE9;
  p = p * f + kE8;
  p = p * f + kE7;
  p = p * f + kE6;
  p = p * f + kE5;
  p = p * f + kE4;
  p = p * f + kE3;
  p = p * f + kE2;
  p = p * f + kE1;
  p = p * f + kE0;
  return p * FromBits((n + 1023) << 52);
}

double HalfPowerSlow(double y) {
  if (std::isnan(y)) return y;
  const double z = -y;
  if (z >= 1100.0) return std::numeric_limits<double>::infinity();
  if (z <= -1100.0) return 0.0;
  const double n = std::nearbyint(z);
  return std::ldexp(ExpTwoCore(z - n), int(n));  // exact scaling; subnormals rounded by IEEE
}

// The array loops: one branch-free pass over everything, then the rare arguments outside the
// fast range again one by one.
__attribute__((target_clones("avx2", "default"), optimize("O3"))) void SinPass(
    const double* x, double* out, size_t n, int64_t quarterTurns) {
  for (size_t i = 0; i < n; ++i) out[i] = SinCore(x[i], quarterTurns);
}

__attribute__((target_clones("avx2", "default"), optimize("O3"))) void ExpTwoPass(const double* y,
                                                                                  double* out,
                                                                                  size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = ExpTwoCore(-y[i]);
}

void SinArray(const double* x, double* out, size_t n, int64_t quarterTurns) {
  // Work in blocks so that an argument is still at hand when its result needs the slow path
  // (out may be x).
  constexpr size_t kBlock = 256;
  double keep[kBlock];
  for (size_t start = 0; start < n; start += kBlock) {
    const size_t count = n - start < kBlock ? n - start : kBlock;
    std::memcpy(keep, x + start, count * sizeof(double));
    SinPass(keep, out + start, count, quarterTurns);
    for (size_t i = 0; i < count; ++i) {
      if (!(keep[i] > -kFastRange && keep[i] < kFastRange)) {
        out[start + i] = SinSlow(keep[i], quarterTurns);
      }
    }
  }
}

}  // namespace

void SoundSinArray(const double* x, double* out, size_t n) {
  SinArray(x, out, n, 0);
}
void SoundCosArray(const double* x, double* out, size_t n) {
  SinArray(x, out, n, 1);
}

void HalfPowerArray(const double* y, double* out, size_t n) {
  constexpr size_t kBlock = 256;
  double keep[kBlock];
  for (size_t start = 0; start < n; start += kBlock) {
    const size_t count = n - start < kBlock ? n - start : kBlock;
    std::memcpy(keep, y + start, count * sizeof(double));
    ExpTwoPass(keep, out + start, count);
    for (size_t i = 0; i < count; ++i) {
      if (!(keep[i] > -kExpFastRange && keep[i] < kExpFastRange)) {
        out[start + i] = HalfPowerSlow(keep[i]);
      }
    }
  }
}

double SoundSin(double x) {
  return (x > -kFastRange && x < kFastRange) ? SinCore(x, 0) : SinSlow(x, 0);
}

double SoundCos(double x) {
  return (x > -kFastRange && x < kFastRange) ? SinCore(x, 1) : SinSlow(x, 1);
}

double HalfPower(double y) {
  return (y > -kExpFastRange && y < kExpFastRange) ? ExpTwoCore(-y) : HalfPowerSlow(y);
}

}  // namespace quob
