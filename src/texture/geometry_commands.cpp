// The geometry commands: Box, Circle, AddParticle, AddSprite, DrwTxt.
//
// Each starts from a copy of the previous stage (a preview or a Change re-runs the command on
// its own earlier result, so the copy is always made) and draws on it; none writes alpha.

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
#include "texture/real_conversion.h"
#include "texture/rotor_zoom.h"
#include "texture/stages.h"

namespace quob {

namespace {

// Colour parameters r, g, b as the word of a pixel's colour bytes.
uint32_t ParamColour(int32_t r, int32_t g, int32_t b) {
  return ColourWord(LowByte(b), LowByte(g), LowByte(r));
}

// Row `row` of out becomes previous's row with columns [c0, c1) (clipped to the picture) in
// `colour`: the copy and the shape in one pass over the row.
void CopyRowWithSpan(const CommandArgs& a, int64_t row, int64_t c0, int64_t c1, uint32_t colour) {
  const int64_t s = a.size;
  const uint8_t* src = a.prev + row * s * 4;
  uint8_t* dst = a.out + row * s * 4;
  c0 = std::clamp<int64_t>(c0, 0, s);
  c1 = std::clamp<int64_t>(c1, c0, s);
  std::memcpy(dst, src, size_t(c0) * 4);
  TransformPixels(src + c0 * 4, dst + c0 * 4, size_t(c1 - c0),
                  [colour](auto w) { return (w & kAlphaMask) | colour; });
  std::memcpy(dst + c1 * 4, src + c1 * 4, size_t(s - c1) * 4);
}

// --- Box --------------------------------------------------------------------------------------

void Box(ProjectState&, const CommandArgs& a) {
  const int64_t s = a.size;
  const int64_t x0 = s * (int64_t(a.p[0]) - a.p[2] / 2) / 255;
  const int64_t y0 = s * (int64_t(a.p[1]) - a.p[3] / 2) / 255;
  const int64_t w = s * a.p[2] / 255;
  const int64_t h = s * a.p[3] / 255;
  const uint32_t colour = ParamColour(a.p[4], a.p[5], a.p[6]);
  for (int64_t row = 0; row < s; ++row) {
    const bool inside = row >= y0 && row < y0 + h;
    CopyRowWithSpan(a, row, inside ? x0 : 0, inside ? x0 + w : 0, colour);
  }
}

// --- Circle -----------------------------------------------------------------------------------

__extension__ typedef __int128 Int128;  // squares of centres and radii taken from files

// The largest m >= 0 with m * m <= v (v >= 0): the root in double, corrected to the exact one.
int64_t IntegerSqrt(Int128 v) {
  int64_t m = int64_t(std::sqrt(static_cast<long double>(v)));
  while (m > 0 && Int128(m) * m > v) --m;
  while (Int128(m + 1) * (m + 1) <= v) ++m;
  return m;
}

void Circle(ProjectState&, const CommandArgs& a) {
  const int64_t s = a.size;
  const int64_t cx = s * a.p[0] / 255;
  const int64_t cy = s * a.p[1] / 255;
  const int64_t r = s * a.p[2] / 255;
  const uint32_t colour = ParamColour(a.p[3], a.p[4], a.p[5]);
  const int64_t colStart = std::max<int64_t>(0, cx - r), colEnd = std::min(s, cx + r);
  const Int128 r2 = Int128(r) * r;
  for (int64_t row = 0; row < s; ++row) {
    // Within the square, (column - cx)^2 < R^2 - (row - cy)^2 holds exactly for
    // |column - cx| <= m, m being the largest whole number whose square lies below that bound:
    // the row's pixels are one span.
    int64_t c0 = 0, c1 = 0;
    const Int128 room = r2 - Int128(row - cy) * (row - cy);
    if (row >= cy - r && row < cy + r && room > 0) {
      const int64_t m = IntegerSqrt(room - 1);
      c0 = std::max(colStart, cx - m);
      c1 = std::min(colEnd, cx + m + 1);
    }
    CopyRowWithSpan(a, row, c0, c1, colour);
  }
}

// --- AddParticle ------------------------------------------------------------------------------

struct Particle {
  double xs, ys, rs, fade;
  double amp[3];  // blue, green, red

