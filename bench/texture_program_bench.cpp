// Replaying texture programs: the cost of a pack load and of every Insert or Delete.

#include <benchmark/benchmark.h>

#include "app/project_state.h"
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

}  // namespace
