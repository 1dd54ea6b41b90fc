// The generators: Cells, Plasm, ChessField, Mandelbrot, Julia, List, Clouds, LGradient,
// RenderScene.
//
// They make a picture from their parameters alone and never write alpha: out keeps the alpha it
// holds. The player regenerates these pictures from the stored integers, so every formula is
// evaluated exactly as written: float where a value is single precision, long double where it
// is extended, double elsewhere, in the written order. Wherever a loop is arranged for speed,
// the comment says why each pixel still gets the same operations on the same operands.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "texture/bands.h"
#include "texture/colour_spans.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"
#include "texture/real_conversion.h"
#include "texture/stages.h"

namespace quob {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;  // the double nearest pi/180

void SetGray(uint8_t* px, uint8_t v) {
  vec::Store(px, (vec::Load<uint32_t>(px) & kAlphaMask) | GrayWord(v));
}

// --- Cells ------------------------------------------------------------------------------------

#if defined(__SSE2__)
// Columns c0 .. c1 of one row of a spot, two at a time, as far as pairs go; returns the first
// column left. Each lane computes the same doubles as the scalar loop; d fits 32 bits here (the
// caller checks), so cvttpd2dq truncates it exactly, and its low 16 bits are those of the
// 64-bit value. Pixels are gray (the picture starts white and only grays are written), so
// writing gray min(v, blue) changes exactly the pixels where v is below blue.
int64_t CellsSpanSse2(uint8_t* row, int64_t c0, int64_t c1, double y, double dx2, double cd) {
  const __m128d cy = _mm_set1_pd(y), dx = _mm_set1_pd(dx2), scale = _mm_set1_pd(cd);
  const __m128d step = _mm_set1_pd(2);
  __m128d col = _mm_setr_pd(double(c0), double(c0 + 1));
  const __m128i low16 = _mm_set1_epi32(0xFFFF), byte = _mm_set1_epi32(0xFF);
  const __m128i alpha = _mm_set1_epi32(int32_t(kAlphaMask));
  int64_t c = c0;
  for (; c + 1 <= c1; c += 2, col = _mm_add_pd(col, step)) {
    const __m128d dy = _mm_sub_pd(col, cy);
    const __m128d dist = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dy, dy), dx));
    const __m128i d = _mm_cvttpd_epi32(_mm_mul_pd(dist, scale));
    const __m128i v = _mm_and_si128(_mm_srli_epi32(_mm_and_si128(d, low16), 5), byte);
    uint8_t* p = row + 4 * c;
    const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i g = _mm_min_epi16(v, _mm_and_si128(old, byte));
    const __m128i gray = _mm_or_si128(_mm_or_si128(g, _mm_slli_epi32(g, 8)), _mm_slli_epi32(g, 16));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_or_si128(_mm_and_si128(old, alpha), gray));
  }
  return c;
}
#endif

