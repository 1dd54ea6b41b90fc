// Flood fill and the sprinklers: SolidFill, AddNoise, AddStars.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "texture/byte_vectors.h"
#include "texture/command_routines.h"
#include "texture/filter_support.h"

namespace quob {

namespace {

using U32x4 = uint32_t __attribute__((vector_size(16)));

// ---- SolidFill -----------------------------------------------------------------------------

// The filled region is the seed plus every pixel 4-connected to it through pixels whose
// brightness lies strictly within the range of the seed's, all painted the same colour; a
// pixel's brightness is tested before it is painted and painted pixels are never tested again.
// So the result does not depend on the order of the walk, and the walk here is a depth-first
// one whose pending list holds each pixel at most once (it is marked when it is queued): the
// visited map (S^2 bytes) and the list (S^2 indices) both live in the work area, so the fill
// allocates nothing and cannot outgrow its memory whatever the picture and the range.
void SolidFill(ProjectState& state, const CommandArgs& a) {
  CopyPrevious(a);
  const int s = a.size;
  const int64_t n = PixelCount(s);
  const int64_t sx = int64_t(s) * a.p[0] / 256, sy = int64_t(s) * a.p[1] / 256;
  // A seed outside the picture (positions from a file) has no brightness: nothing is filled.
  if (sx < 0 || sx >= s || sy < 0 || sy >= s) return;

  static_assert(PixelCount(kLargestTextureSize) * (1 + sizeof(uint32_t)) <= kAuxUsableBytes);
  uint8_t* visited = AuxMemory(state);
  auto* pending = reinterpret_cast<uint32_t*>(visited + n);
  std::memset(visited, 0, size_t(n));

  auto sum = [&](int64_t i) {
    const uint8_t* p = a.out + i * 4;
    return p[0] + p[1] + p[2];
  };
  const int64_t seed = sy * s + sx;
  const int64_t ref = sum(seed) / 3, range = a.p[5];
  bool accepted[766];  // by the sum of the colour bytes: ref - range < sum / 3 < ref + range
  for (int v = 0; v < 766; ++v) accepted[v] = ref - range < v / 3 && v / 3 < ref + range;
  const uint32_t paint =
      uint32_t(uint8_t(a.p[4])) | uint32_t(uint8_t(a.p[3])) << 8 | uint32_t(uint8_t(a.p[2])) << 16;

  const int rowShift = std::countr_zero(unsigned(s));  // S is a power of two
  int64_t top = 0;
  auto consider = [&](int64_t i) {
    if (visited[i] || !accepted[sum(i)]) return;
    visited[i] = 1;
    StoreColour(a.out + i * 4, paint);
    pending[top++] = uint32_t(i);
  };
  visited[seed] = 1;
  StoreColour(a.out + seed * 4, paint);
  pending[top++] = uint32_t(seed);
  while (top > 0) {
    const int64_t i = pending[--top];
    const int64_t c = i & (s - 1), r = i >> rowShift;
    if (c > 0) consider(i - 1);
    if (r > 0) consider(i - s);
    if (r + 1 < s) consider(i + s);
    if (c + 1 < s) consider(i + 1);
  }
}

// ---- AddNoise ------------------------------------------------------------------------------

// trunc(32768 sin(97 i) sin(47 i) sin(22 i)) mod 256 depends on nothing but the pixel index,
// so it is constant data shared by every state: one table for the largest picture, filled as
// far as the pictures met so far need it (three sines per entry make the whole table cost
// tens of milliseconds), in pieces shared out over the workers.
class NoiseTable {
 public:
  static constexpr int64_t kCount = PixelCount(kLargestTextureSize);

  // Entries 0 .. count - 1, filled when they were not yet.
  const uint8_t* Bytes(int64_t count, WorkerPool& workers) {
    if (built_.load(std::memory_order_acquire) >= count) return bytes_;
    std::lock_guard<std::mutex> lock(mutex_);
    const int64_t from = built_.load(std::memory_order_relaxed);
    if (from < count) {
      constexpr int64_t kPiece = 16384;
      const int pieces = int((count - from + kPiece - 1) / kPiece);
      workers.ParallelFor(pieces, [&](int k) {
        const int64_t end = std::min(count, from + (k + 1) * kPiece);
        for (int64_t i = from + k * kPiece; i < end; ++i) {
          const double v = 32768 * std::sin(97.0 * i) * std::sin(47.0 * i) * std::sin(22.0 * i);
          bytes_[i] = uint8_t(int32_t(v));  // the low byte of the two's-complement integer
        }
      });
      built_.store(count, std::memory_order_release);
    }
    return bytes_;
  }

 private:
  std::mutex mutex_;
  std::atomic<int64_t> built_{0};  // entries 0 .. built_ - 1 are filled
  uint8_t bytes_[kCount] = {};
};

const uint8_t* NoiseBytes(int64_t count, WorkerPool& workers) {
  static NoiseTable table;
  return table.Bytes(count, workers);
}

void AddNoise(ProjectState& state, const CommandArgs& a) {
  CopyPrevious(a);
  const int64_t n = PixelCount(a.size);
  const int64_t amp = a.p[0];
  const uint8_t* noise = NoiseBytes(n, *state.services.workers);
  if (amp >= 0 && amp <= 255) {
    // n = (noise * amp) / 255 lies within 0..255, so a saturating byte add is min(255, byte + n).
    uint32_t gray[256];
    for (int v = 0; v < 256; ++v) gray[v] = uint32_t(v * amp / 255) * 0x010101u;
    for (int64_t i = 0; i < n; i += 4) {
      const auto add = vec::U8x16(
          U32x4{gray[noise[i]], gray[noise[i + 1]], gray[noise[i + 2]], gray[noise[i + 3]]});
      uint8_t* px = a.out + i * 4;
      vec::Store(px, vec::AddSaturated(vec::Load(px), add));
    }
    return;
  }
  // An amplitude from a file beyond 0..255: the sums are limited to 0..255 at both ends.
  for (int64_t i = 0; i < n; ++i) {
    const int64_t add = noise[i] * amp / 255;
    uint8_t* px = a.out + i * 4;
    for (int k = 0; k < 3; ++k) px[k] = uint8_t(std::clamp<int64_t>(px[k] + add, 0, 255));
  }
}

// ---- AddStars ------------------------------------------------------------------------------

void AddStars(ProjectState&, const CommandArgs& a) {
  CopyPrevious(a);
  const int s = a.size;
  const uint8_t gray = uint8_t(a.p[1]);
  for (int32_t i = 0; i < a.p[0]; ++i) {
    // The low bytes lie within 0..255, so both positions are inside the picture.
    const int64_t c = int64_t(uint8_t(int32_t(32768 * std::sin(double(i))))) * s / 256;
    const int64_t r = int64_t(uint8_t(int32_t(32768 * std::cos(double(i))))) * s / 256;
    SetColour(a.out + (r * s + c) * 4, gray, gray, gray);
  }
}

}  // namespace

void RegisterFillCommands(CommandRoutines& r) {
  r.byRow[kRowSolidFill] = SolidFill;
  r.byRow[kRowAddNoise] = AddNoise;
  r.byRow[kRowAddStars] = AddStars;
  for (int row : {kRowSolidFill, kRowAddNoise, kRowAddStars}) r.overwritesOut[row] = true;
}

}  // namespace quob
