// Replaying texture programs: the cost of a pack load and of every Insert or Delete.

#include <benchmark/benchmark.h>

#include "app/project_state.h"
#include "bench_workers.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace {

using namespace quob;

// A program of `steps` steps cycling through the channel commands and Empty.
void FillChannelProgram(ProjectState& s, int size, int steps) {
  static constexpr int kRows[] = {kRowClearAlfa, kRowCopyBlueToAlfa, kRowInvertAlfa, kRowEmpty,
                                  kRowClearRGB};
  TextureSlot& slot = s.textures.slots[0];
  for (int i = 1; i <= steps; ++i) slot.program[i].command = kRows[i % 5];
  s.textures.textureSize = size;
  s.textures.currentStage = steps + 1;
}

void BM_RegenerateProgram100(benchmark::State& st) {
  const int size = int(st.range(0));
  auto s = CreateProjectState();
  FillChannelProgram(*s, size, 100);
  for (auto _ : st) {
    RegenerateTexture(*s, ReplayMode::kPlain);
    benchmark::DoNotOptimize(StagePointer(*s, 100)[0]);
  }
  st.counters["steps/s"] =
      benchmark::Counter(100.0 * double(st.iterations()), benchmark::Counter::kIsRate);
  st.counters["Mpixel/s"] = benchmark::Counter(100.0 * size * size * double(st.iterations()) / 1e6,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RegenerateProgram100)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_StageCopy(benchmark::State& st) {
  const int size = int(st.range(0));
  auto s = CreateProjectState();
  s->textures.textureSize = size;
  for (auto _ : st) {
    CopyStage(*s, 1, 2);
    benchmark::ClobberMemory();
  }
  st.counters["Mpixel/s"] = benchmark::Counter(double(size) * size * double(st.iterations()) / 1e6,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageCopy)->Arg(256)->Arg(1024);

// The first replay of a 1024 program of N Invert steps in a fresh state, as `texture render`
// does it: every stage is memory the process has not touched before. The cost of one step is
// (time at 21 - time at 1) / 20, to be held against BM_Invert/1024.
void BM_FirstReplayOfInverts(benchmark::State& st) {
  const int steps = int(st.range(0));
  for (auto _ : st) {
    st.PauseTiming();
    auto s = CreateProjectState();
    s->services.workers = &bench::MachineWorkers();
    TextureSlot& slot = s->textures.slots[0];
    for (int i = 1; i <= steps; ++i) slot.program[i].command = kRowInvert;
    s->textures.textureSize = 1024;
    s->textures.currentStage = steps + 1;
    st.ResumeTiming();
    RegenerateTexture(*s, ReplayMode::kEditorRefresh);
    benchmark::DoNotOptimize(StagePointer(*s, steps)[0]);
    st.PauseTiming();
    s.reset();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_FirstReplayOfInverts)->Arg(1)->Arg(21)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
