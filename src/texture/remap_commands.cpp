// Remapping: RotorZoom, Roll, Tiling, Mozaic.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "texture/bands.h"
#include "texture/byte_vectors.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"
#include "texture/rotor_zoom.h"

namespace quob {

namespace {

constexpr double kDegreesToRadians = 0.017444444444444446;  // 3.14 / 180, as the player has it
using U32x4 = uint32_t __attribute__((vector_size(16)));

}  // namespace

void RotorZoomPicture(const uint8_t* src, uint8_t* dst, int size, int x, int y, int rotation,
                      int zoom, int xDeform, int yDeform) {
  const int s = size;
  const int half = s / 2;
  const double a = rotation * 1.40625;
  const double theta = a * kDegreesToRadians;
  const double theta45 = (a - 45) * kDegreesToRadians;
  // Parameters from files may be anything, so the integer steps of the offsets are done on
  // doubles (std::trunc) rather than through int conversions that could overflow.
  const double u0 = std::trunc((std::trunc((255.0 - x) * s / 256) - half) * zoom / 64);
  const double v0 = std::trunc((std::trunc((255.0 - y) * s / 256) - half) * zoom / 64);
  const double p = std::sin(theta45) * zoom * s * 0.0109375;
  const double q = std::cos(theta45) * zoom * s * 0.0109375;
  const double cosT = std::cos(theta);
  const double sinT = std::sin(theta);
  double rowU = half + p + u0 * cosT - v0 * sinT;
  double rowV = half - q + v0 * cosT + u0 * sinT;
  const double dU = zoom * cosT / 64;
  const double dV = zoom * sinT / 64;
  const double limit = s;

  for (int r = 0; r < s; ++r) {
    uint8_t* o = dst + int64_t(r) * s * 4;
    double cu = rowU;
    double cv = rowV;
    for (int c = 0; c < s; ++c, o += 4) {
      const double u = xDeform * cu / 64;
      const double v = yDeform * cv / 64;
      uint32_t colour = 0;
      if (u >= 0 && u < limit && v >= 0 && v < limit) {
        colour = vec::Load<uint32_t>(src + (int64_t(int(v)) * s + int(u)) * 4);
      }
      StoreColour(o, colour);
      cu += dU;
      cv += dV;
    }
    rowU -= dV;
    rowV += dU;
  }
}

namespace {

void RotorZoom(ProjectState&, const CommandArgs& a) {
  RotorZoomPicture(a.prev, a.out, a.size, a.p[0], a.p[1], a.p[2], a.p[3], a.p[4], a.p[5]);
}

// Roll: out is a copy of previous, then every pixel's colour comes from previous at
// ((r + dy) mod S, (c + dx) mod S), written at (r, c) mirrored as `flip` says.
void RollPicture(const CommandArgs& a, int x, int y, int flip) {
  CopyPrevious(a);
  if (flip < 0 || flip > 3) return;
  const int s = a.size;
  const int64_t dx = Wrap((int64_t(x) + 1) * s / 256, s);
  const int64_t dy = Wrap(2 * (s - s / 2 - (int64_t(y) + 1) * s / 256), s);
  uint32_t row[kLargestTextureSize];  // the source row as it lands in out
  for (int r = 0; r < s; ++r) {
    const uint8_t* src = a.prev + Wrap(r + dy, s) * s * 4;
    const int64_t first = s - dx;  // pixels before the wrap
    std::memcpy(row, src + dx * 4, size_t(first) * 4);
    std::memcpy(row + first, src, size_t(dx) * 4);
    if (flip & 1) std::reverse(row, row + s);
    uint8_t* o = a.out + int64_t((flip & 2) ? s - 1 - r : r) * s * 4;
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    for (int b = 0; b < s * 4; b += 16) {
      vec::Store(o + b, vec::KeepAlpha(vec::Load(bytes + b), vec::Load(o + b)));
    }
  }
}

void Roll(ProjectState&, const CommandArgs& a) {
  RollPicture(a, a.p[0], a.p[1], a.p[2]);
}

// Tiling: rotated copies of the scrolled picture gathered in an accumulator. Every pixel of the
// accumulator gathers its own samples of the scrolled picture, angle after angle, so bands of
// rows each run through all the angles for their rows.
void Tiling(ProjectState& state, const CommandArgs& a) {
  RollPicture(a, a.p[0], a.p[1], 0);
  const int s = a.size;
  const int half = s / 2;
  uint8_t* acc = AuxMemory(state);

  const int mixtype = a.p[3];
  const bool adds = mixtype == 0 || mixtype == 1;  // other mix types add nothing
  const int64_t step = std::max<int64_t>(int64_t(a.p[2]) * 360 / 256, 15);
  ForEachBand(state, s, [&](int, int from, int to) {
    for (int64_t i = int64_t(from) * s; i < int64_t(to) * s; ++i)
      vec::Store(acc + i * 4, vec::Load<uint32_t>(a.out + i * 4) & ~kColourMask);
    double xCos[kLargestTextureSize], xSin[kLargestTextureSize];
    for (int64_t theta = 0; adds && theta < 360; theta += step) {
      const double phi = double(theta) * std::numbers::pi / 180;
      const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
      for (int c = 0; c < s; ++c) {
        xCos[c] = (c - half) * cosPhi;
        xSin[c] = (c - half) * sinPhi;
      }
      const double limit = s;
      for (int r = from; r < to; ++r) {
        const double ySin = (r - half) * sinPhi, yCos = (r - half) * cosPhi;
        uint8_t* accRow = acc + int64_t(r) * s * 4;
        auto sample = [&](int c) -> uint32_t {
          const double sx = xCos[c] - ySin + half;
          const double sy = xSin[c] + yCos + half;
          if (sx > 0 && sx < limit && sy > 0 && sy < limit) {
            return vec::Load<uint32_t>(
                a.out + (int64_t(static_cast<int>(sy)) * s + static_cast<int>(sx)) * 4);
          }
          return 0;
        };
        // Four pixels at a time: gather their samples, then add or take the larger bytes.
        for (int c = 0; c < s; c += 4) {
          const auto samples =
              vec::U8x16(U32x4{sample(c), sample(c + 1), sample(c + 2), sample(c + 3)});
          const vec::U8x16 sum = vec::Load(accRow + c * 4);
          vec::Store(accRow + c * 4, mixtype == 0 ? vec::AddSaturated(sum, samples)
                                                  : vec::KeepAlpha(vec::Max(sum, samples), sum));
        }
      }
    }
  });
  // Every band has read the scrolled picture to its end before it is replaced.
  std::memcpy(a.out, acc, PictureBytes(s));
}

// Mozaic: out(r, c) colour = previous((r * k) mod S, (c * k) mod S), k = order + 1.
void Mozaic(ProjectState&, const CommandArgs& a) {
  CopyPrevious(a);
  const int s = a.size;
  const int64_t k = int64_t(a.p[0]) + 1;
  int32_t column[kLargestTextureSize];
  for (int c = 0; c < s; ++c) column[c] = int32_t(Wrap(c * k, s));
  for (int r = 0; r < s; ++r) {
    const uint8_t* src = a.prev + Wrap(r * k, s) * s * 4;
    uint8_t* o = a.out + int64_t(r) * s * 4;
    for (int c = 0; c < s; c += 4) {
      StoreColours4(o + c * 4, vec::Load<uint32_t>(src + column[c] * 4),
                    vec::Load<uint32_t>(src + column[c + 1] * 4),
                    vec::Load<uint32_t>(src + column[c + 2] * 4),
                    vec::Load<uint32_t>(src + column[c + 3] * 4));
    }
  }
}

}  // namespace

void RegisterRemapCommands(CommandRoutines& r) {
  r.byRow[kRowRotorZoom] = RotorZoom;
  r.byRow[kRowRoll] = Roll;
  r.byRow[kRowTiling] = Tiling;
  r.byRow[kRowMozaic] = Mozaic;
  // These start from a copy of previous; RotorZoom keeps out's alpha.
  for (int row : {kRowRoll, kRowTiling, kRowMozaic}) r.overwritesOut[row] = true;
}

}  // namespace quob
