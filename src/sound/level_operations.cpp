// Level and shape of the source stage: Env, VRoll, Invert, Compress, Compress2.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "sound/sound_math.h"
#include "sound/sound_operations.h"

namespace quob {

namespace {

// The gain d + (1 - d) * shape * 4 falls as the sample gets louder. At p1 = 255 d is 1 and the
// input passes unchanged.
void Compress(const SoundJob& job, bool squared) {
  const double d = job.p(1) / 255.0;
  for (int i = 0; i < job.length; ++i) {
    const int x = job.src[i];
    const double e = (32768 - std::abs(x)) / 32678.0;
    const double shape = squared ? e * e : e;
    job.out[i] = TruncSample(x * (d + (1 - d) * shape * 4));
  }
}

}  // namespace

// Gains are in 64ths: 4 * 64 / 256 = 1 leaves the level alone. Samples outside p1 .. p3 percent
// keep the copied input, and when end <= start the loop does not run, so span is not used as a
// divisor.
void RunEnv(const SoundJob& job) {
  const int length = job.length;
  std::memcpy(job.out, job.src, size_t(length) * sizeof(int16_t));
  const int64_t start = (int64_t(job.p(1)) * length) / 100;
  const int64_t end = (int64_t(job.p(3)) * length) / 100;
  const int64_t from = std::max<int64_t>(start, 0);
  const int64_t to = std::min<int64_t>(end, length);
  const double span = double(end - start);
  const double gain1 = double(4 * int64_t(job.p(2)));
  const double gain2 = double(4 * int64_t(job.p(4)));
  for (int64_t i = from; i < to; ++i) {
    const double t = double(i - start) / span;
    job.out[i] = TruncSample(ClampLevel((gain1 * (1 - t) + gain2 * t) * job.out[i] / 256));
  }
}

// Values past the limit are mirrored back: p1 = 147 adds 10240, so 30000 becomes 40240 and folds
// to 25294.
void RunVRoll(const SoundJob& job) {
  const int64_t offset = (int64_t(job.p(1)) - 127) * 512;
  for (int i = 0; i < job.length; ++i) {
    int64_t x = offset + job.src[i];
    if (x > 32767) x = 32767 - (x - 32767);
    // Must follow the upper fold, which can itself land below -32767: 98303 folds to -32769 and
    // then to -32765.
    if (x < -32767) x = -32767 - (x + 32767);
    job.out[i] = WrapSample(x);
  }
}

void RunInvert(const SoundJob& job) {
  for (int i = 0; i < job.length; ++i) job.out[i] = WrapSample(-int64_t(job.src[i]));
}

void RunCompress(const SoundJob& job) {
  Compress(job, false);
}
void RunCompress2(const SoundJob& job) {
  Compress(job, true);
}

}  // namespace quob
