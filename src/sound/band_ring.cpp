/*
 * Keeps two running sums over a ring that is written backwards, so the input from n calls ago lies
 * n places after the newest.
 */
#include "sound/band_ring.h"

#include "sound/sound_math.h"

namespace quob {

namespace {

int32_t EntryAfter(const BandRing& ring, int32_t n) {
  int64_t j = int64_t(ring.w) + n;
  if (j > BandRing::kSize - 1) j -= BandRing::kSize;
  return (j >= 0 && j < BandRing::kSize) ? ring.entries[size_t(j)] : 0;
}

}  // namespace

void BandRing::Reset() {
  entries.fill(0);
  w = 0;
  s1 = 0;
  s2 = 0;
}

int32_t BandRing::Feed(int32_t x) {
  if (--w < 0) w = kSize - 1;
  entries[size_t(w)] = x;
  // Changing n1 or n2 between calls does not rebuild the sums.
  s1 = s1 + x - EntryAfter(*this, n1);
  s2 = s2 + x - EntryAfter(*this, n2);
  return TruncateToInt32(double(s1) / (double(n1) + 1) - double(s2) / (double(n2) + 1));
}

}  // namespace quob
