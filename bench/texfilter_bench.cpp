// The fill, distortion, blur, remapping, shift, neighbourhood and mixing commands, one command
// execution per iteration at sizes 256 and 1024, in megapixels per second (single-threaded).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "app/project_state.h"
#include "bench_workers.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace {

using namespace quob;

// A picture with detail in every byte (so that fills, medians and value-driven shifts do
// typical work rather than a uniform picture's).
void FillDetailed(uint8_t* picture, int size, unsigned salt) {
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      uint8_t* p = picture + (size_t(r) * size + c) * 4;
      const unsigned smooth = unsigned((r * 3 + c * 5) / 4 + salt);
      const unsigned grain = (unsigned(r) * 2654435761u ^ unsigned(c) * 40503u) >> 13;
      p[0] = uint8_t(smooth + (grain & 15));
      p[1] = uint8_t(smooth * 3 + (grain >> 4 & 15));
      p[2] = uint8_t(c + (grain >> 8 & 31));
      p[3] = uint8_t(r);
    }
}

// Slow gradients in every byte, as a generated map or a second source usually has.
void FillSmooth(uint8_t* picture, int size) {
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      uint8_t* p = picture + (size_t(r) * size + c) * 4;
      p[0] = uint8_t((c * 256 / size + r * 64 / size) / 2 + 64);
      p[1] = uint8_t((r * 256 / size + c * 64 / size) / 2 + 64);
      p[2] = uint8_t((r + c) * 128 / size);
      p[3] = 255;
    }
}

// Stage 1 smooth, stage 2 (previous) detailed, the command executed at stage 3.
std::unique_ptr<ProjectState> PreparedState(int size) {
  auto s = CreateProjectState();
  BuildCommandTable(s->textures);
  s->textures.textureSize = size;
  s->textures.currentStage = 3;
  FillSmooth(StagePointer(*s, 1), size);
  FillDetailed(StagePointer(*s, 2), size, 0);
  CopyStage(*s, 2, 3);
  return s;
}

