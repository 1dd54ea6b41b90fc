#include "sound/sound_math.h"

#include "sound/sine_blocks.h"

#include <cmath>
#include <cstring>

#include "platform/hot_loop.h"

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

// Polynomials of sine and cosine on |r| <= pi/4 (with a margin): the Taylor series economized
// to degree 13 and 14 over Chebyshev polynomials; the dropped terms are below 3e-17.
// sin r = r + r^3 (S3 + S5 z + ... + S13 z^5), cos r = 1 - z/2 + z^2 (C4 + ... + C14 z^5),
// z = r^2.
constexpr double kS3 = -0.16666666666666666, kS5 = 0.008333333333330828,
                 kS7 = -0.0001984126983657699, kS9 = 2.755731600874652e-06,
                 kS11 = -2.5051112378038593e-08, kS13 = 1.5916732964827756e-10;
constexpr double kC4 = 0.041666666666666664, kC6 = -0.0013888888888887322,
                 kC8 = 2.4801587298652004e-05, kC10 = -2.755731721300625e-07,
                 kC12 = 2.087613408272447e-09, kC14 = -1.1381758418038708e-11;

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
// quadrant is selected with bit masks) and with short dependency chains (the polynomials in
// Estrin's form), so that array loops run several lanes at once.
inline double SinCore(double x, int64_t quarterTurns) {
  const double kd = x * kTwoOverPi + kRoundMagic;
  const int64_t quadrant = (Bits(kd) + quarterTurns) & 3;
  const double k = kd - kRoundMagic;
  // r = x - k pi/2: the first product is exact and its subtraction cancels exactly; the
  // roundings of the later ones keep the sine within about two units in the last place.
  const double r = (((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3) - k * kHalfPi4;
  const double z = r * r;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  const double ps = ((kS3 + kS5 * z) + z2 * (kS7 + kS9 * z)) + z4 * (kS11 + kS13 * z);
  const double sine = r + (r * z) * ps;
  const double pc = ((kC4 + kC6 * z) + z2 * (kC8 + kC10 * z)) + z4 * (kC12 + kC14 * z);
  const double hz = 0.5 * z;
  const double w = 1.0 - hz;
  const double cosine = w + (((1.0 - w) - hz) + z2 * pc);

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
QUOB_HOT_LOOP void SinPass(const double* x, double* out, size_t n, int64_t quarterTurns) {
#pragma GCC unroll 4
  for (size_t i = 0; i < n; ++i) out[i] = SinCore(x[i], quarterTurns);
}

QUOB_HOT_LOOP void ExpTwoPass(const double* y, double* out, size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = ExpTwoCore(-y[i]);
}

// True when some |x[i]| is not below `range` (or is NaN).
QUOB_HOT_LOOP bool AnyOutside(const double* x, size_t n, double range) {
  int64_t outside = 0;
  for (size_t i = 0; i < n; ++i) outside |= int64_t(!(std::fabs(x[i]) < range));
  return outside != 0;
}

// out[i] = f(x[i]) with the branch-free `pass` for arguments inside (-range, range) and `slow`
// for the rare others. Works in blocks so that an argument is still at hand when its result
// needs the slow path (out may be x).
template <typename Pass, typename Slow>
void ApplyInRanges(const double* x, double* out, size_t n, double range, Pass pass, Slow slow) {
  if (!AnyOutside(x, n, range)) {
    pass(x, out, n);
    return;
  }
  constexpr size_t kBlock = 256;
  double keep[kBlock];
  for (size_t start = 0; start < n; start += kBlock) {
    const size_t count = n - start < kBlock ? n - start : kBlock;
    std::memcpy(keep, x + start, count * sizeof(double));
    pass(keep, out + start, count);
    for (size_t i = 0; i < count; ++i) {
      if (!(std::fabs(keep[i]) < range)) out[start + i] = slow(keep[i]);
    }
  }
}

void SinArray(const double* x, double* out, size_t n, int64_t quarterTurns) {
  ApplyInRanges(
      x, out, n, kFastRange,
      [=](const double* in, double* to, size_t count) { SinPass(in, to, count, quarterTurns); },
      [=](double v) { return SinSlow(v, quarterTurns); });
}

}  // namespace

void SoundSinArray(const double* x, double* out, size_t n) {
  SinArray(x, out, n, 0);
}
void SoundCosArray(const double* x, double* out, size_t n) {
  SinArray(x, out, n, 1);
}

void HalfPowerArray(const double* y, double* out, size_t n) {
  ApplyInRanges(y, out, n, kExpFastRange, ExpTwoPass, HalfPowerSlow);
}

double SoundSin(double x) {
  return std::fabs(x) < kFastRange ? SinCore(x, 0) : SinSlow(x, 0);
}

double SoundCos(double x) {
  return std::fabs(x) < kFastRange ? SinCore(x, 1) : SinSlow(x, 1);
}

double HalfPower(double y) {
  return std::fabs(y) < kExpFastRange ? ExpTwoCore(-y) : HalfPowerSlow(y);
}

QUOB_HOT_LOOP void StoreTruncated(const double* v, int16_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = TruncSample(v[i]);
}

}  // namespace quob
