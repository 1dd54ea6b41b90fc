#pragma once

#include <cstdint>

#include "sound/sample_stages.h"
#include "sound/sample_types.h"

namespace quob {

// K: radians per hertz and sample with pi taken as 3.14 (6.28 / 44100).
constexpr double kSoundK = 0.00014240362811791384;
// W: 2 pi / 44100, used by the modular filters.
constexpr double kSoundW = 0.00014247585730565955;
// D: table steps per hertz and sample (65536 / 44100).
constexpr double kSoundD = 1.486077097505669;

// Integer products of the formulas (i p1 and the like) are formed as products of the converted
// factors: they stay below 2^53, so both are exact and equal, and the loops can run several
// samples at once.

// What one step works on: its parameters, the output stage, the source stage and the store for
// the stages named by parameters, the tables and the scratch arrays.
struct SoundJob {
  SampleStore& store;
  const SampleStep& step;
  int length;
  int stepCount;
  int16_t* out;
  const int16_t* src;

  int32_t p(int k) const { return step.p[size_t(k - 1)]; }  // p1 .. p7
  const int16_t* Stage(int stage) const { return SampleStagePointer(store, stage, length); }
  double* Scratch(int part) const {
    return store.scratch.data() + size_t(part) * (size_t(kMaxSampleLength) + 1024);
  }
};

// A sample of `s` at index `i`, silence outside 0 .. length - 1.
inline int16_t SampleAt(const int16_t* s, int64_t i, int length) {
  return (i >= 0 && i < length) ? s[i] : int16_t{0};
}

// Oscillators.
void RunSinus(const SoundJob& job);
void RunAbsSinus(const SoundJob& job);
void RunSquare(const SoundJob& job);
void RunTriangle(const SoundJob& job);
void RunSaw(const SoundJob& job);
void RunSoftSaw(const SoundJob& job);
void RunNoise(const SoundJob& job);
// Additive sounds.
void RunSinPack(const SoundJob& job);
void RunSinPackSlide(const SoundJob& job);
void RunBaseDrum(const SoundJob& job);
void RunSinPack2(const SoundJob& job);
void RunSSawPack(const SoundJob& job);
// Combining stages.
void RunMixer(const SoundJob& job);
void RunMorf(const SoundJob& job);
// Level and shape.
void RunEnv(const SoundJob& job);
void RunVRoll(const SoundJob& job);
void RunInvert(const SoundJob& job);
void RunCompress(const SoundJob& job);
void RunCompress2(const SoundJob& job);
// Time and position.
void RunReverse(const SoundJob& job);
void RunResample(const SoundJob& job);
void RunShift(const SoundJob& job);
void RunRoll(const SoundJob& job);
void RunFlanger(const SoundJob& job);
void RunVibrato(const SoundJob& job);
void RunReverb(const SoundJob& job);
// Band operations.
void RunEq(const SoundJob& job);
void RunPluck(const SoundJob& job);

}  // namespace quob
