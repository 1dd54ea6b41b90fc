// Colour transforms and the image loader: Invert, ScaleColor, AdjustColor, SinColor, LoadTGA.
//
// The transforms read previous and write out's colour bytes; alpha is previous's. Where a
// channel's result depends on that channel's byte alone it is tabulated (256 entries computed
// by the written formula, so every byte is the formula's own); the fast loops say why their
// arithmetic is the formula's.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "texture/colour_spans.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"
#include "texture/load_tga_command.h"
#include "texture/real_conversion.h"

namespace quob {

namespace {

// Per-channel tables: the new value of each colour byte, already shifted to its place in the
// pixel word.
struct ChannelTables {
  uint32_t blue[256], green[256], red[256];
};

template <typename Formula>
void BuildTables(ChannelTables& t, Formula formula) {
  for (int v = 0; v < 256; ++v) {
    t.blue[v] = formula(v, 0);
    t.green[v] = uint32_t(formula(v, 1)) << 8;
    t.red[v] = uint32_t(formula(v, 2)) << 16;
  }
}

void ApplyTables(const CommandArgs& a, const ChannelTables& t) {
  const size_t n = size_t(PixelCount(a.size));
  for (size_t i = 0; i < n; ++i) {
    const uint32_t w = vec::Load<uint32_t>(a.prev + 4 * i);
    vec::Store(a.out + 4 * i, (w & kAlphaMask) | t.blue[w & 255] | t.green[(w >> 8) & 255] |
                                  t.red[(w >> 16) & 255]);
  }
}

// --- Invert -----------------------------------------------------------------------------------

void Invert(ProjectState&, const CommandArgs& a) {
  // 255 - v is v XOR 255 for a byte.
  TransformPixels(a.prev, a.out, size_t(PixelCount(a.size)),
                  [](auto w) { return w ^ kColourMask; });
}

// --- ScaleColor -------------------------------------------------------------------------------

void ScaleColor(ProjectState&, const CommandArgs& a) {
  const int32_t factor[3] = {a.p[2], a.p[1], a.p[0]};  // blue, green, red
#if defined(__SSE2__)
  auto fits16 = [](int32_t f) { return f >= 0 && f <= 257; };
  if (fits16(factor[0]) && fits16(factor[1]) && fits16(factor[2])) {
    // Factors 0 .. 257 keep v x f within 16 bits, and for these non-negative products the
    // truncated quotient v x f / 128 is the shift by 7. The results are at most 511, and the
    // saturating pack to bytes makes them min(255, result). Alpha is multiplied by 128 and
    // shifted back, which returns it unchanged. Four pixels per step.
    const __m128i f =
        _mm_setr_epi16(int16_t(factor[0]), int16_t(factor[1]), int16_t(factor[2]), 128,
                       int16_t(factor[0]), int16_t(factor[1]), int16_t(factor[2]), 128);
    const __m128i zero = _mm_setzero_si128();
    const uint8_t* src = a.prev;
    uint8_t* dst = a.out;
    const size_t bytes = PictureBytes(a.size);  // a multiple of 16
    for (size_t i = 0; i < bytes; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), f), 7);
      const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), f), 7);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    return;
  }
#endif
  ChannelTables t;
  BuildTables(t, [&](int v, int ch) {
    return LowByte(std::min<int64_t>(255, int64_t(v) * factor[ch] / 128));
  });
  ApplyTables(a, t);
}

// --- AdjustColor ------------------------------------------------------------------------------

// The colour wheel T[i]; indices outside 0 .. 255 (a hue from a file far outside the slider's
// range) have no entry and weigh 0.
int32_t WheelWeight(int64_t i) {
  if (i < 42 || i > 255) return 0;
  if (i < 84) return int32_t(6 * (i - 42));
  if (i < 168) return 252;
  if (i < 210) return int32_t(252 - 6 * (i - 168));
  return 0;
}

// ((s / 252) x 0.5 + br) x ct / 256 with 1/252 as 0.003968253968253968. Multiplying by 0.5 and
// dividing by 256 are exact and commute with rounding (no value here is near the subnormal
// range), so the same result is (s x (K / 2) + br) x (ct / 256): three roundings, as written.
struct Adjustment {
  static constexpr double kHalfOver252 = 0.003968253968253968 * 0.5;
  double br;
  double ctOver256;
  // The new colour byte for a weighted sum, limited to 0 .. 255 and truncated.
  uint8_t operator()(double sum) const {
    const double v = (sum * kHalfOver252 + br) * ctOver256;
    return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
  }
};

#if defined(__SSE2__)
// The three weighted sums of four pixels, each pixel's bytes b, g, r, a as 16-bit lanes: madd
// with (w0, w1, w2, 0) gives b w0 + g w1 and r w2 per pixel, whose sum is exact in 32 bits.
inline __m128i WeightedSums(__m128i lo, __m128i hi, __m128i weights) {
  const __m128 x = _mm_castsi128_ps(_mm_madd_epi16(lo, weights));
  const __m128 y = _mm_castsi128_ps(_mm_madd_epi16(hi, weights));
  return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0))),
                       _mm_castps_si128(_mm_shuffle_ps(x, y, _MM_SHUFFLE(3, 1, 3, 1))));
}

