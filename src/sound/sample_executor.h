#pragma once

#include <string>

#include "app/project_state.h"

namespace quob {

enum class StepOutcome {
  kWritten,  // the step wrote its stage
  kNothing,  // no stage written: negative step, unknown operation, or SetSize
  kRefused,  // the stages (or the new length of SetSize) would not fit SampleStageMemory
};

// Runs step CurrentStep of program CurrentSample once, writing its stage.
StepOutcome ExecuteSampleStep(ProjectState& state);

struct ProgramOutcome {
  int refusedStep = -1;  // the first step that was refused, or -1
  std::string message;   // why, for the user
  bool ok() const { return refusedStep < 0; }
};

// Why step `step` of `prog` was refused (kRefused), for the user.
std::string RefusedStepMessage(const SampleProgram& prog, int step);

// Runs every step of the current program in order and restores CurrentStep; when CurrentStep
// is above 0, finally copies its stage into the stage after it.
ProgramOutcome ExecuteSampleProgram(ProjectState& state);

// The samples of the current program's last stage (step count - 1; the silent stage -1 for an
// empty program): what is played and saved as WAV. Null when the stages do not fit.
const int16_t* LastSampleStage(ProjectState& state);

}  // namespace quob
