// The generator, geometry and colour commands at sizes 256 and 1024, in megapixels per second:
// what one slider move costs in the texture editor and one step costs in a pack load.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "texture/font_loading.h"
#include "app/project_state.h"
#include "bench_workers.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace {

using namespace quob;

// A program folder of its own holding the image LoadTGA reads ("bench.tga", 1024 x 1024) and the
// default font, removed when the benchmarks end.
struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quob-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
    std::vector<uint8_t> tga(18 + PictureBytes(1024));
    for (size_t i = 18; i < tga.size(); ++i) tga[i] = uint8_t(i * 131 >> 3);
    if (std::FILE* f = std::fopen((path / "bench.tga").c_str(), "wb")) {
      std::fwrite(tga.data(), 1, tga.size(), f);
      std::fclose(f);
    }
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

// Runs `row` at size range(0); with a second argument, on that many threads (the commands that
// compute their rows in bands share them out).
void RunCommand(benchmark::State& st, int row, std::array<int32_t, 7> params,
                WorkerPool* workers = nullptr) {
  const int size = int(st.range(0));
  auto s = CreateProjectState(
      ProgramFolder(Folder().path, ProgramFolder::ForCurrentUser().readOnlyFolders()));
  if (workers) s->services.workers = workers;
  LoadFontBitmap(*s, "micra.wbmp");
  TextureStore& t = s->textures;
  t.textureSize = size;
  t.currentStage = 2;
  std::snprintf(t.slots[0].name.data(), t.slots[0].name.size(), "bench.tga");
  std::snprintf(t.slots[0].program[2].text.data(), kTextCapacity, "QUOBRASTINE 2026!");
  // A previous stage with varied bytes, as a real program's would be.
  uint8_t* prev = StagePointer(*s, 1);
  for (size_t i = 0; i < PictureBytes(size); ++i) prev[i] = uint8_t((i * 2654435761u) >> 13);
  CopyStage(*s, 1, 2);
  for (auto _ : st) {
    t.sliders = params;
    ExecuteCommand(*s, row);
    benchmark::DoNotOptimize(StagePointer(*s, 2)[0]);
    benchmark::ClobberMemory();
  }
  st.counters["Mpixel/s"] = benchmark::Counter(double(size) * size * double(st.iterations()) / 1e6,
                                               benchmark::Counter::kIsRate);
}

#define TEXGEN_BENCH(name, row, ...)     \
  void BM_##name(benchmark::State& st) { \
    RunCommand(st, row, {__VA_ARGS__});  \
  }                                      \
  BENCHMARK(BM_##name)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)

// Generators, with their table defaults unless a default would leave most pixels untouched.
TEXGEN_BENCH(Cells, kRowCells, 166, 233, 166, 233);
TEXGEN_BENCH(Plasm, kRowPlasm, 255, 0, 255, 0);
TEXGEN_BENCH(ChessField, kRowChessField, 128, 128);
TEXGEN_BENCH(Mandelbrot, kRowMandelbrot, 164, 22, 164, 13);
TEXGEN_BENCH(Julia, kRowJulia, 183, 231);
TEXGEN_BENCH(List, kRowList, 0, 64, 64, 64, 64, 64, 64);
TEXGEN_BENCH(Clouds, kRowClouds, 32, 32, 32);
TEXGEN_BENCH(LGradient, kRowLGradient, 0, 0, 0, 255, 255, 255);
TEXGEN_BENCH(RenderScene, kRowRenderScene, 0, 0);
// Geometry: shapes that cover (nearly) the whole picture.
TEXGEN_BENCH(Box, kRowBox, 128, 128, 255, 255, 200, 100, 50);
TEXGEN_BENCH(Circle, kRowCircle, 128, 128, 128, 200, 100, 50);
TEXGEN_BENCH(AddParticle, kRowAddParticle, 128, 128, 255, 200, 100, 128, 255);
TEXGEN_BENCH(AddSprite, kRowAddSprite, 128, 128, 1, 128, 128);
TEXGEN_BENCH(DrwTxt, kRowDrwTxt, 0, 128, 14);
// Colour.
TEXGEN_BENCH(Invert, kRowInvert);
TEXGEN_BENCH(ScaleColor, kRowScaleColor, 200, 128, 64);
TEXGEN_BENCH(AdjustColor, kRowAdjustColor, 100, 140, 150);
TEXGEN_BENCH(SinColor, kRowSinColor, 128, 200, 90, 128);
TEXGEN_BENCH(LoadTGA, kRowLoadTGA);

// The generators that compute their rows in bands, at 1024 on 1 .. 16 threads: the speed-up
// against one band is the thread count's share of the first figure.
#define TEXGEN_BANDS_BENCH(name, row, ...)                                             \
  void BM_##name##Bands(benchmark::State& st) {                                        \
    RunCommand(st, row, {__VA_ARGS__}, &bench::PoolWithConcurrency(int(st.range(1)))); \
  }                                                                                    \
  BENCHMARK(BM_##name##Bands)->Apply(bench::AtSize1024OnThreads)

TEXGEN_BANDS_BENCH(Mandelbrot, kRowMandelbrot, 164, 22, 164, 13);
TEXGEN_BANDS_BENCH(Julia, kRowJulia, 183, 231);
TEXGEN_BANDS_BENCH(Clouds, kRowClouds, 32, 32, 32);
TEXGEN_BANDS_BENCH(Cells, kRowCells, 166, 233, 166, 233);

}  // namespace
