#pragma once

// Small pieces shared by the filter families: picture copies, colour-byte moves and the
// "modulo S into 0 .. S - 1" wrap that several commands apply to positions.

#include <cstdint>
#include <cstring>

#include "texture/byte_vectors.h"
#include "texture/colour_spans.h"
#include "texture/command_routines.h"
#include "texture/stages.h"

namespace quob {

// Sizes are the six texture sizes, powers of two up to this; per-row scratch arrays use it.
constexpr int kLargestTextureSize = 1024;

constexpr int64_t PixelCount(int size) {
  return int64_t(size) * int64_t(size);
}

// "Copy": previous into out, all four bytes.
inline void CopyPrevious(const CommandArgs& a) {
  std::memcpy(a.out, a.prev, PictureBytes(a.size));
}

// v modulo S brought into 0 .. S - 1. S is a texture size, a power of two, so on the two's
// complement value that is the low bits.
constexpr int64_t Wrap(int64_t v, int size) {
  return v & (int64_t(size) - 1);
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

// dst's colour bytes from the word `colour`, its alpha kept (pixels as words: colour_spans.h).
inline void StoreColour(uint8_t* dst, uint32_t colour) {
  vec::Store(dst, (vec::Load<uint32_t>(dst) & ~kColourMask) | (colour & kColourMask));
}

// Pictures whose pixels read far-apart rows of the source are produced in vertical strips of
// this many columns, so that the source lines a strip touches stay in the cache from one row
// to the next. Every pixel is computed on its own, so the order changes nothing in the bytes.
constexpr int kStripColumns = 64;

// Four consecutive pixels of out, from `o`, take the colour bytes of four words; their alpha
// bytes stay.
inline void StoreColours4(uint8_t* o, uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) {
  using U32x4 = uint32_t __attribute__((vector_size(16)));
  vec::Store(o, vec::KeepAlpha(vec::U8x16(U32x4{w0, w1, w2, w3}), vec::Load(o)));
}

}  // namespace quob
