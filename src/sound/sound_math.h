#pragma once

// The arithmetic the sound operations share. Sine, cosine and powers of one half are computed
// here from IEEE basic operations only (no library call, no fused multiply-add), so a rendered
// sample depends on nothing but these functions: the player that regenerates samples uses the
// same code and gets the same bytes on any machine and C library.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/truncate_int.h"

namespace quob {

constexpr double kSoundMaxLevel = 32767.0;

// A value written to a stage keeps its low 16 bits.
inline int16_t WrapSample(int64_t v) {
  return static_cast<int16_t>(v);
}
inline int16_t TruncSample(double x) {
  return static_cast<int16_t>(TruncateToInt32(x));
}

// clamp: limit to -32767 .. 32767 (NaN passes through, as the comparisons are false).
inline double ClampLevel(double x) {
  return x > kSoundMaxLevel ? kSoundMaxLevel : (x < -kSoundMaxLevel ? -kSoundMaxLevel : x);
}

// fold: reflect a value beyond the range back into it, upper bound first.
inline double FoldLevel(double x) {
  if (x > kSoundMaxLevel) x = kSoundMaxLevel - (x - kSoundMaxLevel);
  if (x < -kSoundMaxLevel) x = -kSoundMaxLevel - (x + kSoundMaxLevel);
  return x;
}

// Element-wise over arrays (in and out may be the same array). Within 2.5 units in the last
// place for |x| < 2^28, which covers every argument the operations make from their parameter
// ranges; larger arguments are reduced by the exact remainder of 2pi (as a double) and stay
// deterministic.
void SoundSinArray(const double* x, double* out, size_t n);
void SoundCosArray(const double* x, double* out, size_t n);
// 0.5^y, accurate to about one unit in the last place.
void HalfPowerArray(const double* y, double* out, size_t n);

double SoundSin(double x);
double SoundCos(double x);
double HalfPower(double y);

}  // namespace quob
