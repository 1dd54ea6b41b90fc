// The sample generator's cycle for one parameter change: the step runs again, then the
// waveform view is drawn and its level text made (what the window does on every slider move,
// "+", "-" or typed value), for every operation at the default second and for the slowest ones at
// ten seconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/project_state.h"
#include "sound/sample_editing.h"
#include "sound/sample_executor.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"
#include "sound/waveform_picture.h"

namespace {

using namespace quob;

// Operation `op` with its defaults as step 1 of a program of `length` samples whose step 0 makes
// noise; step 1 is current, as after the user added it.
void BM_SampleGeneratorParameterChange(benchmark::State& st) {
  const int32_t op = int32_t(st.range(0));
  const int length = int(st.range(1));
  st.SetLabel(std::string(FindSoundOperation(op)->name) + " " + std::to_string(length));
  auto state = CreateProjectState();
  SampleStore& store = state->samples;
  SampleProgram& prog = store.programs[0];
  prog.length = length;
  prog.steps[0] = DefaultSampleStep(kOpNoise);
  prog.steps[1] = DefaultSampleStep(op);
  prog.stepCount = 2;
  store.currentStep = 1;
  ExecuteSampleProgram(*state);
  const SoundOperationDescriptor& d = *FindSoundOperation(op);
  // Parameter 1 moves between its default and one below it (or above it at 0).
  const int32_t a = d.defaults[0];
  const int32_t b = d.paramCount == 0 ? 0 : (a > 0 ? a - 1 : a + 1);
  WaveformView view;
  std::vector<uint32_t> picture(size_t(view.width) * size_t(2 * view.half));
  bool flip = false;
  for (auto _ : st) {
    int32_t stored = 0;
    SetSampleParameter(*state, 1, (flip = !flip) ? b : a, &stored);
    const int16_t* stage = ShownSampleStage(store);
    DrawWaveform(stage, prog.length, view, picture.data());
    std::string text = StageLevelText(StagePeak(stage, prog.length), prog.length);
    benchmark::DoNotOptimize(text);
    benchmark::ClobberMemory();
  }
}

void EveryOperationAtOneSecond(benchmark::internal::Benchmark* b) {
  for (int op = 0; op < kSoundOperationCount; ++op) {
    if (op != kOpSetSize) b->Args({op, kSampleRate});  // SetSize writes no stage
  }
}
BENCHMARK(BM_SampleGeneratorParameterChange)
    ->Apply(EveryOperationAtOneSecond)
    ->Unit(benchmark::kMillisecond);

// The slowest operations over ten seconds, the longest sample a program of a few steps holds.
void SlowestAtTenSeconds(benchmark::internal::Benchmark* b) {
  for (int op : {kOpSinPackSlide, kOpSinPack, kOpBaseDrum, kOpMamHpFilter, kOpSinPack2, kOpEq,
                 kOpMamLpFilter2, kOpMamLsFilter, kOpSSawPack, kOpPluck}) {
    b->Args({op, 10 * kSampleRate});
  }
}
BENCHMARK(BM_SampleGeneratorParameterChange)
    ->Apply(SlowestAtTenSeconds)
    ->Unit(benchmark::kMillisecond);

}  // namespace
