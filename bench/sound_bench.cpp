// Sample synthesis: every operation over a 10-second stage, and a 10-step program, as a
// realtime factor (seconds of audio per second of computing; "realtime" in the output).

#include <benchmark/benchmark.h>

#include <string>

#include "app/project_state.h"
#include "sound/sample_executor.h"
#include "sound/sound_operation_table.h"

namespace {

using namespace quob;

constexpr int kTenSeconds = 441000;
constexpr double kSeconds = double(kTenSeconds) / kSampleRate;

SampleStep DefaultStep(int32_t op) {
  SampleStep s;
  s.op = op;
  s.p = FindSoundOperation(op)->defaults;
  return s;
}

void SetRealtime(benchmark::State& st, double secondsPerIteration) {
  st.counters["realtime"] = benchmark::Counter(secondsPerIteration * double(st.iterations()),
                                               benchmark::Counter::kIsRate);
}

// Operation `op` with its defaults as step 1, reading ten seconds of noise in stage 0.
void BM_SoundOperation(benchmark::State& st) {
  const int32_t op = int32_t(st.range(0));
  st.SetLabel(std::string(FindSoundOperation(op)->name));
  auto state = CreateProjectState();
  SampleStore& store = state->samples;
  SampleProgram& prog = store.programs[0];
  prog.length = kTenSeconds;
  prog.steps[0] = DefaultStep(kOpNoise);
  prog.steps[1] = DefaultStep(op);
  prog.stepCount = 2;
  store.currentStep = 1;
  ExecuteSampleProgram(*state);
  for (auto _ : st) {
    ExecuteSampleStep(*state);
    benchmark::ClobberMemory();
  }
  SetRealtime(st, kSeconds);
}
BENCHMARK(BM_SoundOperation)
    ->DenseRange(0, kOpSetSize - 1)
    ->DenseRange(kOpSetSize + 1, kSoundOperationCount - 1)
    ->Unit(benchmark::kMillisecond);

// A ten-second program of ten steps: generators, a mix, an envelope, effects and filters.
void BM_SoundProgramTenSteps(benchmark::State& st) {
  auto state = CreateProjectState();
  SampleStore& store = state->samples;
  SampleProgram& prog = store.programs[0];
  const int32_t ops[] = {kOpSetSize, kOpSinus,   kOpNoise,       kOpMixer, kOpEnv,
                         kOpReverb,  kOpFlanger, kOpMamLpFilter, kOpEq,    kOpMamNormalise};
  for (int32_t op : ops) prog.steps[size_t(prog.stepCount++)] = DefaultStep(op);
  prog.steps[0].p[0] = 100;                     // ten seconds
  prog.steps[3].p = {1, 2, 128, 128, 0, 0, 0};  // mix the sine and the noise
  store.currentStep = prog.stepCount - 1;
  for (auto _ : st) {
    ExecuteSampleProgram(*state);
    benchmark::ClobberMemory();
  }
  SetRealtime(st, kSeconds);
}
BENCHMARK(BM_SoundProgramTenSteps)->Unit(benchmark::kMillisecond);

}  // namespace