  // k of a pixel from its squared distances along the column and the row.
  double K(double columnSq, double rowSq) const {
    const double d = std::min(rs, std::sqrt(columnSq + rowSq));
    return std::min((rs - d) * rs * fade / 1024 / (rs + 1), 1.0);
  }
  void Apply(const uint8_t* src, uint8_t* dst, double k) const {
    for (int ch = 0; ch < 3; ++ch) dst[ch] = uint8_t(ClampTrunc(src[ch] + k * amp[ch], 0, 255));
  }
};

#if defined(__SSE2__)
// Two pixels at a time with the same double operations per lane: /1024 is the exact product
// with 2^-10, the minima are minpd (no NaN can occur: rs + 1 is not 0 here), and the colour sums
// are truncated and then limited by the saturating packs, which equals limiting first. The
// alpha lane adds k x 0 and keeps its byte. The caller ensures that every sum lies well inside
// the 32-bit range: with fade >= 0, k lies in 0 .. 1, and the amplitudes are below 10^6.
void ParticleSpanSse2(const Particle& p, const double* columnSq, double rowSq, const uint8_t* src,
                      uint8_t* dst, int64_t count) {
  const __m128d rs = _mm_set1_pd(p.rs), rs1 = _mm_set1_pd(p.rs + 1), one = _mm_set1_pd(1);
  const __m128d scale = _mm_set1_pd(1.0 / 1024), fade = _mm_set1_pd(p.fade);
  const __m128d row = _mm_set1_pd(rowSq);
  const __m128d ampBG = _mm_setr_pd(p.amp[0], p.amp[1]), ampRA = _mm_setr_pd(p.amp[2], 0);
  const __m128i zero = _mm_setzero_si128();
  for (int64_t i = 0; i + 2 <= count; i += 2) {
    const __m128d d = _mm_min_pd(_mm_sqrt_pd(_mm_add_pd(_mm_loadu_pd(columnSq + i), row)), rs);
    const __m128d k = _mm_min_pd(
        _mm_div_pd(_mm_mul_pd(_mm_mul_pd(_mm_mul_pd(_mm_sub_pd(rs, d), rs), fade), scale), rs1),
        one);
    const __m128i bytes =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + 4 * i)), zero);
    auto pixel = [&](__m128i bgra, __m128d kk) {
      const __m128d bg = _mm_add_pd(_mm_cvtepi32_pd(bgra), _mm_mul_pd(kk, ampBG));
      const __m128d ra = _mm_add_pd(
          _mm_cvtepi32_pd(_mm_shuffle_epi32(bgra, _MM_SHUFFLE(1, 0, 3, 2))), _mm_mul_pd(kk, ampRA));
      return _mm_unpacklo_epi64(_mm_cvttpd_epi32(bg), _mm_cvttpd_epi32(ra));
    };
    const __m128i first = pixel(_mm_unpacklo_epi16(bytes, zero), _mm_unpacklo_pd(k, k));
    const __m128i second = pixel(_mm_unpackhi_epi16(bytes, zero), _mm_unpackhi_pd(k, k));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 4 * i),
                     _mm_packus_epi16(_mm_packs_epi32(first, second), zero));
  }
}
#endif

void AddParticle(ProjectState&, const CommandArgs& a) {
  CopyPrevious(a);
  const int s = a.size;
  Particle p{double(s) * a.p[0] / 256,
             double(s) * a.p[1] / 256,
             double(s) * a.p[5] / 256,
             double(a.p[6]),
             {double(int64_t(a.p[4]) - 128) * 1.984375, double(int64_t(a.p[3]) - 128) * 1.984375,
              double(int64_t(a.p[2]) - 128) * 1.984375}};

  // Where the distance reaches rs, d = rs and k = 0 x rs x fade / 1024 / (rs + 1) is a zero, so
  // the pixel stays the copy: only the square around the centre, one pixel wider than the
  // radius on each side (far more than the rounding of the distance), needs the formula. When
  // rs + 1 is 0 that zero is divided by zero and every pixel takes the formula.
  const double rs = p.rs;
  int64_t c0 = 0, c1 = s, r0 = 0, r1 = s;
  if (rs + 1 != 0 && rs < 1e9) {
    if (rs <= 0) return;  // d = rs everywhere
    c0 = ClampTrunc(p.xs - rs - 1, 0, s), c1 = ClampTrunc(p.xs + rs + 2, 0, s);
    r0 = ClampTrunc(p.ys - rs - 1, 0, s), r1 = ClampTrunc(p.ys + rs + 2, 0, s);
  }
  double columnSq[1024];  // (column - xs)^2, the same for every row
  for (int64_t c = c0; c < c1; ++c) columnSq[c] = (double(c) - p.xs) * (double(c) - p.xs);
#if defined(__SSE2__)
  const bool vector = rs + 1 != 0 && p.fade >= 0 && std::fabs(p.amp[0]) < 1e6 &&
                      std::fabs(p.amp[1]) < 1e6 && std::fabs(p.amp[2]) < 1e6;
#endif
  for (int64_t row = r0; row < r1; ++row) {
    const double rowSq = (double(row) - p.ys) * (double(row) - p.ys);
    const uint8_t* src = a.prev + (row * s) * 4;
    uint8_t* dst = a.out + (row * s) * 4;
    int64_t c = c0;
#if defined(__SSE2__)
    if (vector) {
      ParticleSpanSse2(p, columnSq + c0, rowSq, src + 4 * c0, dst + 4 * c0, c1 - c0);
      c = c0 + ((c1 - c0) & ~int64_t{1});
    }
#endif
    for (; c < c1; ++c) p.Apply(src + 4 * c, dst + 4 * c, p.K(columnSq[c], rowSq));
  }
}