void Cells(ProjectState& state, const CommandArgs& a) {
  const int s = a.size;
  const int64_t radius = int64_t(s) * a.p[1] / 256;
  const int64_t c = int64_t(a.p[2]) * 256 / s;
  const int64_t spots = a.p[3] / 8;
  const int64_t angleStep = int64_t(a.p[0]) + 1222;
  // The sine table t[k]; computed on demand since `spots` comes from the step and may be large.
  auto t = [&](int64_t k) {
    return double(radius) * std::sin(double(k * angleStep / 50) * kDegree);
  };

  FillColour(a.out, size_t(PixelCount(s)), kColourMask);
  const int64_t rad = c > 10 ? 8160 / c : s;
  const double rad2 = double(rad) * double(rad);
  const double cd = double(c);
  const double half = s / 2;
  const double m = s - 1;
  auto wrap = [m](double v) {
    if (v > m) v = v - m;
    if (v < 0) v = m + v;
    return v;
  };

  // A pixel takes the lowest gray any spot gives it, whatever the order of the spots, so bands
  // of rows can each run through all the spots. The centres are worked out once, in the work
  // area; the (rare) spot counts too large for it are drawn in one band.
  struct Centre {
    double x, y;  // row and column coordinates
  };
  const bool banded = spots > 0 && uint64_t(spots) <= kAuxUsableBytes / sizeof(Centre);
  Centre* centres = reinterpret_cast<Centre*>(AuxMemory(state));
  if (banded) {
    for (int64_t j = 0; j < spots; ++j) centres[j] = {wrap(half - t(j)), wrap(half - t(j + 4))};
  }
  auto drawSpot = [&](double x, double y, int64_t fromRow, int64_t toRow) {
    // Every distance of this spot is below |x| + |y| + 2 S + 2, so d fits 32 bits when this
    // bound times C does (always for values from the sliders).
    [[maybe_unused]] const bool fits32 =
        (std::fabs(x) + std::fabs(y) + 2.0 * s + 2) * std::fabs(cd) < 2e9;
    const int64_t rowEnd = std::min(toRow, ClampInt(TruncToInt64(x + double(rad)), 0, s));
    const int64_t rowStart = std::max(fromRow, ClampInt(TruncToInt64(x - double(rad)), 0, s));
    for (int64_t i = rowStart; i < rowEnd; ++i) {
      const double dx = (double(i) - x) + 1;
      const double dx2 = dx * dx;
      const int64_t h = TruncToInt64(std::sqrt(rad2 - dx2));
      const int64_t c0 = ClampInt(TruncToInt64(y - double(h)) + 1, 0, s);
      const int64_t c1 = std::min<int64_t>(s - 1, ClampInt(TruncToInt64(y + double(h)), 0, s));
      uint8_t* row = a.out + i * s * 4;
      int64_t col = c0;
#if defined(__SSE2__)
      if (fits32) col = CellsSpanSse2(row, c0, c1, y, dx2, cd);
#endif
      for (; col <= c1; ++col) {
        const double dy = double(col) - y;
        const int64_t d = TruncToInt64(std::sqrt(dy * dy + dx2) * cd);
        const uint8_t v = uint8_t(((d & 0xFFFF) >> 5) & 0xFF);
        uint8_t* px = row + col * 4;
        if (v < px[0]) SetGray(px, v);
      }
    }
  };
  if (!banded) {
    for (int64_t j = 0; j < spots; ++j) drawSpot(wrap(half - t(j)), wrap(half - t(j + 4)), 0, s);
    return;
  }
  ForEachBand(state, s, [&](int, int from, int to) {
    for (int64_t j = 0; j < spots; ++j) drawSpot(centres[j].x, centres[j].y, from, to);
  });
}

// --- Plasm ------------------------------------------------------------------------------------

void Plasm(ProjectState&, const CommandArgs& a) {
  const int s = a.size;
  const float fa = float(a.p[0] * 0.015625);
  const float fc = float(a.p[2] * 0.015625);
  const double w = 2 * kPi / s;
  // v = round(127 + 63.5 sin(row wave) + 63.5 sin(column wave)), summed left to right: the
  // first sum depends on the row only and the second term on the column only, so both are
  // computed once per row and per column; each pixel still adds the same two doubles and
  // rounds the sum to nearest, ties to even (the sum lies in 0.5 .. 253.5).
  alignas(16) double columnTerm[1024];
  for (int col = 0; col < s; ++col) {
    columnTerm[col] = 63.5 * std::sin(w * (double(fa) * double(s - col) + double(a.p[1])));
  }
  for (int r = 0; r < s; ++r) {
    const double rowTerm = 127 + 63.5 * std::sin(w * (double(fc) * double(s - r) + double(a.p[3])));
    uint8_t* px = a.out + size_t(r) * s * 4;
    int col = 0;
#if defined(__SSE2__)
    // cvtpd2dq rounds in the current rounding mode, to nearest with ties to even, as lrint.
    const __m128d row = _mm_set1_pd(rowTerm);
    const __m128i alpha = _mm_set1_epi32(int32_t(kAlphaMask));
    for (; col + 4 <= s; col += 4) {
      const __m128i v =
          _mm_unpacklo_epi64(_mm_cvtpd_epi32(_mm_add_pd(row, _mm_load_pd(columnTerm + col))),
                             _mm_cvtpd_epi32(_mm_add_pd(row, _mm_load_pd(columnTerm + col + 2))));
      const __m128i gray =
          _mm_or_si128(_mm_or_si128(v, _mm_slli_epi32(v, 8)), _mm_slli_epi32(v, 16));
      uint8_t* p = px + 4 * col;
      const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                       _mm_or_si128(_mm_and_si128(old, alpha), gray));
    }
#endif
    for (; col < s; ++col) SetGray(px + 4 * col, uint8_t(std::lrint(rowTerm + columnTerm[col])));
  }
}

