#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/zeroed_buffer.h"

namespace quob {

constexpr int kSampleProgramCount = 256;
constexpr int kSampleStepCapacity = 256;
constexpr int kSampleRate = 44100;
constexpr size_t kSampleStageMemoryBytes = 52920000;
constexpr size_t kSampleStageLeadBytes = 1764000;  // stage -1 lies inside the block
constexpr int kSoundOperationCount = 40;
constexpr int kSoundParamCount = 7;
constexpr int kSoundTableSize = 65536;

// One step: the operation, its seven parameters and three reserved integers (always 0).
struct SampleStep {
  int32_t op = 0;
  std::array<int32_t, kSoundParamCount> p{};
  std::array<int32_t, 3> reserved{};
  bool operator==(const SampleStep&) const = default;
};
static_assert(sizeof(SampleStep) == 44);

struct SampleProgram {
  std::array<SampleStep, kSampleStepCapacity> steps{};
  int32_t stepCount = 0;
  int32_t length = 0;  // samples
};

// One row of the operations table: what the sample generator window shows and bounds.
struct SoundOperationDescriptor {
  std::string_view name;
  int paramCount = 0;
  std::array<std::string_view, kSoundParamCount> paramNames{};
  std::array<int32_t, kSoundParamCount> defaults{};
  std::array<int32_t, kSoundParamCount> maxima{};  // every minimum is 0
};

struct SoundOperationTable {
  std::array<SoundOperationDescriptor, kSoundOperationCount> rows{};
  int count = kSoundOperationCount;
};

// The waveform tables of the oscillators, built once (sound_tables.cpp).
struct SoundTables {
  std::array<int32_t, kSoundTableSize> noise;     // R
  std::array<int32_t, kSoundTableSize> saw;       // S
  std::array<int32_t, kSoundTableSize> softSaw;   // C
  std::array<int32_t, kSoundTableSize> triangle;  // T
  std::array<int32_t, kSoundTableSize> square;    // Q
  SoundTables();
};

// The longest sample a program can have: stage -1 must fit in front of the working pointer.
constexpr int kMaxSampleLength = int(kSampleStageLeadBytes / 4);
// Real-valued work space of the filters: three arrays of the longest sample plus margins.
constexpr size_t kSampleScratchDoubles = 3 * (size_t(kMaxSampleLength) + 1024);

struct SampleStore {
  std::array<SampleProgram, kSampleProgramCount> programs{};
  int32_t currentSample = 0;
  int32_t currentStep = 0;
  ZeroedBuffer stageMemory{kSampleStageMemoryBytes};  // SampleStageMemory
  SoundTables tables;
  ZeroedArray<double> scratch{kSampleScratchDoubles};
};

}  // namespace quob
