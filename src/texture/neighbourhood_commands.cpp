// The 3 x 3 filters: Sharpen, Median, Dilate, Erode, Edge, Emboss.
//
// Every output byte depends only on the nine clamped samples of previous in the same channel,
// so the filters run on 16 bytes (four pixels) at a time, one byte per lane; the filters that
// need more than 8 bits widen to 16-bit lanes, where each lane evaluates the byte's integer
// formula exactly with no intermediate overflowing. The alpha lanes are computed and then
// replaced by previous's alpha, as the filters copy it.

#include <cmath>
#include <cstring>

#include "texture/bands.h"
#include "texture/byte_vectors.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <algorithm>
#endif

namespace quob {

namespace {

using vec::I16x8;
using vec::U8x16;

// The nine samples of a lane: u = row r - 1, d = row r + 1, l / r = columns c -/+ 1.
template <typename V>
struct Samples {
  V ul, u, ur, l, c, r, dl, d, dr;
};

// Row `row` of `picture` with its first and last pixel repeated once on either side, so that
// the clamped columns are plain neighbours: padded pixel c + 1 is column c.
void PadRow(const uint8_t* picture, int size, int row, uint8_t* padded) {
  const uint8_t* src = picture + int64_t(row) * size * 4;
  std::memcpy(padded, src, 4);
  std::memcpy(padded + 4, src, size_t(size) * 4);
  std::memcpy(padded + 4 + size_t(size) * 4, src + (size_t(size) - 1) * 4, 4);
}

// Runs `kernel` (Samples<U8x16> -> U8x16) over the picture, in bands of rows.
template <typename Kernel>
void Filter3x3(ProjectState& state, const CommandArgs& a, Kernel kernel) {
  const int s = a.size;
  // Each band pads the rows it reads into three rows of the work area, row k in slot k mod 3.
  // A row's own pixels start on a 64-byte boundary like the source rows, which keeps the row
  // copies fast.
  const size_t slotBytes = (size_t(s) + 16) * 4;
  static_assert(kMaxBands * 3 * (kLargestTextureSize + 16) * 4 + 64 <= kAuxUsableBytes);
  ForEachBand(state, s, [&](int band, int from, int to) {
    uint8_t* slots = AuxMemory(state) + 64 - 4 + size_t(band) * 3 * slotBytes;
    auto slot = [&](int row) { return slots + size_t(row % 3) * slotBytes; };
    int padded = from > 0 ? from - 1 : 0;  // the next row to pad
    for (int r = from; r < to; ++r) {
      const int below = r > 0 ? r - 1 : 0;
      const int above = r + 1 < s ? r + 1 : s - 1;
      for (; padded <= above; ++padded) PadRow(a.prev, s, padded, slot(padded));
      const uint8_t* pu = slot(below);
      const uint8_t* pc = slot(r);
      const uint8_t* pd = slot(above);
      uint8_t* o = a.out + int64_t(r) * s * 4;
      // 4 S is a multiple of 16 for every texture size, so there is no tail.
      for (int b = 0; b < s * 4; b += 16) {
        using vec::Load;
        const Samples<U8x16> n{Load(pu + b), Load(pu + b + 4), Load(pu + b + 8),
                               Load(pc + b), Load(pc + b + 4), Load(pc + b + 8),
                               Load(pd + b), Load(pd + b + 4), Load(pd + b + 8)};
        vec::Store(o + b, vec::KeepAlpha(kernel(n), n.c));
      }
    }
  });
}

// A kernel on 16-bit lanes (Samples<I16x8> -> I16x8 within 0..255), applied to both halves.
template <typename WideKernel>
auto Widened(WideKernel kernel) {
  return [kernel](const Samples<U8x16>& n) {
    using vec::Widen;
    const vec::Wide ul = Widen(n.ul), u = Widen(n.u), ur = Widen(n.ur), l = Widen(n.l),
                    c = Widen(n.c), r = Widen(n.r), dl = Widen(n.dl), d = Widen(n.d),
                    dr = Widen(n.dr);
    const I16x8 lo =
        kernel(Samples<I16x8>{ul.lo, u.lo, ur.lo, l.lo, c.lo, r.lo, dl.lo, d.lo, dr.lo});
    const I16x8 hi =
        kernel(Samples<I16x8>{ul.hi, u.hi, ur.hi, l.hi, c.hi, r.hi, dl.hi, d.hi, dr.hi});
    return vec::Narrow(lo, hi);
  };
}

void Sharpen(ProjectState& state, const CommandArgs& a) {
  Filter3x3(state, a, Widened([](const Samples<I16x8>& n) {
              return vec::ClampByte(((n.c * 5) >> 1) - ((n.u + n.d + n.r + n.l) >> 2) -
                                    ((n.ur + n.ul + n.dr + n.dl) >> 3));
            }));
}

// Median's four running values over the samples in row order.
U8x16 RunningMedian(const Samples<U8x16>& n) {
  const U8x16 zero = {};
  U8x16 h0 = n.ul, h1 = zero, h3 = zero, h4 = zero;
  for (const U8x16 v : {n.u, n.ur, n.l, n.c, n.r, n.dl, n.d, n.dr}) {
    const U8x16 keep = U8x16(v <= h4);
    const U8x16 toH4 = ~keep & U8x16(v <= h3);
    U8x16 rest = ~(keep | toH4);
    const U8x16 toH0 = rest & U8x16(v > h0);
    rest &= ~toH0;
    const U8x16 toH1 = rest & U8x16(v > h1);
    const U8x16 shift = rest & ~toH1;  // h4 = h3, h3 = v
    h4 = vec::Select(toH4, v, vec::Select(shift, h3, h4));
    h3 = vec::Select(shift, v, h3);
    h0 = vec::Select(toH0, v, h0);
    h1 = vec::Select(toH1, v, h1);
  }
  return h4;
}

void Median(ProjectState& state, const CommandArgs& a) {
  Filter3x3(state, a, RunningMedian);
}

void Dilate(ProjectState& state, const CommandArgs& a) {
  Filter3x3(state, a, [](const Samples<U8x16>& n) {
    using vec::Max;
    return Max(Max(Max(Max(n.ul, n.u), Max(n.ur, n.l)), Max(Max(n.c, n.r), Max(n.dl, n.d))), n.dr);
  });
}

void Erode(ProjectState& state, const CommandArgs& a) {
  Filter3x3(state, a, [](const Samples<U8x16>& n) {
    using vec::Min;
    return Min(Min(Min(Min(n.ul, n.u), Min(n.ur, n.l)), Min(Min(n.c, n.r), Min(n.dl, n.d))), n.dr);
  });
}

I16x8 Abs(I16x8 v) {
  return v < 0 ? -v : v;
}

void Edge(ProjectState& state, const CommandArgs& a) {
  Filter3x3(state, a, Widened([](const Samples<I16x8>& n) {
              // |2U - 2D + UL + UR - DL - DR| <= 1020, doubled <= 2040: within 16 bits.
              const I16x8 v = Abs(n.u * 2 - n.d * 2 + n.ul + n.ur - n.dl - n.dr) * 2;
              return vec::Min(v, I16x8{} + 255);
            }));
}

// trunc(sqrt(gx^2 + gy^2)) limited to 255 for eight lanes. With SSE2 this runs in single
// precision four lanes at a time and gives the same bytes: |g| <= 893, so the squares and their
// sum (at most 1.6e6 < 2^24) are exact floats; the double root of an integer truncates to its
// integer square root, and so does the float root, because below m^2 the root lies at least
// 1 / (2m) >= 3.9e-4 under m (m <= 1264) while half a float step there is at most 6.1e-5.
[[gnu::always_inline]] inline I16x8 LimitedHypot(I16x8 gx, I16x8 gy) {
#if defined(__SSE2__)
  const __m128i x = __m128i(gx), y = __m128i(gy);
  auto root = [](__m128i x32, __m128i y32) {
    const __m128 fx = _mm_cvtepi32_ps(x32), fy = _mm_cvtepi32_ps(y32);
    const __m128 n = _mm_add_ps(_mm_mul_ps(fx, fx), _mm_mul_ps(fy, fy));
    return _mm_cvttps_epi32(_mm_min_ps(_mm_sqrt_ps(n), _mm_set1_ps(255)));
  };
  // Sign-extended halves: each 16-bit lane moved to the top of a 32-bit lane, shifted down.
  const __m128i lo = root(_mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16),
                          _mm_srai_epi32(_mm_unpacklo_epi16(y, y), 16));
  const __m128i hi = root(_mm_srai_epi32(_mm_unpackhi_epi16(x, x), 16),
                          _mm_srai_epi32(_mm_unpackhi_epi16(y, y), 16));
  return I16x8(_mm_packs_epi32(lo, hi));
#else
  I16x8 v;
  for (int k = 0; k < 8; ++k) {
    const int n = gx[k] * gx[k] + gy[k] * gy[k];
    v[k] = int16_t(std::min(255, int(std::sqrt(double(n)))));
  }
  return v;
#endif
}

void Emboss(ProjectState& state, const CommandArgs& a) {
  Filter3x3(state, a, Widened([](const Samples<I16x8>& n) {
              return LimitedHypot(n.dr - n.dl - n.l - n.ul + n.r + n.ur + 128,
                                  n.dr - n.ur - n.u - n.ul + n.d + n.dl + 128);
            }));
}

}  // namespace

void RegisterNeighbourhoodCommands(CommandRoutines& r) {
  r.byRow[kRowSharpen] = Sharpen;
  r.byRow[kRowMedian] = Median;
  r.byRow[kRowDilate] = Dilate;
  r.byRow[kRowErode] = Erode;
  r.byRow[kRowEdge] = Edge;
  r.byRow[kRowEmboss] = Emboss;
  // Every byte of out comes from previous's samples (alpha from its centre).
  for (int row : {kRowSharpen, kRowMedian, kRowDilate, kRowErode, kRowEdge, kRowEmboss})
    r.overwritesOut[row] = true;
}

}  // namespace quob