// --- ChessField -------------------------------------------------------------------------------

void ChessField(ProjectState&, const CommandArgs& a) {
  const int s = a.size;
  const int64_t cw = ClampInt((int64_t(a.p[0]) + 1) * s / 256, 1, s);
  const int64_t ch = ClampInt((int64_t(a.p[1]) + 1) * s / 256, 1, s);
  // c / cw + r / ch is odd exactly when the parities of the two quotients differ: one row of
  // column colours, flipped on the rows whose quotient is odd.
  uint32_t columns[1024];
  for (int col = 0; col < s; ++col) columns[col] = (col / cw) % 2 ? kColourMask : 0;
  for (int r = 0; r < s; ++r) {
    FillColours(a.out + size_t(r) * s * 4, columns, size_t(s), (r / ch) % 2 ? kColourMask : 0);
  }
}

// --- Mandelbrot -------------------------------------------------------------------------------

// Parameter scaling of the fractal: value x 10 x 0.000125.
double FractalScale(int32_t v) {
  return double(int64_t(v) * 10) * 0.000125;
}

// One pixel's iteration: zx in single precision, zy in extended precision.
struct MandelbrotOrbit {
  float zx;
  long double zy;
  float cr;
  int n;
  int col;

  void Start(float c, double ci, int column) {
    zx = cr = c;
    zy = ci;
    n = 0;
    col = column;
  }
  // One step; true with the escape count in *result when the pixel is finished.
  bool Step(double ci, uint8_t* result) {
    const long double zx2 = static_cast<long double>(zx) * zx;
    if (zx2 + zy * zy > 16) {
      *result = uint8_t(n);
      return true;
    }
    const long double nextZy = 2.0L * zx * zy + ci;
    zx = float(zx2 - zy * zy + cr);
    zy = nextZy;
    if (++n < 256) return false;
    *result = 255;
    return true;
  }
};

void Mandelbrot(ProjectState& state, const CommandArgs& a) {
  const int s = a.size;
  const float x0 = float(FractalScale(a.p[0]) - 0.777);
  const double y0 = FractalScale(a.p[2]) - 0.777;
  const float sx = float(FractalScale(a.p[1]) / s);
  const float sy = float(FractalScale(a.p[3]) / s);
  // cr starts at x0 in every row and grows by sx per column in single precision: the same
  // sequence for every row, computed once. ci starts at y0 and grows by sy per row; its
  // sequence too is computed once, so that a band of rows starts from the row's own value.
  float cr[kLargestTextureSize];
  cr[0] = x0;
  for (int col = 1; col < s; ++col) cr[col] = cr[col - 1] + sx;
  double ciOfRow[kLargestTextureSize];
  ciOfRow[0] = y0;
  for (int r = 1; r < s; ++r) ciOfRow[r] = ciOfRow[r - 1] + double(sy);
  // Four pixels of a row iterate side by side, so that the processor overlaps their long chains
  // of dependent x87 operations; each pixel's own steps are unchanged. A finished lane takes
  // the next column of the row.
  constexpr int kLanes = 4;
  ForEachBand(state, s, [&](int, int from, int to) {
    for (int r = from; r < to; ++r) {
      const double ci = ciOfRow[r];
      uint8_t* row = a.out + size_t(r) * s * 4;
      MandelbrotOrbit lane[kLanes];
      bool live[kLanes];
      int next = 0, active = 0;
      for (int l = 0; l < kLanes; ++l) {
        live[l] = next < s;
        if (live[l]) lane[l].Start(cr[next], ci, next), ++next, ++active;
      }
      while (active > 0) {
        for (int l = 0; l < kLanes; ++l) {
          uint8_t n;
          if (!live[l] || !lane[l].Step(ci, &n)) continue;
          SetGray(row + 4 * lane[l].col, n);
          if (next < s) {
            lane[l].Start(cr[next], ci, next);
            ++next;
          } else {
            live[l] = false;
            --active;
          }
        }
      }
    }
  });
}

