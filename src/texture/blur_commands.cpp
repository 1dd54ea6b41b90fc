// The blurs: Blur, MotionBlur, RadialBlur.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "texture/byte_vectors.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"

namespace quob {

namespace {

// ---- Blur and MotionBlur -------------------------------------------------------------------
//
// Three pictures side by side in the work area, P0 zero, P1 a copy of previous, P2 zero, form
// one array A; every pass walks the row before P1, P1 and the row after it in place, in pairs
// of pixels whose inputs are all read before either is written.
//
// A pixel j reads C = A[j], R = A[j + k], L = A[j - k], U = A[j - (k + 1) S] and
// D = A[j + (((k + 1) >> 3) + 1) S] (MotionBlur: U = D = C). Of these only L and U can hold this
// pass's values; U lies at least S >= 32 pixels back and so is always finished. L is finished
// exactly when it lies before the pixel's pair. A block of four pixels read before it is
// written therefore gives the pairs' bytes whenever no L falls inside the block at or after its
// pair: for k = 0 (L is the pixel itself) and for k >= 4. For k = 1, 2, 3 the walk goes pair by
// pair. Within a lane the byte arithmetic is the formula's: the five floored parts add up to at
// most 127 + 4 * 31 = 251, so the sum fits a byte and the saturating add of add.brightness is
// min(255, sum + add.brightness).

// add.brightness as a saturating add or subtract of one byte (values from a file beyond
// 0..255 limit the sum at 255 or at 0), and the byte it ORs into alpha.
struct Brightness {
  vec::U8x16 raise, lower, alpha;
  explicit Brightness(int32_t add) {
    const int64_t v = add;
    raise = vec::U8x16{} + uint8_t(std::clamp<int64_t>(v, 0, 255));
    lower = vec::U8x16{} + uint8_t(std::clamp<int64_t>(-v, 0, 255));
    alpha = vec::U8x16{} + uint8_t(add);
  }
};

struct BlurShape {
  int64_t up, down;  // U = A[j - up], D = A[j + down]
};

BlurShape ShapeOfPass(bool motion, int64_t k, int s) {
  if (motion) return {0, 0};
  return {(k + 1) * s, (((k + 1) >> 3) + 1) * s};
}

using U32x4 = uint32_t __attribute__((vector_size(16)));
using U64x2 = uint64_t __attribute__((vector_size(16)));

// Pixel i of A as a word; pixels outside A read as zero.
inline uint32_t PixelOrZero(const uint8_t* a, int64_t total, int64_t i) {
  return i >= 0 && i < total ? vec::Load<uint32_t>(a + i * 4) : 0;
}

// `count` (2 or 4) pixels of A from index i, one 4-byte load per pixel. L lies just behind the
// block being computed, across the blocks stored last; loading it pixel by pixel lets each load
// be served from a single pending store instead of stalling until those stores have reached
// the cache.
template <int count>
inline vec::U8x16 LoadPixelsSingly(const uint8_t* a, int64_t total, int64_t i) {
  return vec::U8x16(U32x4{PixelOrZero(a, total, i), PixelOrZero(a, total, i + 1),
                          count > 2 ? PixelOrZero(a, total, i + 2) : 0,
                          count > 2 ? PixelOrZero(a, total, i + 3) : 0});
}

// The same with one load for all of them where they lie inside A.
template <int count>
inline vec::U8x16 LoadPixels(const uint8_t* a, int64_t total, int64_t i) {
  if (i < 0 || i + count > total) return LoadPixelsSingly<count>(a, total, i);
  if constexpr (count == 4) {
    return vec::Load(a + i * 4);
  } else {
    uint64_t pair;
    std::memcpy(&pair, a + i * 4, 8);
    return vec::U8x16(U64x2{pair, 0});
  }
}

template <int width, bool motion>
void BlurPass(uint8_t* a, int s, int64_t k, const BlurShape& shape, const Brightness& add) {
  const int64_t n = PixelCount(s), total = 3 * n;
  const int64_t end = 2 * n + s;  // the walk is S^2 + 2 S pixels, a multiple of 4
  for (int64_t j = n - s; j < end; j += width) {
    const vec::U8x16 c = LoadPixels<width>(a, total, j);
    const vec::U8x16 r = LoadPixels<width>(a, total, j + k);
    const vec::U8x16 l = k > 0 && k < 16 ? LoadPixelsSingly<width>(a, total, j - k)
                                         : LoadPixels<width>(a, total, j - k);
    const vec::U8x16 u = motion ? c : LoadPixels<width>(a, total, j - shape.up);
    const vec::U8x16 d = motion ? c : LoadPixels<width>(a, total, j + shape.down);
    vec::U8x16 sum = (d >> 1) + (r >> 3) + (l >> 3) + (u >> 3) + (c >> 3);
    sum = vec::SubtractSaturated(vec::AddSaturated(sum, add.raise), add.lower);
    const vec::U8x16 result = vec::KeepAlpha(sum, c | add.alpha);
    std::memcpy(a + j * 4, &result, width * 4);
  }
}

template <bool motion>
void RunPass(uint8_t* a, int s, int64_t k, const Brightness& add) {
  const BlurShape shape = ShapeOfPass(motion, k, s);
  if (k == 0 || k >= 4) {
    BlurPass<4, motion>(a, s, k, shape, add);
  } else {
    BlurPass<2, motion>(a, s, k, shape, add);
  }
}

void BlurPasses(ProjectState& state, const CommandArgs& a, bool motion) {
  const int32_t passes = a.p[0];
  if (passes <= 0) {
    CopyPrevious(a);
    return;
  }
  const int s = a.size;
  const int64_t n = PixelCount(s);
  static_assert(3 * PictureBytes(kLargestTextureSize) <= kAuxUsableBytes);
  uint8_t* area = AuxMemory(state);
  // Only the parts of P0 and P2 that some pass can reach need clearing.
  const BlurShape widest = ShapeOfPass(motion, passes - 1, s);
  const int64_t reachBack = std::max<int64_t>(passes - 1, widest.up);
  const int64_t reachOn = std::max<int64_t>(passes - 1, widest.down);
  const int64_t zeroFrom = std::max<int64_t>(0, n - s - reachBack);
  const int64_t zeroTo = std::min<int64_t>(3 * n, 2 * n + s + reachOn);
  std::memset(area + zeroFrom * 4, 0, size_t(n - zeroFrom) * 4);
  std::memcpy(area + n * 4, a.prev, size_t(n) * 4);
  std::memset(area + 2 * n * 4, 0, size_t(zeroTo - 2 * n) * 4);

  const Brightness add(a.p[1]);
  for (int64_t k = 0; k < passes; ++k) {
    if (motion) {
      RunPass<true>(area, s, k, add);
    } else {
      RunPass<false>(area, s, k, add);
    }
  }
  std::memcpy(a.out, area + n * 4, size_t(n) * 4);
}

void Blur(ProjectState& state, const CommandArgs& a) {
  BlurPasses(state, a, false);
}
void MotionBlur(ProjectState& state, const CommandArgs& a) {
  BlurPasses(state, a, true);
}

// ---- RadialBlur ----------------------------------------------------------------------------

// (up + down + 4 self + left + right) / 8 per byte: the blue and red bytes, then the green and
// alpha bytes, are summed in 16-bit halves of a word (at most 8 * 255 = 2040, so no half carries
// into the next).
inline uint32_t RadialMean(uint32_t up, uint32_t down, uint32_t self, uint32_t left,
                           uint32_t right) {
  constexpr uint32_t kHalves = 0x00FF00FFu;
  const uint32_t even = (up & kHalves) + (down & kHalves) + 4 * (self & kHalves) +
                        (left & kHalves) + (right & kHalves);
  const uint32_t odd = (up >> 8 & kHalves) + (down >> 8 & kHalves) + 4 * (self >> 8 & kHalves) +
                       (left >> 8 & kHalves) + (right >> 8 & kHalves);
  return (even >> 3 & kHalves) | (odd >> 3 & kHalves) << 8;
}

// trunc((p - half) * z / 255 + half) when it lies within 1 .. S - 1, else -1.
int32_t RadialSource(int p, int half, int64_t z, int s) {
  const double v = std::trunc(double(p - half) * double(z) / 255 + half);
  return v >= 1 && v < s ? int32_t(v) : -1;
}

void RadialBlur(ProjectState& state, const CommandArgs& a) {
  CopyPrevious(a);
  const int s = a.size;
  const int half = s / 2;
  const int64_t n = PixelCount(s);
  const int64_t z = 255 - int64_t(a.p[1]);
  int32_t source[kLargestTextureSize];  // the same mapping for rows and columns
  for (int p = 0; p < s; ++p) source[p] = RadialSource(p, half, z, s);
  // Each pass reads the picture as it was at the start of the pass (W) and writes every pixel
  // of the other picture, so the passes alternate between out and a work picture.
  uint8_t* work = AuxMemory(state);
  uint8_t* from = a.out;
  uint8_t* to = work;
  auto word = [&](int64_t i) {
    return i < n ? vec::Load<uint32_t>(from + i * 4) : 0u;
  };  // W beyond S^2 is 0
  for (int32_t pass = 0; pass < a.p[0]; ++pass) {
    for (int r = 0; r < s; ++r) {
      const int64_t sy = source[r];
      for (int c = 0; c < s; ++c) {
        const int64_t i = int64_t(r) * s + c;
        const uint32_t self = vec::Load<uint32_t>(from + i * 4);
        const int64_t sx = source[c];
        uint32_t v = self;
        if (sy >= 0 && sx >= 0) {
          const int64_t at = sy * s + sx;
          v = (RadialMean(word(at + s), word(at - s), self, word(at - 1), word(at + 1)) &
               kColourMask) |
              (self & ~kColourMask);
        }
        vec::Store(to + i * 4, v);
      }
    }
    std::swap(from, to);
  }
  if (from != a.out) std::memcpy(a.out, from, PictureBytes(s));
}

}  // namespace

void RegisterBlurCommands(CommandRoutines& r) {
  r.byRow[kRowBlur] = Blur;
  r.byRow[kRowMotionBlur] = MotionBlur;
  r.byRow[kRowRadialBlur] = RadialBlur;
  // Each fills out from previous or from its work pictures.
  for (int row : {kRowBlur, kRowMotionBlur, kRowRadialBlur}) r.overwritesOut[row] = true;
}

}  // namespace quob
