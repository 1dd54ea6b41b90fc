// Band operations over the source stage: the six-band Eq and Pluck, both built on BandRing.

#include <algorithm>
#include <cstring>
#include <memory>

#include "sound/band_ring.h"
#include "sound/sound_math.h"
#include "sound/sound_operations.h"

namespace quob {

void RunEq(const SoundJob& job) {
  const int length = job.length;
  int64_t gainSum = 0;
  for (int k = 1; k <= 6; ++k) gainSum += job.p(k);
  const int64_t n = TruncToInt(391680.0 / double(gainSum));
  struct Band {
    int32_t n1, n2;
    int64_t gain, factor;
  };
  const Band bands[6] = {{5, 35, job.p(1), n},        {35, 70, job.p(2), n},
                         {70, 100, job.p(3), n},      {100, 150, job.p(4), n},
                         {150, 250, job.p(5), 2 * n}, {250, 400, job.p(6), 3 * n}};
  std::memset(job.out, 0, size_t(length) * sizeof(int16_t));
  auto ring = std::make_unique<BandRing>();
  for (const Band& band : bands) {
    ring->Reset();
    ring->n1 = band.n1;
    ring->n2 = band.n2;
    const double weight = double(band.gain) * double(band.factor);
    for (int i = 0; i < length; ++i) {
      const int b = WrapSample(ring->Feed(job.src[i]));
      job.out[i] = TruncSample(ClampLevel(weight * b / 65536 + job.out[i]));
    }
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
    ring->n1 = TruncToInt(f - width);
    ring->n2 = TruncToInt(f + width);
    const int16_t v = WrapSample(ring->Feed(job.src[i]));
    job.out[i] = v == -32768 ? int16_t{-32767} : v;
  }
}

}  // namespace quob