// --- Julia ------------------------------------------------------------------------------------

constexpr double kOneOver120 = double(1.0f / 120);  // 0.008333333767950535

// Gray of a Julia pixel from the count left when its orbit escaped.
uint8_t JuliaGray(double count) {
  const int64_t v = TruncToInt64(count * kOneOver120 * 255);
  return uint8_t(ClampInt(255 - v, 0, 255));
}

// The count left for the pixel starting at (x, y).
double JuliaCount(float x, float y, float cx, float cy) {
  double count = 120.0;
  double m = 1;
  while (m < 4) {
    const double x2 = double(x) * x;
    const double y2 = double(y) * y;
    m = x2 + y2;
    const float nx = float(x2 - y2 + cx);
    const float ny = float(2.0 * x * y + cy);
    x = nx;
    y = ny;
    count = count - 1;
    if (count <= 0) break;
  }
  return count;
}

#if defined(__SSE2__)
// Eight pixels of a row at once, two per vector: every lane does the scalar loop's double
// operations, the float roundings are cvtpd2ps (to nearest, as a float conversion), and a lane
// stops changing once its own loop would have ended (m >= 4 or count <= 0).
void JuliaEight(const float* xs, float y0, float cxf, float cyf, double* counts) {
  constexpr int kVectors = 4;
  const __m128d four = _mm_set1_pd(4), zero = _mm_setzero_pd(), one = _mm_set1_pd(1);
  const __m128d two = _mm_set1_pd(2), cx = _mm_set1_pd(cxf), cy = _mm_set1_pd(cyf);
  auto single = [](__m128d v) { return _mm_cvtps_pd(_mm_cvtpd_ps(v)); };
  auto select = [](__m128d mask, __m128d yes, __m128d no) {
    return _mm_or_pd(_mm_and_pd(mask, yes), _mm_andnot_pd(mask, no));
  };
  __m128d x[kVectors], y[kVectors], count[kVectors], live[kVectors];
  for (int k = 0; k < kVectors; ++k) {
    x[k] = _mm_cvtps_pd(
        _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(xs + 2 * k))));
    y[k] = _mm_set1_pd(y0);
    count[k] = _mm_set1_pd(120);
    live[k] = _mm_cmpeq_pd(zero, zero);
  }
  for (int step = 0; step < 120; ++step) {
    __m128d any = zero;
    for (int k = 0; k < kVectors; ++k) {
      const __m128d x2 = _mm_mul_pd(x[k], x[k]), y2 = _mm_mul_pd(y[k], y[k]);
      const __m128d m = _mm_add_pd(x2, y2);
      const __m128d nx = single(_mm_add_pd(_mm_sub_pd(x2, y2), cx));
      const __m128d ny = single(_mm_add_pd(_mm_mul_pd(_mm_mul_pd(two, x[k]), y[k]), cy));
      const __m128d nc = _mm_sub_pd(count[k], one);
      x[k] = select(live[k], nx, x[k]);
      y[k] = select(live[k], ny, y[k]);
      count[k] = select(live[k], nc, count[k]);
      live[k] = _mm_and_pd(live[k], _mm_and_pd(_mm_cmplt_pd(m, four), _mm_cmpgt_pd(nc, zero)));
      any = _mm_or_pd(any, live[k]);
    }
    if (_mm_movemask_pd(any) == 0) break;
  }
  for (int k = 0; k < kVectors; ++k) _mm_storeu_pd(counts + 2 * k, count[k]);
}
#endif

