#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/sample_types.h"

namespace quob {

// Bytes behind the working pointer that hold stages 0, 1, ...
constexpr int64_t kSampleStageUsableBytes =
    int64_t(kSampleStageMemoryBytes) - int64_t(kSampleStageLeadBytes);

// True when stages -1 .. highestStage of `length` samples lie inside SampleStageMemory: a stage
// slot holds 4 bytes per sample, and stage -1 must fit in front of the working pointer.
constexpr bool SampleStagesFit(int64_t highestStage, int64_t length) {
  if (length < 0 || length > kMaxSampleLength || highestStage < -1) return false;
  return (highestStage + 1) * length * 4 <= kSampleStageUsableBytes;
}

// The most samples a program of `stepCount` steps can hold (its stages 0 .. stepCount).
constexpr int64_t MaxSampleLength(int64_t stepCount) {
  const int64_t byStages = kSampleStageUsableBytes / ((stepCount + 1) * 4);
  return byStages < kMaxSampleLength ? byStages : kMaxSampleLength;
}

// Stage `stage` of a program whose length is `length` samples (stage -1 included).
inline int16_t* SampleStagePointer(SampleStore& store, int64_t stage, int64_t length) {
  return reinterpret_cast<int16_t*>(store.stageMemory.data() + kSampleStageLeadBytes) +
         stage * 2 * length;
}

inline SampleProgram& CurrentSampleProgram(SampleStore& store) {
  return store.programs[size_t(store.currentSample) & 0xFF];
}
inline const SampleProgram& CurrentSampleProgram(const SampleStore& store) {
  return store.programs[size_t(store.currentSample) & 0xFF];
}

// The stage a transforming operation reads: the previous step's, but never the last step's own
// (min(step count - 2, step - 1)); nothing below the silent stage -1.
constexpr int SourceStageNumber(int stepCount, int step) {
  const int s = stepCount - 2 < step - 1 ? stepCount - 2 : step - 1;
  return s < -1 ? -1 : s;
}

// A stage named by a parameter ("Mixer", "Morf"): at most step count - 2, at least -1.
constexpr int ReferencedStageNumber(int64_t param, int stepCount) {
  const int64_t s = param < stepCount - 2 ? param : stepCount - 2;
  return s < -1 ? -1 : int(s);
}

// Whether the current program can take one more step, or the length `length`, without its
// stages overrunning SampleStageMemory.
bool CanAddSampleStep(const SampleStore& store);
bool CanSetSampleLength(const SampleStore& store, int64_t length);

// What the user is told when a step or a length does not fit.
std::string SampleCapacityMessage(int64_t stepCount, int64_t length);

}  // namespace quob
