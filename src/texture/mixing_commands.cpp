// Two-source mixing and the seam cross-fade: Mixer, CrossFade.

#include <algorithm>
#include <cstdint>

#include "texture/byte_vectors.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"

namespace quob {

namespace {

// ---- Mixer ---------------------------------------------------------------------------------

// One mix type on a byte a of source 1 and b of source 2, before the limit to 0..255.
int64_t MixBytes(int type, int64_t a, int64_t b, int64_t b1, int64_t b2) {
  // clang-format off
  switch (type) {
    case 0: return (a * b1) / 256 + (b * b2) / 256;
    case 1: return (a * b1) / 256 - (b * b2) / 256;
    case 2: return (b * b2) / 256 - (a * b1) / 256;
    case 3: return ((((4 * a * b1) / 256) * b) * b2) / 256;
    case 4: return a * b1 > b * b2 ? (2 * a * b1) / 256 : (2 * b * b2) / 256;
    default: return a * b1 < b * b2 ? (2 * a * b1) / 256 : (2 * b * b2) / 256;
  }
  // clang-format on
}

using vec::I16x8;
using vec::U16x8;
using U32x4 = uint32_t __attribute__((vector_size(16)));

// Brightnesses within 0..255, eight bytes per vector of 16-bit lanes. The lanes give the
// formula's bytes: a * b1 and b * b2 are at most 65025, exact in an unsigned 16-bit lane, and
// every division by 256 of a non-negative value is a shift: (4 t) / 256 = t >> 6 and
// (2 t) / 256 = t >> 7. Type 3's last product (up to 1016 * 65025) is formed in 32-bit lanes.
template <int type>
[[gnu::always_inline]] inline U16x8 MixLanes(U16x8 a, U16x8 b, U16x8 b1, U16x8 b2) {
  const U16x8 ta = a * b1, tb = b * b2;
  const U16x8 top = U16x8{} + 255;
  if constexpr (type == 0) {
    return vec::Min(U16x8((ta >> 8) + (tb >> 8)), top);
  } else if constexpr (type == 1 || type == 2) {
    const I16x8 d = type == 1 ? I16x8(ta >> 8) - I16x8(tb >> 8) : I16x8(tb >> 8) - I16x8(ta >> 8);
    return U16x8(vec::Max(d, I16x8{}));
  } else if constexpr (type == 3) {
    const U16x8 x = ta >> 6, zero = {};
    // Lanes 0..3 and 4..7 zero-extended to 32 bits.
    auto low = [&](U16x8 v) {
      return U32x4(__builtin_shuffle(v, zero, U16x8{0, 8, 1, 9, 2, 10, 3, 11}));
    };
    auto high = [&](U16x8 v) {
      return U32x4(__builtin_shuffle(v, zero, U16x8{4, 12, 5, 13, 6, 14, 7, 15}));
    };
    const U32x4 lo = vec::Min((low(x) * low(tb)) >> 8, U32x4{} + 255);
    const U32x4 hi = vec::Min((high(x) * high(tb)) >> 8, U32x4{} + 255);
    return __builtin_shuffle(U16x8(lo), U16x8(hi), U16x8{0, 2, 4, 6, 8, 10, 12, 14});
  } else if constexpr (type == 4) {
    return vec::Min(vec::Select(U16x8(ta > tb), ta >> 7, tb >> 7), top);
  } else {
    return vec::Min(vec::Select(U16x8(ta < tb), ta >> 7, tb >> 7), top);
  }
}

template <int type>
void MixInRange(const uint8_t* s1, const uint8_t* s2, uint8_t* out, int64_t bytes, int32_t b1,
                int32_t b2) {
  const U16x8 vb1 = U16x8{} + uint16_t(b1), vb2 = U16x8{} + uint16_t(b2);
  for (int64_t i = 0; i < bytes; i += 16) {
    const vec::Wide a = vec::Widen(vec::Load(s1 + i)), b = vec::Widen(vec::Load(s2 + i));
    const U16x8 lo = MixLanes<type>(U16x8(a.lo), U16x8(b.lo), vb1, vb2);
    const U16x8 hi = MixLanes<type>(U16x8(a.hi), U16x8(b.hi), vb1, vb2);
    vec::Store(out + i, vec::KeepAlpha(vec::Narrow(I16x8(lo), I16x8(hi)), vec::Load(out + i)));
  }
}

// Any brightness a file may hold: 64-bit arithmetic; type 3's last product can exceed even
// that, and then only its sign decides the limited result.
int32_t MixWide(int type, int64_t a, int64_t b, int64_t b1, int64_t b2) {
  int64_t v;
  if (type == 3) {
    const int64_t x = ((4 * a * b1) / 256) * b;
    int64_t y;
    if (__builtin_mul_overflow(x, b2, &y)) return (x < 0) == (b2 < 0) ? 255 : 0;
    v = y / 256;
  } else {
    v = MixBytes(type, a, b, b1, b2);
  }
  return int32_t(std::clamp<int64_t>(v, 0, 255));
}

void Mixer(ProjectState& state, const CommandArgs& a) {
  const int type = a.p[4];
  // The sources were clamped to stages of the program by the interpreter.
  if (type < 0 || type > 5 || !StageInRange(state, a.p[0]) || !StageInRange(state, a.p[1])) {
    CopyPrevious(a);  // no defined mix: out stays a copy of previous
    return;
  }
  // A source may be the output stage itself (a first step at stage 1); every byte is read
  // before the same byte is written, so that works in place.
  const uint8_t* s1 = StagePointer(state, a.p[0]);
  const uint8_t* s2 = StagePointer(state, a.p[1]);
  const int32_t b1 = a.p[2], b2 = a.p[3];
  const int64_t bytes = int64_t(PictureBytes(a.size));
  if (b1 >= 0 && b1 <= 255 && b2 >= 0 && b2 <= 255) {
    using MixRun = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int64_t, int32_t, int32_t);
    static constexpr MixRun kByType[6] = {MixInRange<0>, MixInRange<1>, MixInRange<2>,
                                          MixInRange<3>, MixInRange<4>, MixInRange<5>};
    kByType[type](s1, s2, a.out, bytes, b1, b2);
    return;
  }
  for (int64_t i = 0; i < bytes; i += 4) {
    for (int k = 0; k < 3; ++k) a.out[i + k] = uint8_t(MixWide(type, s1[i + k], s2[i + k], b1, b2));
  }
}

// ---- CrossFade -----------------------------------------------------------------------------

// For one i: (p * i) / Z and ((avg * (Z - i)) / Z) for every byte value, found without
// dividing: with v * i = q * Z + rem, the first is q and the second is v - ceil(v * i / Z).
struct FadeTables {
  uint8_t edge[256];
  uint8_t mean[256];
};

void BuildFadeTables(int64_t i, int64_t z, FadeTables& t) {
  int64_t q = 0, rem = 0;
  for (int v = 0; v < 256; ++v) {
    t.edge[v] = uint8_t(q);
    t.mean[v] = uint8_t(v - q - (rem != 0));
    rem += i;  // i < Z, so at most one carry per step
    if (rem >= z) rem -= z, ++q;
  }
}

// Blends the pixels p and q of one pair of positions, reading both before writing either.
inline void FadePair(uint8_t* p, uint8_t* q, const FadeTables& t) {
  for (int k = 0; k < 3; ++k) {
    const int pv = p[k], qv = q[k];
    const int m = t.mean[(pv + qv) / 2];
    p[k] = uint8_t(t.edge[pv] + m);
    q[k] = uint8_t(t.edge[qv] + m);
  }
}

void CrossFade(ProjectState& state, const CommandArgs& a) {
  CopyPrevious(a);
  const int s = a.size;
  const int64_t z = (int64_t(s) * a.p[0] / 256) / 2;
  const int direction = a.p[1];
  if (z <= 0 || (direction != 0 && direction != 1)) return;
  // Positions i >= S would lie outside the row (or column): the fade stops at the picture.
  const int count = int(std::min<int64_t>(z, s));
  auto* tables = reinterpret_cast<FadeTables*>(AuxMemory(state));
  for (int i = 0; i < count; ++i) BuildFadeTables(i, z, tables[i]);

  const int64_t rowBytes = int64_t(s) * 4;
  if (direction == 0) {
    for (int r = 0; r < s; ++r) {
      uint8_t* row = a.out + r * rowBytes;
      for (int i = 0; i < count; ++i) FadePair(row + i * 4, row + (s - 1 - i) * 4, tables[i]);
    }
  } else {
    for (int i = 0; i < count; ++i) {
      uint8_t* first = a.out + i * rowBytes;
      uint8_t* last = a.out + (s - 1 - i) * rowBytes;
      for (int c = 0; c < s; ++c) FadePair(first + c * 4, last + c * 4, tables[i]);
    }
  }
}

}  // namespace

void RegisterMixingCommands(CommandRoutines& r) {
  r.byRow[kRowMixer] = Mixer;
  r.byRow[kRowCrossFade] = CrossFade;
  // CrossFade starts from a copy of previous; Mixer keeps out's alpha.
  r.overwritesOut[kRowCrossFade] = true;
}

}  // namespace quob
