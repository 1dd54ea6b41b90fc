// Coordinate distortions: SinDistort, Twirl, Lenz.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "texture/bands.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"

namespace quob {

namespace {

constexpr double kSinDistortStep = 3.14 / 5760;
// Radians per rotation step: 1.40625 degrees times 3.14/180, rounded in double. That is one unit
// in the last place above the double nearest 3.14/128, and the player uses this value.
constexpr double kTwirlStep = 0.024531250000000004;

// SinDistort: rows move sideways by shift(r) = trunc(sin(r Fy K) Ay); the source row of column
// c is trunc(sin(c Fx K) Ax + r). Both waves depend on one coordinate only and are tabled; the
// sum with r is still formed per pixel, as the formula has it.
void SinDistort(ProjectState&, const CommandArgs& a) {
  const int s = a.size;
  const int64_t ax = int64_t(s) * a.p[0] / 256, fx = int64_t(a.p[1]) * 256 / s;
  const int64_t ay = int64_t(s) * a.p[2] / 256, fy = int64_t(a.p[3]) * 256 / s;
  double columnWave[kLargestTextureSize];
  for (int c = 0; c < s; ++c)
    columnWave[c] = std::sin(double(c * fx) * kSinDistortStep) * double(ax);
  int64_t shift[kLargestTextureSize];
  for (int r = 0; r < s; ++r)
    shift[r] = int64_t(std::sin(double(r * fy) * kSinDistortStep) * double(ay));
  const int64_t mask = s - 1;
  for (int strip = 0; strip < s; strip += kStripColumns) {
    const int stripEnd = std::min(strip + kStripColumns, s);
    for (int r = 0; r < s; ++r) {
      uint8_t* o = a.out + int64_t(r) * s * 4;
      auto source = [&](int c) {
        const int64_t row = int64_t(columnWave[c] + r) & mask;  // modulo S (a power of two)
        return vec::Load<uint32_t>(a.prev + (row * s + ((c + shift[r]) & mask)) * 4);
      };
      for (int c = strip; c < stripEnd; c += 4) {
        StoreColours4(o + c * 4, source(c), source(c + 1), source(c + 2), source(c + 3));
      }
    }
  }
}

// The pixels of a disc of radius R around (cx, cy), as the bounding rows and columns that hold
// them (pixels outside this box are farther than R from the centre).
struct Disc {
  int64_t cx, cy, radius;
  int64_t rowFrom, rowTo, columnFrom, columnTo;  // half-open ranges inside the picture
  Disc(const CommandArgs& a, int64_t rad)
      : cx(int64_t(a.size) * a.p[0] / 256), cy(int64_t(a.size) * a.p[1] / 256), radius(rad) {
    const int64_t s = a.size;
    rowFrom = std::clamp<int64_t>(cy - radius, 0, s);
    rowTo = std::clamp<int64_t>(cy + radius + 1, 0, s);
    columnFrom = std::clamp<int64_t>(cx - radius, 0, s);
    columnTo = std::clamp<int64_t>(cx + radius + 1, 0, s);
  }
  // Calls f(row, column, dx, dy, d) for every pixel with d <= R in rows [from, to).
  template <typename F>
  void ForEachPixel(F f, int64_t from = 0, int64_t to = INT64_MAX) const {
    for (int64_t r = std::max(from, rowFrom); r < std::min(to, rowTo); ++r) {
      const double dy = double(r - cy);
      for (int64_t c = columnFrom; c < columnTo; ++c) {
        const double dx = double(c - cx);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d <= double(radius)) f(r, c, dx, dy, d);
      }
    }
  }
};

// Takes previous's colour at (trunc sy, trunc sx) when that lies inside the picture.
inline void Sample(const CommandArgs& a, int64_t r, int64_t c, double sx, double sy) {
  const double limit = a.size;
  if (sx >= 0 && sx < limit && sy >= 0 && sy < limit) {
    CopyColour(a.out + (r * a.size + c) * 4, a.prev + (int64_t(sy) * a.size + int64_t(sx)) * 4);
  }
}

void Twirl(ProjectState& state, const CommandArgs& a) {
  const Disc disc(a, int64_t(a.size) * a.p[4] / 256);
  const double radius = double(disc.radius);
  const double rotation = double(a.p[2]) - 128, force = double(a.p[3]) - 128;
  const double cx = double(disc.cx), cy = double(disc.cy);
  // Out starts as a copy of previous and each pixel of the disc takes one of previous's, so a
  // band of rows copies its own rows and then twirls their pixels.
  const size_t rowBytes = size_t(a.size) * 4;
  ForEachBand(state, a.size, [&](int, int from, int to) {
    std::memcpy(a.out + from * rowBytes, a.prev + from * rowBytes, (to - from) * rowBytes);
    disc.ForEachPixel(
        [&](int64_t r, int64_t c, double dx, double dy, double d) {
          const double theta =
              std::atan2(dy, dx) + (force * (radius - d) / radius + rotation) * kTwirlStep;
          Sample(a, r, c, std::cos(theta) * d + cx, std::sin(theta) * d + cy);
        },
        from, to);
  });
}

void Lenz(ProjectState&, const CommandArgs& a) {
  CopyPrevious(a);
  int64_t rad = int64_t(a.size) * a.p[3] / 256;
  if (rad == 0) rad = 1;
  const Disc disc(a, rad);
  const double radius = double(rad);
  const double f = double((4 * int64_t(a.p[2]) - 512) / 128);  // an integer quotient
  const double cx = double(disc.cx), cy = double(disc.cy);
  disc.ForEachPixel([&](int64_t r, int64_t c, double dx, double dy, double d) {
    const double m = (radius - d) * f / radius + 1;
    Sample(a, r, c, m * dx + cx, m * dy + cy);
  });
}

}  // namespace

void RegisterDistortionCommands(CommandRoutines& r) {
  r.byRow[kRowSinDistort] = SinDistort;
  r.byRow[kRowTwirl] = Twirl;
  r.byRow[kRowLenz] = Lenz;
  // Twirl and Lenz start from a copy of previous; SinDistort keeps out's alpha.
  for (int row : {kRowTwirl, kRowLenz}) r.overwritesOut[row] = true;
}

}  // namespace quob
