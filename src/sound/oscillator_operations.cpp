// Oscillators: Sinus, AbsSinus, the table oscillators Square, Triangle, Saw and SoftSaw, Noise.

#include <array>
#include <cmath>

#include "sound/sine_blocks.h"
#include "sound/sound_operations.h"

namespace quob {

namespace {

// trunc(sin(i p1 K + phase) p2 32767 / 256), the sine optionally taken as its magnitude.
void RunSine(const SoundJob& job, bool magnitude) {
  const double p1 = job.p(1);
  // p2 is the level in 256ths, so 256 would give a peak of 32767.
  const double p2 = job.p(2);
  // The phase in whole degrees, with pi as 3.14.
  const double phase = double((int64_t(job.p(3)) * 360) / 256) * 0.017444444444444446;
  SinesToSamples<1>(
      job.out, job.length,
      [=](int i, double* a, int stride) { a[0] = (double(i) * p1) * kSoundK + phase; },
      [=](int i, const double* s, int stride) {
        return (magnitude ? std::fabs(s[0]) : s[0]) * p2 * 32767 / 256;
      });
}

// Walks the table at a rate set by p1. p3 shifts the start in 256ths of the 65536 positions, so p3
// = 64 begins a quarter of the way in.
void RunTableOscillator(const SoundJob& job, const std::array<int32_t, kSoundTableSize>& table) {
  const double p1 = job.p(1);
  const int64_t p2 = job.p(2);
  const double start = double(int64_t(job.p(3)) * 256);
  for (int i = 0; i < job.length; ++i) {
    // The mask makes the walk wrap round at the table's end and keeps the index from being
    // negative.
    const int n = TruncateToInt32(start + (double(i) * p1) * kSoundD) & 0xFFFF;
    job.out[i] = WrapSample((table[size_t(n)] * p2) / 256);
  }
}

}  // namespace

void RunSinus(const SoundJob& job) {
  RunSine(job, false);
}
// Folding the negative half up makes the shape repeat twice per period of the sine.
void RunAbsSinus(const SoundJob& job) {
  RunSine(job, true);
}
void RunSquare(const SoundJob& job) {
  RunTableOscillator(job, job.store.tables.square);
}
void RunTriangle(const SoundJob& job) {
  RunTableOscillator(job, job.store.tables.triangle);
}
void RunSaw(const SoundJob& job) {
  RunTableOscillator(job, job.store.tables.saw);
}
void RunSoftSaw(const SoundJob& job) {
  RunTableOscillator(job, job.store.tables.softSaw);
}

// Reads stored noise with no start offset, so the same parameters and table give the same samples
// on every run.
void RunNoise(const SoundJob& job) {
  const double p1 = job.p(1);
  const int64_t p2 = job.p(2);
  const auto& noise = job.store.tables.noise;
  for (int i = 0; i < job.length; ++i) {
    const int n = TruncateToInt32((double(i) * p1) * kSoundD) & 0xFFFF;
    job.out[i] = WrapSample((noise[size_t(n)] * p2) / 256);
  }
}

}  // namespace quob
