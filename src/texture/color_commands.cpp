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
    const uint32_t w = LoadPixel(a.prev + 4 * i);
    StorePixel(a.out + 4 * i, (w & kAlphaMask) | t.blue[w & 255] | t.green[(w >> 8) & 255] |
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

using U16x8 = uint16_t __attribute__((vector_size(16)));
using U8x8 = uint8_t __attribute__((vector_size(8)));

void ScaleColor(ProjectState&, const CommandArgs& a) {
  const int32_t factor[3] = {a.p[2], a.p[1], a.p[0]};  // blue, green, red
  auto fits16 = [](int32_t f) { return f >= 0 && f <= 257; };
  if (!fits16(factor[0]) || !fits16(factor[1]) || !fits16(factor[2])) {
    ChannelTables t;
    BuildTables(t, [&](int v, int ch) {
      return LowByte(std::min<int64_t>(255, int64_t(v) * factor[ch] / 128));
    });
    ApplyTables(a, t);
    return;
  }
  // Factors 0 .. 257 keep v x f within 16 bits, and for these non-negative products the
  // truncated quotient v x f / 128 is the shift by 7. Alpha is multiplied by 128 and shifted
  // back, which returns it unchanged. Two pixels per step.
  const U16x8 f = {uint16_t(factor[0]), uint16_t(factor[1]), uint16_t(factor[2]), 128,
                   uint16_t(factor[0]), uint16_t(factor[1]), uint16_t(factor[2]), 128};
  constexpr U16x8 kByteMax = {255, 255, 255, 255, 255, 255, 255, 255};
  const size_t bytes = PictureBytes(a.size);
  for (size_t i = 0; i < bytes; i += 8) {
    U8x8 v;
    std::memcpy(&v, a.prev + i, 8);
    U16x8 x = (__builtin_convertvector(v, U16x8) * f) >> 7;
    x = x > kByteMax ? kByteMax : x;
    const U8x8 r = __builtin_convertvector(x, U8x8);
    std::memcpy(a.out + i, &r, 8);
  }
}

// --- AdjustColor ------------------------------------------------------------------------------

// The colour wheel T[i]; indices outside 0 .. 255 (a hue from a file far outside the slider's
// range) have no entry and weigh 0.
double WheelWeight(int64_t i) {
  if (i < 42 || i > 255) return 0;
  if (i < 84) return double(6 * (i - 42));
  if (i < 168) return 252;
  if (i < 210) return double(252 - 6 * (i - 168));
  return 0;
}

using D2 = double __attribute__((vector_size(16)));
using U32x2 = uint32_t __attribute__((vector_size(8)));
using I32x2 = int32_t __attribute__((vector_size(8)));

struct Adjustment {
  double wA, wB, wC;
  double br, ct;

  // ((s / 252) x 0.5 + br) x ct / 256 limited to 0 .. 255, for a double or two at once.
  template <typename D>
  D Apply(D s) const {
    const D zero = D{} + 0.0;
    const D top = zero + 255.0;
    D v = (s * 0.003968253968253968 * 0.5 + br) * ct / 256;
    v = v < zero ? zero : v;
    return v > top ? top : v;
  }
};

void AdjustColor(ProjectState&, const CommandArgs& a) {
  const int64_t h = 255 - int64_t(a.p[0]);
  int64_t i2 = TruncToInt64(double(h) + 85.33333333333333);
  if (i2 > 255) i2 = i2 - 255;
  int64_t i3 = TruncToInt64(double(h) + 170.66666666666666);
  if (i3 > 255) i3 = i3 - 255;
  const Adjustment adj{WheelWeight(h), WheelWeight(i2), WheelWeight(i3),
                       double(2 * int64_t(a.p[1]) - 256), double(4 * int64_t(a.p[2]))};

  // Each weighted sum b wC + g wB + r wA is a sum of whole numbers below 2^18, exact in double
  // whatever the order; the rest is the same double arithmetic per lane, and the conversion
  // truncates a value already limited to 0 .. 255.
  const size_t n = size_t(PixelCount(a.size));
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    U32x2 w;
    std::memcpy(&w, a.prev + 4 * i, 8);
    const D2 b = __builtin_convertvector(I32x2(w & 255), D2);
    const D2 g = __builtin_convertvector(I32x2((w >> 8) & 255), D2);
    const D2 r = __builtin_convertvector(I32x2((w >> 16) & 255), D2);
    const I32x2 nr =
        __builtin_convertvector(adj.Apply(b * adj.wC + g * adj.wB + r * adj.wA), I32x2);
    const I32x2 ng =
        __builtin_convertvector(adj.Apply(r * adj.wC + b * adj.wB + g * adj.wA), I32x2);
    const I32x2 nb =
        __builtin_convertvector(adj.Apply(g * adj.wC + r * adj.wB + b * adj.wA), I32x2);
    const U32x2 o = (w & kAlphaMask) | U32x2(nb) | U32x2(ng) << 8 | U32x2(nr) << 16;
    std::memcpy(a.out + 4 * i, &o, 8);
  }
  for (; i < n; ++i) {
    const uint32_t w = LoadPixel(a.prev + 4 * i);
    const double b = w & 255, g = (w >> 8) & 255, r = (w >> 16) & 255;
    const uint32_t nr = uint32_t(adj.Apply(b * adj.wC + g * adj.wB + r * adj.wA));
    const uint32_t ng = uint32_t(adj.Apply(r * adj.wC + b * adj.wB + g * adj.wA));
    const uint32_t nb = uint32_t(adj.Apply(g * adj.wC + r * adj.wB + b * adj.wA));
    StorePixel(a.out + 4 * i, (w & kAlphaMask) | nb | ng << 8 | nr << 16);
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
}

}  // namespace quob