void Julia(ProjectState& state, const CommandArgs& a) {
  const int s = a.size;
  const float cx = float(-double(a.p[0]) / 400);
  const float cy = float(-double(a.p[1]) / 400);
  float xs[kLargestTextureSize];  // x = c / S
  for (int col = 0; col < s; ++col) xs[col] = float(col) / float(s);
  ForEachBand(state, s, [&](int, int from, int to) {
    for (int r = from; r < to; ++r) {
      uint8_t* px = a.out + size_t(r) * s * 4;
      const float y = float(r) / float(s);
      int col = 0;
#if defined(__SSE2__)
      for (; col + 8 <= s; col += 8) {
        double counts[8];
        JuliaEight(xs + col, y, cx, cy, counts);
        for (int i = 0; i < 8; ++i) SetGray(px + 4 * (col + i), JuliaGray(counts[i]));
      }
#endif
      for (; col < s; ++col) SetGray(px + 4 * col, JuliaGray(JuliaCount(xs[col], y, cx, cy)));
    }
  });
}

// --- List -------------------------------------------------------------------------------------

struct AffineMap {
  double a, b, c, d, e;
};

void List(ProjectState& state, const CommandArgs& a) {
  const int s = a.size;
  CopyAlphaOnly(a.prev, a.out, size_t(PixelCount(s)));
  CrtRandom& random = state.textures.random;
  random.Seed(0);
  const double k1 = double(113 * s / 256), k2 = double(24 * s / 256);
  const double k3 = double(27 * s / 256), k4 = double(18 * s / 256);

  AffineMap stem{0, 0, 0, 0.16, 0};
  AffineMap main{0.85, 0.04, -0.04, 0.85, 1.6};
  AffineMap left{0.2, -0.26, 0.23, 0.22, 1.6};
  AffineMap right{-0.15, 0.28, 0.26, 0.24, 0.44};
  auto param = [&](int k) { return (double(a.p[k + 1]) - 128) / 128; };  // P1 .. P5
  const double p1 = param(1), p2 = param(2), p3 = param(3), p4 = param(4), p5 = param(5);
  switch (a.p[0]) {
    case 0:
      main = {p1, p2, p3, p4, (double(a.p[6]) - 128) / 64};
      break;
    case 1:
      left = {p1, p2, p3, p4, p5};
      right = {-p1, -p2, p3, p4, -p5};
      break;
    case 2:
      stem = {p1, p2, p3, p4, p5};
      break;
    default:
      break;
  }

  const int64_t steps = int64_t(a.p[1]) * 1000 - 1;
  double u = 0, v = 0;
  for (int64_t i = 0; i < steps; ++i) {
    const double q = random.Next() / 32768.0;
    const AffineMap& f = q <= 0.1 ? stem : q <= 0.86 ? main : q <= 0.93 ? left : right;
    const double nu = f.a * u + f.b * v;
    const double nv = f.c * u + f.d * v + f.e;
    u = nu;
    v = nv;
    const int64_t col = TruncToInt64(k3 * u + k1);
    const int64_t row = TruncToInt64(k4 * v + k2);
    if (col > 0 && col < s && row > 0 && row < s) {
      uint8_t* px = a.out + (row * s + col) * 4;
      px[0] = px[1] = px[2] = 255;
    }
  }
}

// --- Clouds -----------------------------------------------------------------------------------

// Where one octave samples the noise table along one axis: the integer part of the coordinate
// and its fraction in units of 2^-23.
struct NoiseTap {
  int64_t cell;
  uint32_t frac;
};

constexpr uint32_t kFracOne = uint32_t{1} << 23;