// The adjusted values of four sums, truncated to 32-bit lanes; the caller keeps them inside the
// 32-bit range and limits them to 0 .. 255 when packing (truncating first and limiting then
// gives the same byte as limiting first).
inline __m128i AdjustFour(__m128i sums, __m128d k, __m128d br, __m128d ct) {
  auto two = [&](__m128i s) {
    return _mm_cvttpd_epi32(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(s), k), br), ct));
  };
  return _mm_unpacklo_epi64(two(sums), two(_mm_shuffle_epi32(sums, _MM_SHUFFLE(1, 0, 3, 2))));
}
#endif

void AdjustColor(ProjectState&, const CommandArgs& a) {
  const int64_t h = 255 - int64_t(a.p[0]);
  int64_t i2 = TruncToInt64(double(h) + 85.33333333333333);
  if (i2 > 255) i2 = i2 - 255;
  int64_t i3 = TruncToInt64(double(h) + 170.66666666666666);
  if (i3 > 255) i3 = i3 - 255;
  // The wheel's weights are whole numbers 0 .. 252, so each weighted sum b wC + g wB + r wA is
  // a whole number below 2^18: exact in double and in 32-bit integers, in any order.
  const int32_t wA = WheelWeight(h), wB = WheelWeight(i2), wC = WheelWeight(i3);
  const Adjustment adjust{double(2 * int64_t(a.p[1]) - 256), double(4 * int64_t(a.p[2])) / 256};

  const uint8_t* src = a.prev;
  uint8_t* dst = a.out;
  const size_t n = size_t(PixelCount(a.size));
  size_t i = 0;
#if defined(__SSE2__)
  // Four pixels per step; every lane is the scalar formula on the same doubles. The values stay
  // far inside the 32-bit range unless brightness and contrast come from a file far outside the
  // sliders' range, which the scalar loop then handles.
  const bool fits32 = (400 + std::fabs(adjust.br)) * std::fabs(adjust.ctOver256) < 1e9;
  const __m128i forRed = _mm_setr_epi16(int16_t(wC), int16_t(wB), int16_t(wA), 0, int16_t(wC),
                                        int16_t(wB), int16_t(wA), 0);
  const __m128i forGreen = _mm_setr_epi16(int16_t(wB), int16_t(wA), int16_t(wC), 0, int16_t(wB),
                                          int16_t(wA), int16_t(wC), 0);
  const __m128i forBlue = _mm_setr_epi16(int16_t(wA), int16_t(wC), int16_t(wB), 0, int16_t(wA),
                                         int16_t(wC), int16_t(wB), 0);
  const __m128d k = _mm_set1_pd(Adjustment::kHalfOver252), br = _mm_set1_pd(adjust.br),
                ct = _mm_set1_pd(adjust.ctOver256);
  const __m128i zero = _mm_setzero_si128();
  for (; fits32 && i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
    const __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
    const __m128i r = AdjustFour(WeightedSums(lo, hi, forRed), k, br, ct);
    const __m128i g = AdjustFour(WeightedSums(lo, hi, forGreen), k, br, ct);
    const __m128i b = AdjustFour(WeightedSums(lo, hi, forBlue), k, br, ct);
    // Saturating packs limit to 0 .. 255: bytes b0..b3 g0..g3 r0..r3 a0..a3, then interleaved
    // twice into b0 g0 r0 a0 b1 ...
    const __m128i planes =
        _mm_packus_epi16(_mm_packs_epi32(b, g), _mm_packs_epi32(r, _mm_srli_epi32(v, 24)));
    const __m128i half = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i),
                     _mm_unpacklo_epi8(half, _mm_srli_si128(half, 8)));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t w = vec::Load<uint32_t>(src + 4 * i);
    const int32_t b = w & 255, g = (w >> 8) & 255, r = (w >> 16) & 255;
    const uint32_t nr = adjust(b * wC + g * wB + r * wA);
    const uint32_t ng = adjust(r * wC + b * wB + g * wA);
    const uint32_t nb = adjust(g * wC + r * wB + b * wA);
    vec::Store(dst + 4 * i, (w & kAlphaMask) | nb | ng << 8 | nr << 16);
  }
}

// --- SinColor ---------------------------------------------------------------------------------

void SinColor(ProjectState&, const CommandArgs& a) {
  const double all = a.p[3];
  const double factor[3] = {double(a.p[2]), double(a.p[1]), double(a.p[0])};  // blue, green, red
  ChannelTables t;
  BuildTables(t, [&](int v, int ch) {
    // sin(...) x 127 + 128 lies in 1 .. 255.
    return uint8_t(std::sin(double(v) * factor[ch] * all * 1.9073486328125e-06) * 127 + 128);
  });
  ApplyTables(a, t);
}

}  // namespace

void RegisterColorCommands(CommandRoutines& r) {
  r.byRow[kRowInvert] = Invert;
  r.byRow[kRowScaleColor] = ScaleColor;
  r.byRow[kRowAdjustColor] = AdjustColor;
  r.byRow[kRowSinColor] = SinColor;
  r.byRow[kRowLoadTGA] = LoadTgaCommand;
  // The transforms write every byte from previous (alpha included); LoadTGA starts from a copy.
  for (int row : {kRowInvert, kRowScaleColor, kRowAdjustColor, kRowSinColor, kRowLoadTGA})
    r.overwritesOut[row] = true;
}

}  // namespace quob