// Runs `row` with `params` (or the table defaults when empty). `passes` scales the second
// counter for the commands that repeat a pass over the picture.
// With `workers`, the commands that compute their rows in bands share them out.
void RunCommand(benchmark::State& st, int row, std::initializer_list<int32_t> params,
                int passes = 1, WorkerPool* workers = nullptr) {
  const int size = int(st.range(0));
  auto s = PreparedState(size);
  if (workers) s->services.workers = workers;
  const CommandDescriptor& d = s->textures.table.rows[row];
  for (int k = 0; k < 7; ++k) s->textures.sliders[k] = k < d.paramCount ? d.defaults[k] : 0;
  int k = 0;
  for (int32_t v : params) s->textures.sliders[k++] = v;
  const auto sliders = s->textures.sliders;
  for (auto _ : st) {
    s->textures.sliders = sliders;
    ExecuteCommand(*s, row);
    benchmark::DoNotOptimize(StagePointer(*s, 3)[0]);
    benchmark::ClobberMemory();
  }
  const double pixels = double(size) * size * double(st.iterations());
  st.counters["Mpixel/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsRate);
  if (passes > 1) {
    st.counters["Mpixel/s per pass"] =
        benchmark::Counter(pixels * passes / 1e6, benchmark::Counter::kIsRate);
  }
}

#define QUOB_COMMAND_BENCH(name, row, ...) \
  void BM_##name(benchmark::State& st) {   \
    RunCommand(st, row, {__VA_ARGS__});    \
  }                                        \
  BENCHMARK(BM_##name)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)

// Table defaults unless stated.
QUOB_COMMAND_BENCH(SolidFill, kRowSolidFill, 126, 126, 255, 255, 255, 1);
QUOB_COMMAND_BENCH(SolidFillWide, kRowSolidFill, 126, 126, 255, 255, 255, 255);  // whole picture
QUOB_COMMAND_BENCH(AddNoise, kRowAddNoise);
QUOB_COMMAND_BENCH(AddStars, kRowAddStars);
QUOB_COMMAND_BENCH(SinDistort, kRowSinDistort, 16, 32, 16, 32);
QUOB_COMMAND_BENCH(SinDistortSteep, kRowSinDistort, 40, 60, 30, 90);  // a new row every pixel
QUOB_COMMAND_BENCH(Twirl, kRowTwirl);
QUOB_COMMAND_BENCH(TwirlWholePicture, kRowTwirl, 128, 128, 128, 192, 255);
QUOB_COMMAND_BENCH(Lenz, kRowLenz);
QUOB_COMMAND_BENCH(LenzWholePicture, kRowLenz, 128, 128, 192, 255);
QUOB_COMMAND_BENCH(Sharpen, kRowSharpen);
QUOB_COMMAND_BENCH(PShift, kRowPShift, 20, 40, 60, 128);
QUOB_COMMAND_BENCH(RadialPShift, kRowRadialPShift, 20, 40, 60, 128);
QUOB_COMMAND_BENCH(Map2dPShift, kRowMap2dPShift, 1, 128, 128);  // the smooth map
QUOB_COMMAND_BENCH(Map2dPShift2, kRowMap2dPShift2, 1, 128, 10, 128, 20);
QUOB_COMMAND_BENCH(Map2dPShiftSteep, kRowMap2dPShift, 2, 128, 128);  // previous as its own map
QUOB_COMMAND_BENCH(Median, kRowMedian);
QUOB_COMMAND_BENCH(Dilate, kRowDilate);
QUOB_COMMAND_BENCH(Erode, kRowErode);
QUOB_COMMAND_BENCH(Edge, kRowEdge);
QUOB_COMMAND_BENCH(Emboss, kRowEmboss);
QUOB_COMMAND_BENCH(RotorZoom, kRowRotorZoom);
QUOB_COMMAND_BENCH(RotorZoomTurned, kRowRotorZoom, 100, 140, 40, 90, 64, 64);
QUOB_COMMAND_BENCH(Roll, kRowRoll, 40, 90, 0);
QUOB_COMMAND_BENCH(RollFlipped, kRowRoll, 40, 90, 3);
QUOB_COMMAND_BENCH(TilingAngle0, kRowTiling, 0, 0, 0, 1);  // 24 angles
QUOB_COMMAND_BENCH(TilingAdd, kRowTiling, 0, 0, 0, 0);     // 24 angles
QUOB_COMMAND_BENCH(Mozaic, kRowMozaic);
QUOB_COMMAND_BENCH(Mixer, kRowMixer, 1, 2, 128, 128, 0);
QUOB_COMMAND_BENCH(MixerProduct, kRowMixer, 1, 2, 128, 128, 3);
QUOB_COMMAND_BENCH(MixerBrighter, kRowMixer, 1, 2, 128, 128, 4);
QUOB_COMMAND_BENCH(CrossFade, kRowCrossFade);
QUOB_COMMAND_BENCH(CrossFadeWide, kRowCrossFade, 255, 1);

// The repeated passes: `blur` passes of Blur and MotionBlur, `iterations` of RadialBlur.
void BM_Blur(benchmark::State& st) {
  RunCommand(st, kRowBlur, {int32_t(st.range(1)), 0}, int(st.range(1)));
}
void BM_MotionBlur(benchmark::State& st) {
  RunCommand(st, kRowMotionBlur, {int32_t(st.range(1)), 0}, int(st.range(1)));
}
void BM_RadialBlur(benchmark::State& st) {
  RunCommand(st, kRowRadialBlur, {int32_t(st.range(1)), 16}, int(st.range(1)));
}
BENCHMARK(BM_Blur)->ArgsProduct({{256, 1024}, {1, 8, 32}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MotionBlur)->ArgsProduct({{256, 1024}, {1, 8, 32}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadialBlur)->ArgsProduct({{256, 1024}, {1, 8}})->Unit(benchmark::kMillisecond);

// The commands that compute their rows in bands, at 1024 on 1 .. 16 threads (Twirl and Median
// over the whole picture).
#define QUOB_BANDS_BENCH(name, row, ...)                                                  \
  void BM_##name##Bands(benchmark::State& st) {                                           \
    RunCommand(st, row, {__VA_ARGS__}, 1, &bench::PoolWithConcurrency(int(st.range(1)))); \
  }                                                                                       \
  BENCHMARK(BM_##name##Bands)->Apply(bench::AtSize1024OnThreads)

QUOB_BANDS_BENCH(Twirl, kRowTwirl, 128, 128, 128, 192, 255);
QUOB_BANDS_BENCH(Tiling, kRowTiling, 0, 0, 0, 0);
QUOB_BANDS_BENCH(Median, kRowMedian);
QUOB_BANDS_BENCH(RadialPShift, kRowRadialPShift, 200, 100, 30, 128);

}  // namespace
