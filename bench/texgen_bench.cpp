// The generator, geometry and colour commands at sizes 256 and 1024, in megapixels per second:
// what one slider move costs in the texture editor and one step costs in a pack load.

#include <benchmark/benchmark.h>

#include <array>

#include "app/project_state.h"
#include "bench_workers.h"
#include "command_bench_state.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace {

using namespace quob;

// Runs `row` at size range(0); with a second argument, on that many threads (the commands that
// compute their rows in bands share them out).
void RunCommand(benchmark::State& st, int row, std::array<int32_t, 7> params,
                WorkerPool* workers = nullptr) {
  const int size = int(st.range(0));
  auto s = bench::CommandBenchState(size);
  if (workers) s->services.workers = workers;
  TextureStore& t = s->textures;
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