// --- AddSprite --------------------------------------------------------------------------------

using ByteVector = uint8_t __attribute__((vector_size(16)));

// dst's colour bytes += src's, saturating at 255; dst's alpha stays.
void AddColourSaturated(const uint8_t* src, uint8_t* dst, size_t count) {
  constexpr ByteVector kColour = {255, 255, 255, 0, 255, 255, 255, 0,
                                  255, 255, 255, 0, 255, 255, 255, 0};
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    ByteVector d, v;
    std::memcpy(&d, dst + 4 * i, 16);
    std::memcpy(&v, src + 4 * i, 16);
    ByteVector sum = d + (v & kColour);
    sum |= ByteVector(sum < d);  // a wrapped sum is below its operand: saturate it to 255
    std::memcpy(dst + 4 * i, &sum, 16);
  }
  for (; i < count; ++i) {
    for (int ch = 0; ch < 3; ++ch)
      dst[4 * i + ch] = uint8_t(std::min(255, dst[4 * i + ch] + src[4 * i + ch]));
  }
}

void AddSprite(ProjectState& state, const CommandArgs& a) {
  CopyPrevious(a);
  const int stage = a.p[2];
  // The stage number has no upper limit; one past StageMemory adds nothing.
  if (!StageInRange(state, stage)) return;
  // The sprite is RotorZoom of stage `stage` into a work picture. RotorZoom only reads its
  // source, so the stage itself serves as that source (the same bytes a copy would hold, also
  // when the stage is out itself, which holds the copy of previous by now).
  uint8_t* sprite = AuxMemory(state);
  RotorZoomPicture(StagePointer(state, stage), sprite, a.size, a.p[0], a.p[1], a.p[4], a.p[3], 64,
                   64);
  AddColourSaturated(sprite, a.out, size_t(PixelCount(a.size)));
}

// --- DrwTxt -----------------------------------------------------------------------------------

constexpr int kGlyphSize = 16;
constexpr int kFontHeaderBytes = 5;
constexpr int kGlyphBytes = 32;

// Glyph of a text byte in the font; -1 draws nothing.
int GlyphNumber(uint8_t ch) {
  switch (ch) {
    case '!':
      return 0;
    case '?':
      return 1;
    case '.':
      return 2;
    case ',':
      return 3;
    case ' ':
      return -1;
    default:
      break;
  }
  if (ch >= '0' && ch <= '9') return 4 + (ch - '0');
  if (ch >= 'A' && ch <= 'Z') return 14 + (ch - 'A');
  return ch < 40 ? ch : -1;
}

void DrawGlyph(const uint8_t* glyph, uint8_t* picture, int64_t size, int64_t px, int64_t py) {
  for (int k = 0; k < kGlyphSize; ++k) {
    const int64_t row = py + kGlyphSize - k;  // the glyph's top row lands highest
    if (row < 0 || row >= size) continue;
    const unsigned bits = unsigned(glyph[2 * k]) << 8 | glyph[2 * k + 1];
    for (int b = 0; b < kGlyphSize; ++b) {
      const int64_t col = px + 1 + b;
      if (!(bits & (0x8000u >> b)) || col < 0 || col >= size) continue;
      uint8_t* p = picture + (row * size + col) * 4;
      p[0] = p[1] = p[2] = 255;
    }
  }
}

void DrwTxt(ProjectState& state, const CommandArgs& a) {
  CopyPrevious(a);
  if (!state.font.loaded) return;  // the missing font was reported when it was loaded
  const int64_t s = a.size;
  int64_t px = s * a.p[0] / 256;
  const int64_t py = std::min(s * a.p[1] / 256, s - kGlyphSize);
  const uint8_t* font = state.font.bitmap.data() + kFontHeaderBytes;
  for (int i = 0; i < kTextCapacity && a.text[i] != 0; ++i) {
    const int glyph = GlyphNumber(uint8_t(a.text[i]));
    if (glyph >= 0 && px <= s - kGlyphSize) DrawGlyph(font + kGlyphBytes * glyph, a.out, s, px, py);
    px += a.p[2];
  }
}

}  // namespace

void RegisterGeometryCommands(CommandRoutines& r) {
  r.byRow[kRowBox] = Box;
  r.byRow[kRowCircle] = Circle;
  r.byRow[kRowAddParticle] = AddParticle;
  r.byRow[kRowAddSprite] = AddSprite;
  r.byRow[kRowDrwTxt] = DrwTxt;
  // These start from a copy of previous; Box and Circle draw on out as it is.
  for (int row : {kRowAddParticle, kRowAddSprite, kRowDrwTxt}) r.overwritesOut[row] = true;
}

}  // namespace quob
