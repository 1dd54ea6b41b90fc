// The texture editor's preview cycle of one slider move, for every command at sizes 256 and
// 1024: the command at CurrentStage (PreviewCommand), the texture view's mapping of the stage
// into a view that shows it 1:1 (key 9's window), and the conversion for the device texture.
// What Qt then does with the view's picture is not included. The target is one frame at 60 Hz
// (16.7 ms). Parameters are the table's defaults, with the ones that would leave most of the
// picture untouched opened up (shapes and discs over the whole picture).
//
// The second argument is the number of threads the slowest commands share their rows out to
// (the editor uses one per processor).
//
// Run: quob-bench --benchmark_filter=PreviewCycle

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench_workers.h"
#include "command_bench_state.h"
#include "texture/command_table.h"
#include "texture/editor_controls.h"
#include "texture/program_editing.h"
#include "texture/stages.h"
#include "texture/texture_view_mapping.h"
#include "texture/upload.h"

namespace {

using namespace quob;

// Parameters that make a command cover the whole picture where its defaults do not.
const std::map<int, std::array<int32_t, 7>>& Overrides() {
  static const std::map<int, std::array<int32_t, 7>> overrides = {
      {kRowBox, {128, 128, 255, 255, 200, 100, 50}},
      {kRowCircle, {128, 128, 128, 200, 100, 50}},
      {kRowTwirl, {128, 128, 128, 192, 255}},
      {kRowLenz, {128, 128, 192, 255}},
      {kRowSinDistort, {32, 32, 32, 32}},
      {kRowDrwTxt, {0, 128, 14}},
  };
  return overrides;
}

void PreviewCycle(benchmark::State& st, int row) {
  const int size = int(st.range(0));
  auto s = bench::CommandBenchState(size);
  s->services.workers = &bench::PoolWithConcurrency(int(st.range(1)));
  TextureStore& t = s->textures;
  PickCommand(*s, row);
  if (auto it = Overrides().find(row); it != Overrides().end()) {
    for (int k = 0; k < 7; ++k) MoveParameter(*s, k, it->second[size_t(k)]);
  }
  std::vector<uint8_t> view(PictureBytes(size));
  std::vector<uint8_t> level0(PictureBytes(size));
  for (auto _ : st) {
    PreviewCommand(*s, row);
    const uint8_t* shown = StagePointer(*s, t.viewStage);
    DrawTextureView(shown, size, size, size, 64, 0, 0, kTextureViewGray | 0xFF000000u, view.data());
    ConvertPictureForDevice(kTextureNormal, shown, size, level0.data(), size * 4);
    benchmark::DoNotOptimize(view[0]);
    benchmark::DoNotOptimize(level0[0]);
    benchmark::ClobberMemory();
  }
}

// One benchmark per command of the table, named after it.
const bool kRegistered = [] {
  const TextureStore table;
  for (int row = 0; row < kCommandRowCount; ++row) {
    if (!IsExecutableRow(table.table, row)) continue;
    const std::string name = std::string("PreviewCycle/") + table.table.rows[size_t(row)].name;
    benchmark::RegisterBenchmark(name.c_str(), PreviewCycle, row)
        ->ArgNames({"size", "threads"})
        ->ArgsProduct({{256, 1024}, {1, 8}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
