/*
 * Edits the step list of the current sample program and recomputes the stages an edit touches.
 * Step edits check the request first, change the list, then call RunSteps if a step remains; it
 * executes a range of steps and leaves the last one current. Stages after that range are not
 * recomputed here. The functions share the store's current sample and current step, so the order
 * of calls decides which step an edit applies to.
 */
#include "sound/sample_editing.h"

#include <algorithm>

#include "app/number_text.h"
#include "sound/sample_executor.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"

namespace quob {

namespace {

// Runs steps first ... last of the current program in order and leaves `last` current; the
// message names the first refused step.
SampleEdit RunSteps(ProjectState& state, int first, int last) {
  SampleStore& store = state.samples;
  SampleEdit edit{true, {}};
  // A refused step does not end the run; the later ones still execute, and only the first refusal
  // is reported.
  for (int k = std::max(first, 0); k <= last; ++k) {
    store.currentStep = k;
    if (ExecuteSampleStep(state) == StepOutcome::kRefused && edit.message.empty()) {
      edit.message = RefusedStepMessage(CurrentSampleProgram(store), k);
    }
  }
  // Needed for an empty range too, where the loop has not set the current step.
  store.currentStep = last;
  return edit;
}

// Whether the current step is one of the program's steps.
bool HasCurrentStep(const SampleStore& store) {
  const SampleProgram& prog = CurrentSampleProgram(store);
  return store.currentStep >= 0 && store.currentStep < prog.stepCount;
}

SampleEdit Refused(std::string why) {
  return {false, std::move(why)};
}

}  // namespace

// An operation that is not in the table still gets its number stored, with the parameters a new
// SampleStep starts with.
SampleStep DefaultSampleStep(int32_t op) {
  SampleStep s;
  s.op = op;
  if (const SoundOperationDescriptor* d = FindSoundOperation(op)) s.p = d->defaults;
  return s;
}

// Stage -1 stands for no step. The inner max keeps the upper bound from dropping below the lower
// one, which std::clamp requires; with 3 steps a current step of 5 shows stage 2.
int ShownSampleStageNumber(const SampleStore& store) {
  const SampleProgram& prog = CurrentSampleProgram(store);
  return std::clamp(int(store.currentStep), -1, std::max(int(prog.stepCount) - 1, -1));
}

// Returns null when the program's stages do not fit, so callers must check before reading samples.
const int16_t* ShownSampleStage(SampleStore& store) {
  const SampleProgram& prog = CurrentSampleProgram(store);
  const int stage = ShownSampleStageNumber(store);
  if (!SampleStagesFit(std::max(stage, int(prog.stepCount)), prog.length)) return nullptr;
  return SampleStagePointer(store, stage, prog.length);
}

// Out-of-range numbers are clamped, not refused. The last step becomes current, or -1 for an empty
// program, before the whole program runs.
SampleEdit SelectSample(ProjectState& state, int64_t sample) {
  SampleStore& store = state.samples;
  store.currentSample = int32_t(std::clamp<int64_t>(sample, 0, kSampleProgramCount - 1));
  store.currentStep = CurrentSampleProgram(store).stepCount - 1;
  const ProgramOutcome run = ExecuteSampleProgram(state);
  return {true, run.message};
}

// Runs from step 0, so the chosen stage does not rest on results left over from before.
SampleEdit SelectSampleStep(ProjectState& state, int step) {
  const SampleProgram& prog = CurrentSampleProgram(state.samples);
  if (step < 0 || step >= prog.stepCount) return {};
  return RunSteps(state, 0, step);
}

// Both limits are checked before anything moves, so a refusal leaves the program as it was. Only
// the new step is executed.
SampleEdit InsertSampleStep(ProjectState& state, int32_t op) {
  SampleStore& store = state.samples;
  SampleProgram& prog = CurrentSampleProgram(store);
  if (prog.stepCount >= kSampleStepCapacity) {
    return Refused("The step was not added: a sample program holds at most " +
                   std::to_string(kSampleStepCapacity) + " steps.");
  }
  if (!CanAddSampleStep(store)) {
    return Refused("The step was not added: " +
                   SampleCapacityMessage(prog.stepCount + 1, prog.length));
  }
  // Without a current step (none chosen yet) the step goes at the end.
  const int at = HasCurrentStep(store) ? store.currentStep + 1 : int(prog.stepCount);
  // Copies from the back because the ranges overlap: with 4 steps and step 1 current, steps 3 and
  // 2 move to 4 and 3, and the new one goes to 2.
  std::copy_backward(prog.steps.begin() + at, prog.steps.begin() + prog.stepCount,
                     prog.steps.begin() + prog.stepCount + 1);
  prog.steps[size_t(at)] = DefaultSampleStep(op);
  ++prog.stepCount;
  return RunSteps(state, at, at);
}

// Picking the operation a step already has resets its changed parameters; if they are at their
// defaults already, nothing runs.
SampleEdit PickSampleOperation(ProjectState& state, int32_t op) {
  SampleStore& store = state.samples;
  if (!HasCurrentStep(store)) return {};
  SampleStep& step = CurrentSampleProgram(store).steps[size_t(store.currentStep)];
  if (step == DefaultSampleStep(op)) return {};
  step = DefaultSampleStep(op);
  return RunSteps(state, store.currentStep, store.currentStep);
}

// Replaces the whole record, operation and parameters together, and makes that step current.
SampleEdit RestoreSampleStep(ProjectState& state, int index, const SampleStep& step) {
  SampleProgram& prog = CurrentSampleProgram(state.samples);
  if (index < 0 || index >= prog.stepCount) return {};
  prog.steps[size_t(index)] = step;
  return RunSteps(state, index, index);
}

SampleEdit DeleteSampleStep(ProjectState& state) {
  SampleStore& store = state.samples;
  SampleProgram& prog = CurrentSampleProgram(store);
  if (!HasCurrentStep(store)) return {};
  const int s = store.currentStep;
  std::copy(prog.steps.begin() + s + 1, prog.steps.begin() + prog.stepCount,
            prog.steps.begin() + s);
  --prog.stepCount;
  // The step that slid into the gap becomes current, or the new last one: deleting step 2 of 3
  // (counted from 0) selects 1.
  const int next = std::min(s, int(prog.stepCount) - 1);
  if (next < 0) {
    store.currentStep = -1;
    return {true, {}};
  }
  return RunSteps(state, next, next);
}

SampleEdit MoveSampleStepLater(ProjectState& state) {
  SampleStore& store = state.samples;
  SampleProgram& prog = CurrentSampleProgram(store);
  if (!HasCurrentStep(store) || store.currentStep + 1 >= prog.stepCount) return {};
  const int s = store.currentStep;
  std::swap(prog.steps[size_t(s)], prog.steps[size_t(s) + 1]);
  // Both swapped places are run in order, and the moved step stays current at s + 1.
  return RunSteps(state, s, s + 1);
}

SampleEdit MoveSampleStepEarlier(ProjectState& state) {
  SampleStore& store = state.samples;
  SampleProgram& prog = CurrentSampleProgram(store);
  // Step 0 has no step before it: the record in front of it is not the program's.
  if (!HasCurrentStep(store) || store.currentStep == 0) return {};
  const int s = store.currentStep;
  std::swap(prog.steps[size_t(s)], prog.steps[size_t(s) - 1]);
  return RunSteps(state, s - 1, s - 1);
}

// k counts from 1. The 0 returned for a missing step or unknown operation makes SetSampleParameter
// store 0.
int32_t SampleParameterMaximum(const SampleStore& store, int k) {
  if (k < 1 || k > kSoundParamCount || !HasCurrentStep(store)) return 0;
  const SampleStep& s = CurrentSampleProgram(store).steps[size_t(store.currentStep)];
  const SoundOperationDescriptor* d = FindSoundOperation(s.op);
  return d ? d->maxima[size_t(k - 1)] : 0;
}

SampleEdit SetSampleParameter(ProjectState& state, int k, int64_t value, int32_t* stored) {
  SampleStore& store = state.samples;
  if (k < 1 || k > kSoundParamCount || !HasCurrentStep(store)) return {};
  SampleStep& s = CurrentSampleProgram(store).steps[size_t(store.currentStep)];
  int32_t& p = s.p[size_t(k - 1)];
  // Clamped while still 64 bits wide, so narrowing cannot wrap a large value into the range.
  p = int32_t(std::clamp<int64_t>(value, 0, SampleParameterMaximum(store, k)));
  if (stored) *stored = p;
  return RunSteps(state, store.currentStep, store.currentStep);
}

SampleEdit StepSampleParameter(ProjectState& state, int k, int delta, int32_t* stored) {
  SampleStore& store = state.samples;
  if (k < 1 || k > kSoundParamCount || !HasCurrentStep(store)) return {};
  const SampleStep& s = CurrentSampleProgram(store).steps[size_t(store.currentStep)];
  // The sum is formed in 64 bits, so a large delta cannot overflow before the clamp.
  return SetSampleParameter(state, k, int64_t(s.p[size_t(k - 1)]) + delta, stored);
}

// The flag tells that the text was not taken as typed. With a maximum of 255, "300" gives 255,
// "-5" gives 0 and "abc" gives 0, each with the flag set.
ParameterText ReadParameterText(std::string_view text, int32_t maximum) {
  std::optional<int64_t> number = ParseFieldNumber(text, true);
  if (!number) {
    // Digits beyond 32 bits still say which way the number lies.
    const size_t digits = text.find_first_of("0123456789");
    const std::string_view sign = text.substr(0, digits);
    const bool onlyDigits = digits != std::string_view::npos &&
                            text.find_first_not_of("0123456789", digits) == std::string_view::npos;
    // One above the maximum is enough to reach the upper limit below; 64 bits keep the addition
    // from overflowing.
    if (onlyDigits && (sign.empty() || sign == "+")) number = int64_t{maximum} + 1;
    if (onlyDigits && sign == "-") number = -1;
    if (!number) return {0, true};
  }
  if (*number > maximum) return {maximum, true};
  if (*number < 0) return {0, true};
  return {int32_t(*number), false};
}

}  // namespace quob
