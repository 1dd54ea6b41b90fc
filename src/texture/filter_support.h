#pragma once

// Small pieces shared by the filter families: picture copies, colour-byte moves and the
// "modulo S into 0 .. S - 1" wrap that several commands apply to positions.

#include <cstdint>
#include <cstring>

#include "texture/command_routines.h"
#include "texture/stages.h"

namespace quob {

constexpr int64_t PixelCount(int size) {
  return int64_t(size) * int64_t(size);
}

// "Copy": previous into out, all four bytes.
inline void CopyPrevious(const CommandArgs& a) {
  std::memcpy(a.out, a.prev, PictureBytes(a.size));
}

// v modulo s brought into 0 .. s - 1 (s > 0).
constexpr int64_t Wrap(int64_t v, int64_t s) {
  const int64_t m = v % s;
  return m < 0 ? m + s : m;
}

// The colour bytes of `src` into `dst`; dst's alpha stays.
inline void CopyColour(uint8_t* dst, const uint8_t* src) {
  dst[0] = src[0];
  dst[1] = src[1];
  dst[2] = src[2];
}

inline void SetColour(uint8_t* dst, uint8_t b, uint8_t g, uint8_t r) {
  dst[0] = b;
  dst[1] = g;
  dst[2] = r;
}

// Pixel `i` (row-major index) of a picture.
inline uint8_t* PixelAt(uint8_t* picture, int64_t i) {
  return picture + i * 4;
}
inline const uint8_t* PixelAt(const uint8_t* picture, int64_t i) {
  return picture + i * 4;
}

}  // namespace quob
