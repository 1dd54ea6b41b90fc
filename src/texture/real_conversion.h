#pragma once

// Real-to-integer conversion as the commands need it: truncation toward zero that stays defined
// for every double (parameters from files may drive a value far outside the int range, or to
// infinity or NaN), and the low byte that an integer leaves in a picture byte.

#include <cstdint>

namespace quob {

// Truncates toward zero; NaN gives 0 and values beyond +-2^62 saturate there, so that small
// offsets added to the result cannot overflow either.
inline int64_t TruncToInt64(double v) {
  constexpr double kLimit = 4611686018427387904.0;  // 2^62
  if (!(v == v)) return 0;
  if (v >= kLimit) return int64_t{1} << 62;
  if (v <= -kLimit) return -(int64_t{1} << 62);
  return static_cast<int64_t>(v);
}

// What a picture byte holds when an integer is stored into it: its low eight bits.
constexpr uint8_t LowByte(int64_t v) {
  return static_cast<uint8_t>(v);
}

constexpr int64_t ClampInt(int64_t v, int64_t lo, int64_t hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Limits a real to lo .. hi and truncates it; NaN gives lo.
inline int64_t ClampTrunc(double v, int64_t lo, int64_t hi) {
  if (!(v > double(lo))) return lo;
  if (v >= double(hi)) return hi;
  return static_cast<int64_t>(v);
}

}  // namespace quob
