#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/sound_math.h"

namespace quob {

// out[i] = trunc(v[i]), kept in 16 bits, for i < n.
void StoreTruncated(const double* v, int16_t* out, size_t n);

// Fills out[0 .. length) with trunc(value(i, s, stride)) of a per-sample formula that needs
// `kCount` sines: args(i, a, stride) writes the arguments of sample i to a[0], a[stride], ...
// a[(kCount - 1) stride], and value receives their sines the same way. A block of samples is
// handled at a time, one pass per step, with loops of a fixed count, so that the compiler runs
// them several samples at once (the last block computes values past the end, never stored).
template <int kCount, typename ArgFn, typename ValueFn>
void SinesToSamples(int16_t* out, int length, ArgFn args, ValueFn value) {
  constexpr int kBlock = 256;
  double a[kBlock * kCount];
  double v[kBlock];
  for (int start = 0; start < length; start += kBlock) {
    for (int j = 0; j < kBlock; ++j) args(start + j, a + j, kBlock);
    SoundSinArray(a, a, size_t(kBlock) * kCount);
    for (int j = 0; j < kBlock; ++j) v[j] = value(start + j, a + j, kBlock);
    const int n = length - start < kBlock ? length - start : kBlock;
    StoreTruncated(v, out + start, size_t(n));
  }
}

}  // namespace quob