// Coordinate of pixel index i of one axis for octave f: (i - half) / div + half + f, rounded to
// single precision. The result is at least 1 (the first term is at least -half, div being at
// least 1), so its spacing is at least 2^-23 and its fraction X - trunc X is an exact multiple
// of 2^-23 below 1.
NoiseTap TapAt(int i, int half, double div, double f) {
  const float x = float(double(i - half) / div + half + f);
  const int64_t cell = TruncToInt64(x);
  // x - trunc x is exact in float; from 2^24 on every float is a whole number.
  const uint32_t frac = x < 16777216.0f ? uint32_t(double(x - float(cell)) * kFracOne) : 0;
  return {cell, frac};
}

// n0 (1 - fx) + n1 fx truncated, with fx = frac / 2^23. In double precision both products and
// their sum are exact (8-bit by 23-bit operands, a common unit of 2^-23), so the truncated
// value equals this integer division of the same exact sum.
inline uint32_t Blend(uint32_t n0, uint32_t n1, uint32_t frac) {
  return (n0 * (kFracOne - frac) + n1 * frac) >> 23;
}

// Fills table[0 .. count) with (rand() + 47) mod 256 for successive rand() calls, leaving the
// generator in the state that many calls leave. The generator is the linear congruence
// x' = a x + c (mod 2^32), with a and c read off the generator itself; four interleaved streams
// step it four places at a time with a^4 and c (a^3 + a^2 + a + 1), which yields the same
// states in the same order without one long chain of dependent multiplications.
void FillNoiseTable(CrtRandom& random, uint8_t* table, int64_t count) {
  CrtRandom probe;
  probe.Seed(0);
  probe.Next();
  const uint32_t c = probe.state();
  probe.Seed(1);
  probe.Next();
  const uint32_t m = probe.state() - c;
  const uint32_t m4 = m * m * m * m;
  const uint32_t c4 = c * (m * m * m + m * m + m + 1);
  auto value = [](uint32_t state) { return uint8_t((((state >> 16) & 0x7FFF) + 47) % 256); };
  uint32_t x[4];  // the states after calls i + 1 .. i + 4
  x[0] = m * random.state() + c;
  for (int k = 1; k < 4; ++k) x[k] = m * x[k - 1] + c;
  int64_t i = 0;
  uint32_t last = random.state();  // the state after call i
  for (; i + 4 <= count; i += 4) {
    last = x[3];
    for (int k = 0; k < 4; ++k) {
      table[i + k] = value(x[k]);
      x[k] = m4 * x[k] + c4;
    }
  }
  random.Seed(last);
  for (; i < count; ++i) table[i] = uint8_t((random.Next() + 47) % 256);
}

