// Operations that combine two stages named by their parameters: Mixer and Morf. A named stage
// may be the output stage itself or a later one; samples are read before they are written.

#include "sound/sound_math.h"
#include "sound/sound_operations.h"

namespace quob {

void RunMixer(const SoundJob& job) {
  const int mode = job.p(7);
  if (mode < 0 || mode > 3) return;
  const int16_t* a = job.Stage(ReferencedStageNumber(job.p(1), job.stepCount));
  const int16_t* b = job.Stage(ReferencedStageNumber(job.p(2), job.stepCount));
  const int64_t gainA = job.p(3);
  const int64_t gainB = job.p(4);
  const int length = job.length;
  // An offset at or beyond the end reads silence once and then restarts at 0.
  int64_t r1 = job.p(5);
  int64_t r2 = job.p(6);
  for (int i = 0; i < length; ++i) {
    const int64_t va = gainA * SampleAt(a, r1, length);
    const int64_t vb = gainB * SampleAt(b, r2, length);
    double v;
    switch (mode) {
      case 0:
        v = ClampLevel(double(va + vb) / 256);
        break;
      case 1:
        v = double(va + vb) / 256;
        break;
      case 2:
        v = ClampLevel(double(va) / 256 - double(vb) / 256);
        break;
      default:
        v = ClampLevel((double(va) / 256) * (double(vb) / 256) / 256);
        break;
    }
    job.out[i] = TruncSample(v);
    if (++r1 >= length) r1 = 0;
    if (++r2 >= length) r2 = 0;
  }
}

void RunMorf(const SoundJob& job) {
  const int16_t* a = job.Stage(ReferencedStageNumber(job.p(2), job.stepCount));
  const int16_t* b = job.Stage(ReferencedStageNumber(job.p(1), job.stepCount));
  const double length = job.length;
  for (int i = 0; i < job.length; ++i) {
    const double t = i / length;
    job.out[i] = TruncSample(a[i] * (1 - t) + b[i] * t);
  }
}

}  // namespace quob
