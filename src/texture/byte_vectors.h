#pragma once

// Fixed-width integer vectors (GCC/Clang vector extensions, SSE2 on x86-64, NEON elsewhere)
// for the filters that process many pixels at once. Only integer lanes are used, so a vector
// lane computes exactly what the scalar formula computes for that byte.

#include <cstdint>
#include <cstring>

namespace quob::vec {

using U8x16 = uint8_t __attribute__((vector_size(16)));
using I16x8 = int16_t __attribute__((vector_size(16)));
using U16x8 = uint16_t __attribute__((vector_size(16)));
using I32x4 = int32_t __attribute__((vector_size(16)));
using F32x4 = float __attribute__((vector_size(16)));

// A value read from or written to bytes of any alignment: a vector of 16 bytes by default, or a
// pixel word or vector of pixel words.
template <typename V = U8x16>
inline V Load(const uint8_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename V>
inline void Store(uint8_t* p, V v) {
  std::memcpy(p, &v, sizeof v);
}

// The alpha byte of each of the four pixels.
inline constexpr U8x16 kAlphaBytes = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};

// 16 bytes as two vectors of eight 16-bit lanes (bytes 0..7 and 8..15), zero-extended.
struct Wide {
  I16x8 lo, hi;
};
inline Wide Widen(U8x16 v) {
  const U8x16 zero = {};
  // __builtin_shufflevector (constant lane indices) is understood by both GCC and Clang.
  return {I16x8(__builtin_shufflevector(v, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7,
                                        23)),
          I16x8(__builtin_shufflevector(v, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                        30, 15, 31))};
}
// The inverse of Widen for lanes already within 0..255.
inline U8x16 Narrow(I16x8 lo, I16x8 hi) {
  return __builtin_shufflevector(U8x16(lo), U8x16(hi), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,
                                 24, 26, 28, 30);
}

template <typename V>
inline V Select(V mask, V ifTrue, V ifFalse) {
  return (mask & ifTrue) | (~mask & ifFalse);
}
template <typename V>
inline V Max(V a, V b) {
  return a > b ? a : b;
}
template <typename V>
inline V Min(V a, V b) {
  return a < b ? a : b;
}
inline I16x8 ClampByte(I16x8 v) {
  const I16x8 zero = {};
  return Min(Max(v, zero), zero + 255);
}

// Byte lanes: unsigned saturating add and subtract.
inline U8x16 AddSaturated(U8x16 a, U8x16 b) {
  const U8x16 s = a + b;
  return s | U8x16(s < a);
}
inline U8x16 SubtractSaturated(U8x16 a, U8x16 b) {
  const U8x16 d = a - b;
  return d & U8x16(d <= a);
}

// The colour bytes of `colour` with the alpha bytes of `alpha`.
inline U8x16 KeepAlpha(U8x16 colour, U8x16 alpha) {
  return (colour & ~kAlphaBytes) | (alpha & kAlphaBytes);
}

}  // namespace quob::vec