void Clouds(ProjectState& state, const CommandArgs& a) {
  const int s = a.size;
  const size_t pixels = size_t(PixelCount(s));
  CopyAlphaOnly(a.prev, a.out, pixels);
  const int64_t sc = 2 * int64_t(a.p[0]) + 16;
  CrtRandom& random = state.textures.random;
  random.Seed(a.p[1] == 1 ? 255u : uint32_t(a.p[1]));

  uint8_t* noise = AuxMemory(state);
  const int64_t tableSize = (int64_t(s) + 256) * (int64_t(s) + 256);
  FillNoiseTable(random, noise, tableSize);

  const double layers = a.p[2];
  if (layers <= 1) return;  // every pixel gray 0, which the colour bytes already are

  // The octaves f = 1, 2, 4, ... while f < L. Each pixel's coordinates depend on its column
  // (X) or its row (Y) and the octave only, so the taps are computed once per column and per
  // row; (g (f + 2)) / L depends on g (0 .. 255) and the octave only, so it is tabulated. The
  // pixel then adds the same doubles in the same order as the written formula.
  struct Octave {
    double term[256];
  };
  constexpr int kMaxOctaves = 32;  // f doubles from 1 while below L <= 2^31
  Octave* octaves = reinterpret_cast<Octave*>(noise + tableSize + (-tableSize & 7));
  NoiseTap* taps = reinterpret_cast<NoiseTap*>(octaves + kMaxOctaves);  // [octave][axis i]
  int count = 0;
  bool inTable = true;
  const int half = s / 2;
  for (double f = 1; f < layers; f = 2 * f, ++count) {  // L > 1 here, so f = 1 always runs
    const double div = std::max(1.0, f * double(sc) / layers);
    for (int g = 0; g < 256; ++g) octaves[count].term[g] = g * (f + 2) / layers;
    NoiseTap* t = taps + size_t(count) * s;
    int64_t maxCell = 0;
    for (int i = 0; i < s; ++i) {
      t[i] = TapAt(i, half, div, f);
      maxCell = std::max(maxCell, t[i].cell);
    }
    // The highest index read is (maxCell + 1) S + maxCell + 1. Octaves of more than 256 layers
    // reach past the table, which holds nothing there; such reads give 0.
    if (maxCell >= tableSize || (maxCell + 1) * s + maxCell + 1 >= tableSize) inTable = false;
  }

  auto noiseAt = [&](int64_t cellY, int64_t cellX) -> uint32_t {
    if (inTable) return noise[cellY * s + cellX];
    if (cellX >= tableSize || cellY >= tableSize) return 0;
    const int64_t index = cellY * s + cellX;
    return index < tableSize ? noise[index] : 0;
  };

  // The picture is made row by row, each row's sums octave by octave (the order in which every
  // pixel adds its terms). Within an octave a row reads two rows of the table, each blended
  // along X the same way for every picture row that reads it, and consecutive picture rows
  // mostly read the same or the next table rows: the two blended rows are kept per octave.
  // Bands of rows each keep their own sums and blended rows; a band's first row blends its
  // table rows afresh, which gives the bytes any other row would have kept.
  struct BandScratch {
    double* sums;
    uint8_t* blended;  // [octave][2][S]
  };
  uint8_t* scratchFrom = reinterpret_cast<uint8_t*>(taps + size_t(count) * s);
  const size_t scratchBytes = size_t(s) * sizeof(double) + size_t(count) * 2 * s;
  static_assert(PixelCount(kLargestTextureSize + 256) + 8 + kMaxOctaves * sizeof(Octave) +
                    kMaxOctaves * kLargestTextureSize * sizeof(NoiseTap) +
                    kMaxBands * kLargestTextureSize * (sizeof(double) + 2 * kMaxOctaves) <=
                kAuxUsableBytes);
  auto scratchOf = [&](int band) {
    uint8_t* at = scratchFrom + size_t(band) * scratchBytes;
    return BandScratch{reinterpret_cast<double*>(at), at + size_t(s) * sizeof(double)};
  };
  ForEachBand(state, s, [&](int band, int from, int to) {
    const BandScratch scratch = scratchOf(band);
    double* sums = scratch.sums;
    uint8_t* blended = scratch.blended;
    int64_t blendedCell[kMaxOctaves];
    int topIndex[kMaxOctaves];
    auto blendRow = [&](int o, int64_t cellY, uint8_t* dst) {
      const NoiseTap* tx = taps + size_t(o) * s;
      for (int col = 0; col < s; ++col) {
        dst[col] = uint8_t(
            Blend(noiseAt(cellY, tx[col].cell), noiseAt(cellY, tx[col].cell + 1), tx[col].frac));
      }
    };
    for (int o = 0; o < count; ++o) blendedCell[o] = -2, topIndex[o] = 0;
    for (int r = from; r < to; ++r) {
      for (int col = 0; col < s; ++col) sums[col] = 0;
      for (int o = 0; o < count; ++o) {
        const NoiseTap ty = taps[size_t(o) * s + r];
        uint8_t* rows = blended + size_t(o) * 2 * s;
        if (ty.cell == blendedCell[o] + 1) {
          topIndex[o] ^= 1;  // the old bottom row is the new top row
          blendRow(o, ty.cell + 1, rows + (topIndex[o] ^ 1) * s);
        } else if (ty.cell != blendedCell[o]) {
          blendRow(o, ty.cell, rows + topIndex[o] * s);
          blendRow(o, ty.cell + 1, rows + (topIndex[o] ^ 1) * s);
        }
        blendedCell[o] = ty.cell;
        const uint8_t* top = rows + topIndex[o] * s;
        const uint8_t* bottom = rows + (topIndex[o] ^ 1) * s;
        const double* term = octaves[o].term;
        for (int col = 0; col < s; ++col)
          sums[col] = sums[col] + term[Blend(top[col], bottom[col], ty.frac)];
      }
      uint8_t* px = a.out + size_t(r) * s * 4;
      for (int col = 0; col < s; ++col)
        SetGray(px + 4 * col, uint8_t(std::min<int64_t>(255, TruncToInt64(sums[col]))));
    }
  });
}

