#pragma once

// Runs of pixels whose colour bytes are written while their alpha stays. A pixel is read as the
// little-endian word 0xAARRGGBB; the loops work on four pixels at a time with the compiler's
// vector types, which lower to the same byte operations as the one-pixel tail.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "texture/byte_vectors.h"

namespace quob {

static_assert(std::endian::native == std::endian::little,
              "pictures are read as little-endian words 0xAARRGGBB");

using WordVector = uint32_t __attribute__((vector_size(16)));  // four pixels

constexpr uint32_t kAlphaMask = 0xFF000000u;
constexpr uint32_t kColourMask = 0x00FFFFFFu;

constexpr uint32_t ColourWord(uint8_t b, uint8_t g, uint8_t r) {
  return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16;
}
constexpr uint32_t GrayWord(uint8_t v) {
  return uint32_t(v) * 0x010101u;
}

// dst[i] = op(src[i]) for `count` pixels; op is called with a WordVector of four pixels and
// with a single word for the tail, and must do the same to each pixel in both forms. dst may
// be src.
template <typename Op>
inline void TransformPixels(const uint8_t* src, uint8_t* dst, size_t count, Op op) {
  size_t i = 0;
  for (; i + 4 <= count; i += 4) vec::Store(dst + 4 * i, op(vec::Load<WordVector>(src + 4 * i)));
  for (; i < count; ++i) vec::Store(dst + 4 * i, op(vec::Load<uint32_t>(src + 4 * i)));
}

// The colour bytes of `count` pixels become `colour` (0x00RRGGBB); alpha stays.
inline void FillColour(uint8_t* px, size_t count, uint32_t colour) {
  TransformPixels(px, px, count, [colour](auto w) { return (w & kAlphaMask) | colour; });
}

// dst gets src's alpha and colour bytes 0.
inline void CopyAlphaOnly(const uint8_t* src, uint8_t* dst, size_t count) {
  TransformPixels(src, dst, count, [](auto w) { return w & kAlphaMask; });
}

// dst gets src's colour bytes and keeps its own alpha.
inline void CopyColourBytes(const uint8_t* src, uint8_t* dst, size_t count) {
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    vec::Store(dst + 4 * i, (vec::Load<WordVector>(dst + 4 * i) & kAlphaMask) |
                                (vec::Load<WordVector>(src + 4 * i) & kColourMask));
  }
  for (; i < count; ++i) {
    vec::Store(dst + 4 * i, (vec::Load<uint32_t>(dst + 4 * i) & kAlphaMask) |
                                (vec::Load<uint32_t>(src + 4 * i) & kColourMask));
  }
}

// The colour bytes of `count` pixels become those of `colours` (words 0x00RRGGBB, one per
// pixel, each XORed with `flip`); alpha stays.
inline void FillColours(uint8_t* px, const uint32_t* colours, size_t count, uint32_t flip) {
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    WordVector c;
    std::memcpy(&c, colours + i, sizeof c);
    vec::Store(px + 4 * i, (vec::Load<WordVector>(px + 4 * i) & kAlphaMask) | (c ^ flip));
  }
  for (; i < count; ++i)
    vec::Store(px + 4 * i, (vec::Load<uint32_t>(px + 4 * i) & kAlphaMask) | (colours[i] ^ flip));
}

}  // namespace quob
