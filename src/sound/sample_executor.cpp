/*
 * Runs the steps of the current program, turning the samples of one stage into those of another
 * inside the store's shared stage memory. ExecuteSampleStep takes the step to run from
 * store.currentStep, so ExecuteSampleProgram sets that field to each index in turn and restores it
 * afterwards. Both look up stages by program length, which a SetSize step may change midway, and
 * they check that the stages fit before asking for a pointer. A refused step does not stop the
 * program; the first refusal is kept for the user.
 */
#include "sound/sample_executor.h"

#include <algorithm>
#include <cstring>

#include "sound/mam_modules.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"
#include "sound/sound_operations.h"

namespace quob {

namespace {

using ClassicOperation = void (*)(const SoundJob&);

// Operations 0..27 in table order (SetSize, 28, writes no stage).
constexpr ClassicOperation kClassic[] = {
    RunSinus,    RunAbsSinus,  RunSquare,   RunTriangle,     RunSaw,      RunSoftSaw,  RunNoise,
    RunMixer,    RunMorf,      RunEnv,      RunFlanger,      RunEq,       RunReverse,  RunSinPack,
    RunPluck,    RunVRoll,     RunReverb,   RunSinPackSlide, RunBaseDrum, RunResample, RunInvert,
    RunCompress, RunCompress2, RunSinPack2, RunSSawPack,     RunVibrato,  RunShift,    RunRoll,
};
// The operation number is the index into kClassic, so a missing or extra entry would shift
// operations or read past the table.
static_assert(std::size(kClassic) == kOpSetSize);

// Maps a parameter of 0..255 onto 0..1: 51 gives 0.2 and 255 gives exactly 1.
double Unit(int32_t p) {
  return p / 255.0;
}
// Joins two parameters into one frequency: 4 hundreds and 40 units give 440. The sum is formed in
// 64 bits so that a large parameter cannot overflow.
double Hertz(int32_t hundreds, int32_t units) {
  return double(units + 100 * int64_t(hundreds));
}

// The modular modules get the previous stage, the output stage, L and converted parameters.
void RunModule(const SoundJob& job, int32_t op) {
  const int16_t* x = job.src;
  int16_t* y = job.out;
  const int L = job.length;
  switch (op) {
    case kOpMamLsFilter:
      MamLsFilter(x, y, L, Unit(job.p(1)), job.Scratch(0));
      break;
    case kOpMamHsFilter:
      MamHsFilter(x, y, L, Unit(job.p(1)));
      break;
    case kOpMamResonator:
      MamResonator(x, y, L, Hertz(job.p(1), job.p(2)), Unit(job.p(3)), Unit(job.p(4)),
                   job.Scratch(0));
      break;
    case kOpMamSlewCompressor:
      MamSlewCompressor(x, y, L, Unit(job.p(1)), Unit(job.p(2)));
      break;
    case kOpMamDistorter:
      MamDistorter(x, y, L, Unit(job.p(1)), Unit(job.p(2)), Unit(job.p(3)));
      break;
    case kOpMamFmOperator:
      MamFmOperator(x, y, L, Hertz(job.p(1), job.p(2)), Unit(job.p(3)), Hertz(job.p(4), job.p(5)),
                    job.Scratch(0));
      break;
    case kOpMamHpFilter:
      MamHpFilter(x, y, L, Hertz(job.p(1), job.p(2)), job.Scratch(0));
      break;
    case kOpMamLpFilter:
      // These are integer halvings, so 6 and 7 both pass 3, and 255 passes 127.
      MamLpFilter(x, y, L, job.p(1) / 2, job.p(2) / 2);
      break;
    case kOpMamNormalise:
      MamNormalise(x, y, L);
      break;
    case kOpMamEasyLoop:
      MamEasyLoop(x, y, L, Unit(job.p(1)));
      break;
    case kOpMamLpFilter2:
      MamLpFilter2(x, y, L, job.p(1) / 2, job.p(2) / 2, job.p(3), job.p(4), job.p(5), job.p(6),
                   job.p(7), job.Scratch(0), job.Scratch(1));
      break;
    default:
      break;
  }
}

}  // namespace

StepOutcome ExecuteSampleStep(ProjectState& state) {
  SampleStore& store = state.samples;
  const int step = store.currentStep;
  // The current step may be -1, as it is for an empty program, and must not index the steps.
  if (step < 0 || step >= kSampleStepCapacity) return StepOutcome::kNothing;
  SampleProgram& prog = CurrentSampleProgram(store);
  const SampleStep& s = prog.steps[size_t(step)];
  if (!FindSoundOperation(s.op)) return StepOutcome::kNothing;
  // Every stage the step can touch: its own, the stages up to step count - 2 that it reads, and
  // the one after the current step that Execute program fills.
  const int highestStage = std::max(step, int(prog.stepCount));
  // SetSize counts in units of 4410 samples, a tenth of a second at 44100 Hz: a parameter of 10
  // gives 44100 samples. The product stays 64 bits wide until the fit check has passed, and a
  // refusal leaves the old length in place.
  if (s.op == kOpSetSize) {
    const int64_t length = int64_t(s.p[0]) * 4410;
    if (!SampleStagesFit(highestStage, length)) return StepOutcome::kRefused;
    prog.length = int32_t(length);
    return StepOutcome::kNothing;
  }
  if (!SampleStagesFit(highestStage, prog.length)) return StepOutcome::kRefused;

  const int length = prog.length;
  const SoundJob job{store,
                     s,
                     length,
                     prog.stepCount,
                     SampleStagePointer(store, step, length),
                     SampleStagePointer(store, SourceStageNumber(prog.stepCount, step), length)};
  // Unknown numbers and SetSize have already returned, so what is not in the table goes to the
  // modular modules.
  if (s.op < kOpSetSize) {
    kClassic[s.op](job);
  } else {
    RunModule(job, s.op);
  }
  return StepOutcome::kWritten;
}

// The mask keeps the index within the 256 steps, while the text shows the number as it was passed.
std::string RefusedStepMessage(const SampleProgram& prog, int step) {
  const SampleStep& s = prog.steps[size_t(step) & 0xFF];
  const SoundOperationDescriptor* d = FindSoundOperation(s.op);
  // A refused step leaves the length as it was; SetSize is refused for the length it asks.
  const int64_t wanted = s.op == kOpSetSize ? int64_t(s.p[0]) * 4410 : prog.length;
  return "Step " + std::to_string(step) + " (" + std::string(d ? d->name : "?") +
         ") was not run: " + SampleCapacityMessage(prog.stepCount, wanted);
}

ProgramOutcome ExecuteSampleProgram(ProjectState& state) {
  SampleStore& store = state.samples;
  SampleProgram& prog = CurrentSampleProgram(store);
  ProgramOutcome outcome;
  const int saved = store.currentStep;
  const int count = std::clamp(int(prog.stepCount), 0, kSampleStepCapacity);
  for (int k = 0; k < count; ++k) {
    store.currentStep = k;
    // The message is built at once because it quotes prog.length, which a later SetSize could
    // change. If steps 3 and 5 are refused, step 3 is reported, but step 5 is still attempted.
    if (ExecuteSampleStep(state) == StepOutcome::kRefused && outcome.ok()) {
      outcome.refusedStep = k;
      outcome.message = RefusedStepMessage(prog, k);
    }
  }
  store.currentStep = saved;
  // Read after the loop, since the steps may have changed the length.
  const int length = prog.length;
  // With current step 2, stage 2 is copied over stage 3, replacing whatever step 3 wrote there.
  // The target lies one stage beyond the current step, so it needs its own fit check.
  if (saved > 0 && SampleStagesFit(int64_t(saved) + 1, length)) {
    std::memmove(SampleStagePointer(store, saved + 1, length),
                 SampleStagePointer(store, saved, length), size_t(length) * sizeof(int16_t));
  }
  return outcome;
}

// Runs nothing: the pointer leads into the store's stage memory, so a later execution can change
// the samples behind it. A step count of 0 selects stage -1.
const int16_t* LastSampleStage(ProjectState& state) {
  SampleStore& store = state.samples;
  const SampleProgram& prog = CurrentSampleProgram(store);
  const int last = std::max(int(prog.stepCount) - 1, -1);
  if (!SampleStagesFit(last, prog.length)) return nullptr;
  return SampleStagePointer(store, last, prog.length);
}

}  // namespace quob
