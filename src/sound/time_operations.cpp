// Time and position: Reverse, Resample, Shift, Roll, Flanger, Vibrato, Reverb. Every read
// outside the source stage gives silence.

#include <algorithm>
#include <cstring>

#include "sound/sine_blocks.h"
#include "sound/sound_operations.h"

namespace quob {

namespace {

// Flanger and Vibrato sweep with sin(p1 (i / L) 0.09817246875), slightly below pi/32.
constexpr double kSweep = 0.09817246875;

// The shift of Shift and Roll in samples: ((p1 - 50) L div 100) 2.
int64_t ShiftOffset(const SoundJob& job) {
  return ((int64_t(job.p(1)) - 50) * job.length / 100) * 2;
}

// SRC at a real position: SRC[0] at or beyond the end, silence before the start.
int16_t SourceAtPosition(const SoundJob& job, double position) {
  if (position >= job.length) return job.src[0];
  return SampleAt(job.src, TruncateToInt32(position), job.length);
}

}  // namespace

void RunReverse(const SoundJob& job) {
  const int last = job.length - 1;
  for (int i = 0; i < job.length; ++i) job.out[i] = job.src[last - i];
}

void RunResample(const SoundJob& job) {
  const double rate = job.p(1);
  for (int i = 0; i < job.length; ++i) {
    const double f = rate * (i / 44100.0) * 100;
    job.out[i] = f >= job.length ? int16_t{0} : SampleAt(job.src, TruncateToInt32(f), job.length);
  }
}

void RunShift(const SoundJob& job) {
  const int64_t o = ShiftOffset(job);
  for (int i = 0; i < job.length; ++i) job.out[i] = SampleAt(job.src, o + i, job.length);
}

void RunRoll(const SoundJob& job) {
  const int64_t o = ShiftOffset(job);
  for (int i = 0; i < job.length; ++i) {
    int64_t x = o + i;
    if (x >= job.length) {
      x -= job.length;
    } else if (x < 0) {
      x += job.length;
    }
    job.out[i] = SampleAt(job.src, x, job.length);
  }
}

void RunFlanger(const SoundJob& job) {
  const double speed = job.p(1);
  const double depth = job.p(2);
  const double length = job.length;
  SinesToSamples<1>(
      job.out, job.length,
      [=](int i, double* a, int stride) { a[0] = speed * (i / length) * kSweep; },
      [&](int i, const double* s, int stride) {
        const double g = depth * s[0] * 0.5;
        const int a = SourceAtPosition(job, i - g);
        const int b = SourceAtPosition(job, i + g);
        return a * 0.5 + b * 0.5;
      });
}

void RunVibrato(const SoundJob& job) {
  const double speed = job.p(1);
  const double depth = double(8 * int64_t(job.p(2)));
  const double length = job.length;
  SinesToSamples<1>(
      job.out, job.length,
      [=](int i, double* a, int stride) { a[0] = speed * (i / length) * kSweep; },
      [&](int i, const double* s, int stride) {
        const double f = i + depth * s[0] * 0.5;
        return 0.5 * SourceAtPosition(job, f);
      });
}

void RunReverb(const SoundJob& job) {
  const int64_t length = job.length;
  std::memcpy(job.out, job.src, size_t(length) * sizeof(int16_t));
  const int64_t delay = job.p(1);
  const int64_t rise = job.p(3);
  const int64_t ceiling = job.p(2);
  // i runs over 0 .. L - delay - 1; with a negative delay only the positions whose echo target
  // lies inside the stage take part.
  const int64_t from = std::max<int64_t>(0, -delay);
  const int64_t to = std::min<int64_t>(length, length - delay);
  int16_t* out = job.out;
  for (int64_t i = from; i < to; ++i) {
    // trunc(p3 i / 16384) is exact as an integer division.
    const int64_t g = std::min((rise * i) / 16384, ceiling);
    const double x = double(out[i]) * double(g) / 64 + out[i + delay];
    out[i + delay] = TruncSample(FoldLevel(x));
  }
}

}  // namespace quob
