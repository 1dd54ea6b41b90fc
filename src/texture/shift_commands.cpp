// Value-driven pixel shifts: PShift, RadialPShift, Map2dPShift, Map2dPShift2.

#include <algorithm>
#include <cstdint>

#include "texture/bands.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"

namespace quob {

namespace {

// The desaturation that ends PShift and RadialPShift: M = ((r + g + b) * (255 - sat) / 255) / 3
// and each byte becomes (byte * sat) / 255 + M, as tables over the byte values and their sums,
// held as words with each byte in its place. Only the low byte of each result is stored, so
// the tables hold their values modulo 256 and the words are added byte by byte. For a
// saturnation within 0..255 no byte can carry ((byte * sat) / 255 <= sat and M <= 255 - sat),
// so a plain add of the words is that bytewise add.
struct Desaturation {
  uint32_t scaled[3][256];  // (v * sat) / 255 in byte k of scaled[k][v]
  uint32_t mean[766];       // M in each colour byte
  bool carryFree;

  explicit Desaturation(int64_t saturation) : carryFree(saturation >= 0 && saturation <= 255) {
    for (int v = 0; v < 256; ++v) {
      const uint32_t b = uint8_t(v * saturation / 255);
      scaled[0][v] = b, scaled[1][v] = b << 8, scaled[2][v] = b << 16;
    }
    for (int sum = 0; sum < 766; ++sum)
      mean[sum] = uint8_t((sum * (255 - saturation) / 255) / 3) * 0x010101u;
  }
  // The colour word (blue in the low byte) for the fetched bytes.
  uint32_t Colour(int blue, int green, int red) const {
    const uint32_t x = scaled[0][blue] | scaled[1][green] | scaled[2][red];
    const uint32_t y = mean[red + green + blue];
    if (carryFree) return x + y;
    return ((x & 0x7F7F7Fu) + (y & 0x7F7F7Fu)) ^ ((x ^ y) & 0x808080u);
  }
};

// S * shift / 256 for the three shift parameters; the blue byte moves by "r-shift", green by
// "g-shift", red by "b-shift".
struct ChannelShifts {
  int64_t byChannel[3];
  ChannelShifts(const CommandArgs& a) {
    for (int k = 0; k < 3; ++k) byChannel[k] = int64_t(a.size) * a.p[k] / 256;
  }
};

void PShift(ProjectState&, const CommandArgs& a) {
  const int64_t n = PixelCount(a.size);
  const ChannelShifts shifts(a);
  const Desaturation mix(a.p[3]);
  int64_t offset[3][256];
  int64_t lowest = 0, highest = 0;
  for (int k = 0; k < 3; ++k)
    for (int v = 0; v < 256; ++v) {
      offset[k][v] = v * shifts.byChannel[k] / 64;
      lowest = std::min(lowest, offset[k][v]);
      highest = std::max(highest, offset[k][v]);
    }

  // Indices run on from previous into out (its pixel j - S^2, already produced); indices
  // beyond both pictures (shifts outside 0..255 from a file) read as zero.
  auto fetch = [&](int64_t j, int channel) -> int {
    if (j >= 0 && j < n) return a.prev[j * 4 + channel];
    if (j >= n && j < 2 * n) return a.out[(j - n) * 4 + channel];
    return 0;
  };
  auto checked = [&](int64_t i) {
    const uint8_t* own = a.prev + i * 4;
    StoreColour(a.out + i * 4,
                mix.Colour(fetch(i + offset[0][own[0]], 0), fetch(i + offset[1][own[1]], 1),
                           fetch(i + offset[2][own[2]], 2)));
  };
  // Where every fetch lands inside previous, it is read directly, four pixels at a time.
  auto direct = [&](int64_t i) {
    const uint8_t* own = a.prev + i * 4;
    return mix.Colour(a.prev[(i + offset[0][own[0]]) * 4 + 0],
                      a.prev[(i + offset[1][own[1]]) * 4 + 1],
                      a.prev[(i + offset[2][own[2]]) * 4 + 2]);
  };
  const int64_t directFrom = std::min(-lowest, n);
  const int64_t directTo = std::max(directFrom, n - highest);
  int64_t i = 0;
  for (; i < directFrom; ++i) checked(i);
  for (; i + 4 <= directTo; i += 4) {
    StoreColours4(a.out + i * 4, direct(i), direct(i + 1), direct(i + 2), direct(i + 3));
  }
  for (; i < n; ++i) checked(i);  // in order: these may read pixels finished just before
}

// ((p - half) * 65536) / k + half limited to 0 .. S - 1. k = 0 (only with negative shifts from
// a file) is taken as the limit of a tiny positive k: the far edge on the side of p.
inline int64_t PullTowardsCentre(int64_t p, int64_t half, int64_t k, int64_t last) {
  const int64_t num = (p - half) * 65536;
  if (k == 0) return num > 0 ? last : num < 0 ? 0 : half;
  return std::clamp(num / k + half, int64_t{0}, last);
}

void RadialPShift(ProjectState& state, const CommandArgs& a) {
  const int s = a.size;
  const int64_t half = s / 2, last = s - 1;
  const ChannelShifts shifts(a);
  const Desaturation mix(a.p[3]);
  // Every pixel reads previous only.
  ForEachBand(state, s, [&](int, int from, int to) {
    for (int r = from; r < to; ++r) {
      for (int c = 0; c < s; ++c) {
        const int64_t i = int64_t(r) * s + c;
        int fetched[3];
        for (int k = 0; k < 3; ++k) {
          const int64_t pull = a.prev[i * 4 + k] * shifts.byChannel[k] + 65536;
          const int64_t sx = PullTowardsCentre(c, half, pull, last);
          const int64_t sy = PullTowardsCentre(r, half, pull, last);
          fetched[k] = a.prev[(sy * s + sx) * 4 + k];
        }
        StoreColour(a.out + i * 4, mix.Colour(fetched[0], fetched[1], fetched[2]));
      }
    }
  });
}

constexpr uint32_t kPrefetchAhead = 32;  // pixels

// Displacement by the map stage: the source column is ((blue - S/2) * xAmp) / 128 + c + xOffset
// and the row ((green - S/2) * yAmp) / 128 + r + yOffset, both modulo S.
void DisplaceByMap(ProjectState& state, const CommandArgs& a, int64_t xAmp, int64_t xOffset,
                   int64_t yAmp, int64_t yOffset) {
  // The interpreter clamped the map reference to a stage of the program.
  if (!StageInRange(state, a.p[0])) return;
  const uint8_t* map = StagePointer(state, a.p[0]);
  const int s = a.size;
  // The displacements modulo S: only the position modulo S matters, whatever the values.
  uint32_t dx[256], dy[256];
  for (int v = 0; v < 256; ++v) {
    dx[v] = uint32_t(Wrap((v - s / 2) * xAmp / 128 + xOffset, s));
    dy[v] = uint32_t(Wrap((v - s / 2) * yAmp / 128 + yOffset, s));
  }
  const uint32_t mask = uint32_t(s) - 1;
  for (int r = 0; r < s; ++r) {
    // The map may be the output stage itself (a first step at stage 1): each pixel's map value
    // is read before that pixel is written.
    const uint8_t* m = map + int64_t(r) * s * 4;
    uint8_t* o = a.out + int64_t(r) * s * 4;
    auto at = [&](uint32_t c) {
      const uint32_t sc = (dx[m[c * 4]] + c) & mask, sr = (dy[m[c * 4 + 1]] + uint32_t(r)) & mask;
      return a.prev + (int64_t(sr) * s + sc) * 4;
    };
    for (uint32_t c = 0; c < uint32_t(s); c += 4) {
      // The sources jump between rows as the map says; asking for one a little ahead hides the
      // cache misses (it reads nothing).
      if (c + kPrefetchAhead < uint32_t(s)) __builtin_prefetch(at(c + kPrefetchAhead));
      StoreColours4(o + c * 4, vec::Load<uint32_t>(at(c)), vec::Load<uint32_t>(at(c + 1)),
                    vec::Load<uint32_t>(at(c + 2)), vec::Load<uint32_t>(at(c + 3)));
    }
  }
}

void Map2dPShift(ProjectState& state, const CommandArgs& a) {
  DisplaceByMap(state, a, a.p[1], 0, a.p[2], 0);
}

void Map2dPShift2(ProjectState& state, const CommandArgs& a) {
  DisplaceByMap(state, a, a.p[1], a.p[2], a.p[3], a.p[4]);
}

}  // namespace

void RegisterShiftCommands(CommandRoutines& r) {
  r.byRow[kRowPShift] = PShift;
  r.byRow[kRowRadialPShift] = RadialPShift;
  r.byRow[kRowMap2dPShift] = Map2dPShift;
  r.byRow[kRowMap2dPShift2] = Map2dPShift2;
}

}  // namespace quob
