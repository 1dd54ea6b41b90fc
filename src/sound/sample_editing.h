#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/project_state.h"

namespace quob {

// The sample generator's edits of the current program. Each edit runs the steps whose stages it
// changed, so that the stages 0 ... CurrentStep always hold what the program makes of them and
// the waveform shows the result.

// What an edit did.
struct SampleEdit {
  bool done = false;    // the edit was made (false: refused, or nothing to do)
  std::string message;  // why it was refused or why a step was not run; empty when all went well
};

// The stage the window shows and "Play" plays: stage CurrentStep, kept within the program (the
// last step's stage when CurrentStep lies beyond it; the silent stage -1 of an empty program).
int ShownSampleStageNumber(const SampleStore& store);
// That stage's samples (the current program's length of them); null when the stages do not fit.
const int16_t* ShownSampleStage(SampleStore& store);

// "<", ">" and a typed sample number: makes `sample` (kept within 0..255) current, its last step
// the current step, and executes its program.
SampleEdit SelectSample(ProjectState& state, int64_t sample);

// A step chosen in the step list becomes the current step; the steps up to it are run, so that
// its stage follows from the earlier steps as they are now.
SampleEdit SelectSampleStep(ProjectState& state, int step);

// "Add" and a double click in the operation list: a new step of operation `op` with its defaults
// after the current step (the later steps move up one place; at the end when the current step is
// not one of the program's), which becomes the current step and is executed. Refused when the
// program holds 256 steps or its stages would not fit.
SampleEdit InsertSampleStep(ProjectState& state, int32_t op);

// A step of operation `op` with its defaults (the parameters beyond its count 0).
SampleStep DefaultSampleStep(int32_t op);

// A click in the operation list: the current step becomes operation `op` with its defaults and
// is executed. Nothing happens when the current step is not a step of the program or already is
// that operation with its defaults.
SampleEdit PickSampleOperation(ProjectState& state, int32_t op);

// Puts `step` back as step `index` (a double click undoes the pick of its first click).
SampleEdit RestoreSampleStep(ProjectState& state, int index, const SampleStep& step);

// "Del": removes the current step; the step that followed it (or, for the last step, the one
// before it) becomes the current step and is executed.
SampleEdit DeleteSampleStep(ProjectState& state);

// "up": the current step changes places with the step after it, and stays current (one place
// later). "down": with the step before it (one place earlier); refused on step 0.
SampleEdit MoveSampleStepLater(ProjectState& state);
SampleEdit MoveSampleStepEarlier(ProjectState& state);

// Parameter k (1..7) of the current step: set to `value` kept within 0 ... the operation's
// maximum, or raised or lowered by one within those bounds; the step is executed in every case.
// *stored receives the value the step now holds.
SampleEdit SetSampleParameter(ProjectState& state, int k, int64_t value, int32_t* stored);
SampleEdit StepSampleParameter(ProjectState& state, int k, int delta, int32_t* stored);

// The maximum of parameter k (1..7) of the current step's operation; 0 without one.
int32_t SampleParameterMaximum(const SampleStore& store, int k);

// What a value field's text stands for: a number kept within 0 ... `maximum`; a text that is not
// a number stands for 0. `rewrite` is set when the field must show `value` instead of its text.
struct ParameterText {
  int32_t value = 0;
  bool rewrite = false;
};
ParameterText ReadParameterText(std::string_view text, int32_t maximum);

}  // namespace quob
