#pragma once

#include <cstdint>

namespace quob {

// Real-to-integer conversion toward zero as the processor does it (cvttsd2si): values outside
// the 32-bit range and NaN give INT32_MIN instead of undefined behaviour, so the stored forms of
// extreme values are the same on every build.
inline int32_t TruncateToInt32(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace quob
