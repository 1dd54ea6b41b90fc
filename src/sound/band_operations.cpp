// Band operations over the source stage: the six-band Eq and Pluck, both built on BandRing.

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/hot_loop.h"
#include "sound/band_ring.h"
#include "sound/sound_math.h"
#include "sound/sound_operations.h"

namespace quob {

namespace {

constexpr int kEqWidest = 400;

// One band of the Eq: with a reset ring and fixed windows below the ring's size, S1 and S2 are
// the sums of the last N1 and N2 inputs, which the prefix sums give exactly (integers below
// 2^53 are exact as doubles); then out[i] = trunc(clamp(weight b / 65536 + out[i])) with
// b = Feed(x[i]) in 16 bits. `sums[kEqWidest + k]` is the sum of the first k inputs, with zeros
// in front.
QUOB_HOT_LOOP void AddEqBand(const double* sums, int length, int n1, int n2, double weight,
                             int16_t* out) {
  const double d1 = double(n1) + 1;
  const double d2 = double(n2) + 1;
  const double* upTo = sums + kEqWidest + 1;
  // Two passes over a block (band values, then the sums), each simple enough to run several
  // samples at once.
  constexpr int kBlock = 1024;
  int16_t band[kBlock];
  for (int start = 0; start < length; start += kBlock) {
    const int n = length - start < kBlock ? length - start : kBlock;
    const double* u = upTo + start;
    for (int j = 0; j < n; ++j) {
      band[j] = WrapSample(TruncateToInt32((u[j] - u[j - n1]) / d1 - (u[j] - u[j - n2]) / d2));
    }
    int16_t* o = out + start;
    for (int j = 0; j < n; ++j) o[j] = TruncSample(ClampLevel(weight * band[j] / 65536 + o[j]));
  }
}

}  // namespace

void RunEq(const SoundJob& job) {
  const int length = job.length;
  int64_t gainSum = 0;
  for (int k = 1; k <= 6; ++k) gainSum += job.p(k);
  const int64_t n = TruncateToInt32(391680.0 / double(gainSum));
  struct Band {
    int32_t n1, n2;
    int64_t gain, factor;
  };
  const Band bands[6] = {{5, 35, job.p(1), n},        {35, 70, job.p(2), n},
                         {70, 100, job.p(3), n},      {100, 150, job.p(4), n},
                         {150, 250, job.p(5), 2 * n}, {250, 400, job.p(6), 3 * n}};
  double* sums = job.Scratch(0);
  std::fill(sums, sums + kEqWidest + 1, 0.0);
  for (int i = 0; i < length; ++i) sums[kEqWidest + 1 + i] = sums[kEqWidest + i] + job.src[i];
  std::memset(job.out, 0, size_t(length) * sizeof(int16_t));
  for (const Band& band : bands) {
    AddEqBand(sums, length, band.n1, band.n2, double(band.gain) * double(band.factor), job.out);
  }
}

void RunPluck(const SoundJob& job) {
  const int length = job.length;
  const double f1 = job.p(1);
  const double f2 = job.p(2);
  const double width = job.p(3);
  auto ring = std::make_unique<BandRing>();
  ring->Reset();
  for (int i = 0; i < length; ++i) {
    const double t = double(i) / length;
    const double f = f2 * (1 - t) + f1 * t;
    ring->n1 = TruncateToInt32(f - width);
    ring->n2 = TruncateToInt32(f + width);
    const int16_t v = WrapSample(ring->Feed(job.src[i]));
    job.out[i] = v == -32768 ? int16_t{-32767} : v;
  }
}

}  // namespace quob
