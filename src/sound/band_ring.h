#pragma once

#include <array>
#include <cstdint>

namespace quob {

// The difference of two moving averages over the last N1 and N2 inputs: a band-pass.
struct BandRing {
  static constexpr int kSize = 16384;
  std::array<int32_t, kSize> entries{};
  int32_t w = 0;
  int64_t s1 = 0;
  int64_t s2 = 0;
  int32_t n1 = 0;
  int32_t n2 = 0;

  void Reset();
  // Stores x and returns trunc(S1 / (N1 + 1) - S2 / (N2 + 1)). A window reaching outside the
  // ring (a negative N) reads silence there.
  int32_t Feed(int32_t x);
};

}  // namespace quob