// --- LGradient --------------------------------------------------------------------------------

void LGradient(ProjectState&, const CommandArgs& a) {
  const int s = a.size;
  for (int r = 0; r < s; ++r) {
    const double t = double(r) / s;
    auto blend = [t](int32_t c1, int32_t c2) {
      return LowByte(TruncToInt64(c2 * (1 - t) + c1 * t));
    };
    const uint32_t colour =
        ColourWord(blend(a.p[2], a.p[5]), blend(a.p[1], a.p[4]), blend(a.p[0], a.p[3]));
    FillColour(a.out + size_t(r) * s * 4, size_t(s), colour);
  }
}

// --- RenderScene ------------------------------------------------------------------------------

void RenderScene(ProjectState& state, const CommandArgs& a) {
  const int sceneId = a.p[0];
  const int camId = a.p[1];
  // Only the scenes of the store are drawn (ids 64 .. 127 are refused like 128 and above). A
  // capture asked for while a capture frame is being drawn (a "calc texture" object whose
  // program renders a scene) would start the frame again from inside itself; it is refused.
  if (sceneId < 0 || sceneId >= kSceneCapacity || state.flags.captureActive) return;

  const uint8_t savedScene = state.scenes.currentScene;
  const CameraSlot savedCamera = state.cameras.current;
  const int32_t savedSlot = state.cameras.currentSlot;
  state.render.captureTexture = state.textures.currentTexture;
  state.scenes.currentScene = uint8_t(sceneId);
  // A camera number outside the store keeps the current camera.
  if (camId >= 0 && camId < kStoredCameras) {
    state.cameras.current = state.cameras.stored[camId];
    state.cameras.currentSlot = camId;
  }
  state.flags.captureActive = 1;
  const int32_t savedPresentation = state.render.presentationMode;
  state.render.presentationMode = 1;
  state.services.frontend->Redraw();
  state.render.presentationMode = savedPresentation;

  // The capture holds S x S pixels, already turned to bottom-up rows; a buffer too small for
  // the size has not received one.
  const size_t pixels = size_t(PixelCount(a.size));
  if (state.buffers.captureBuffer.size() >= pixels * 4) {
    CopyColourBytes(state.buffers.captureBuffer.data(), a.out, pixels);
  }

  state.cameras.current = savedCamera;
  state.scenes.currentScene = savedScene;
  state.cameras.currentSlot = savedSlot;
  state.flags.captureActive = 0;
}

}  // namespace

void RegisterGeneratorCommands(CommandRoutines& r) {
  r.byRow[kRowCells] = Cells;
  r.byRow[kRowPlasm] = Plasm;
  r.byRow[kRowChessField] = ChessField;
  r.byRow[kRowMandelbrot] = Mandelbrot;
  r.byRow[kRowJulia] = Julia;
  r.byRow[kRowList] = List;
  r.byRow[kRowClouds] = Clouds;
  r.byRow[kRowLGradient] = LGradient;
  r.byRow[kRowRenderScene] = RenderScene;
  // These two write previous's alpha and zero colour bytes everywhere before drawing; the
  // others keep out's alpha.
  for (int row : {kRowList, kRowClouds}) r.overwritesOut[row] = true;
}

}  // namespace quob
