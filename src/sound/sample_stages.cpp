/*
 * Decides whether the current program may gain a step or change its length, and words the refusal
 * when it may not.
 */
#include "sound/sample_stages.h"

namespace quob {

bool CanAddSampleStep(const SampleStore& store) {
  const SampleProgram& prog = CurrentSampleProgram(store);
  // At 44100 samples memory would hold 290 stages, so the 256 step slots run out first.
  return prog.stepCount < kSampleStepCapacity && SampleStagesFit(prog.stepCount + 1, prog.length);
}

bool CanSetSampleLength(const SampleStore& store, int64_t length) {
  return SampleStagesFit(CurrentSampleProgram(store).stepCount, length);
}

std::string SampleCapacityMessage(int64_t stepCount, int64_t length) {
  std::string m = "A sample of " + std::to_string(length) + " samples with " +
                  std::to_string(stepCount) + " steps does not fit the sample stage memory";
  if (length < 0) return m + " (the length is negative).";
  return m + "; with " + std::to_string(stepCount) + " steps a sample can be at most " +
         std::to_string(MaxSampleLength(stepCount)) + " samples long.";
}

}  // namespace quob
