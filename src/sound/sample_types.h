#pragma once

#include <array>
#include <cstdint>

#include "platform/zeroed_buffer.h"

namespace quob {

constexpr int kSampleProgramCount = 256;
constexpr int kSampleStepCapacity = 256;
constexpr int kSampleRate = 44100;
constexpr size_t kSampleStageMemoryBytes = 52920000;
constexpr size_t kSampleStageLeadBytes = 1764000;  // stage -1 lies inside the block

// One step: the operation, its seven parameters and three reserved integers (always 0).
struct SampleStep {
  int32_t op = 0;
  std::array<int32_t, 7> p{};
  std::array<int32_t, 3> reserved{};
};
static_assert(sizeof(SampleStep) == 44);

struct SampleProgram {
  std::array<SampleStep, kSampleStepCapacity> steps{};
  int32_t stepCount = 0;
  int32_t length = 0;  // samples
};

struct SampleStore {
  std::array<SampleProgram, kSampleProgramCount> programs{};
  int32_t currentSample = 0;
  int32_t currentStep = 0;
  ZeroedBuffer stageMemory{kSampleStageMemoryBytes};  // SampleStageMemory
};

}  // namespace quob
