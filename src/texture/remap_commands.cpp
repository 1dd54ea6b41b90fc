// Remapping: RotorZoom, Roll, Tiling, Mozaic.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "texture/command_routines.h"
#include "texture/filter_support.h"
#include "texture/rotor_zoom.h"

namespace quob {

namespace {

constexpr double kDegreesToRadians = 0.017444444444444446;  // 3.14 / 180, as the player has it
constexpr uint32_t kColourMask = 0x00FFFFFFu;               // the blue, green, red bytes of a word

inline uint32_t LoadWord(const uint8_t* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}
inline void StoreWord(uint8_t* p, uint32_t w) {
  std::memcpy(p, &w, 4);
}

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
        colour = LoadWord(src + (int64_t(int(v)) * s + int(u)) * 4) & kColourMask;
      }
      StoreWord(o, (LoadWord(o) & ~kColourMask) | colour);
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

}  // namespace

void RegisterRemapCommands(CommandRoutines& r) {
  r.byRow[kRowRotorZoom] = RotorZoom;
}

}  // namespace quob
