#pragma once

#include <cstddef>

#include "sound/sound_math.h"

namespace quob {

// Runs a per-sample formula that needs `kCount` sines: args(i, a) writes the kCount arguments
// of sample i into a[0 .. kCount), out(i, s) receives their sines. The sines of a block of
// samples are computed in one pass, which lets them run several at a time.
template <int kCount, typename ArgFn, typename OutFn>
void ForEachSampleSines(int length, ArgFn args, OutFn out) {
  constexpr int kBlock = 256;
  double a[kBlock * kCount];
  for (int start = 0; start < length; start += kBlock) {
    const int n = length - start < kBlock ? length - start : kBlock;
    for (int j = 0; j < n; ++j) args(start + j, a + j * kCount);
    SoundSinArray(a, a, size_t(n) * kCount);
    for (int j = 0; j < n; ++j) out(start + j, a + j * kCount);
  }
}

}  // namespace quob
