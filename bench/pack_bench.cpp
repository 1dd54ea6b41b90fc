// Writing and reading the example pack: the parts of a save and a load that do not depend on
// the texture commands (regeneration is measured by the texture benchmarks).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/project_state.h"
#include "pack/header_export.h"
#include "pack/pack_loading.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "render/effects.h"

namespace {

// The example pack of the source tree, found from this file's place in it.
std::filesystem::path DemoPack() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "examples" /
         "demo.psc";
}

std::unique_ptr<quob::ProjectState> LoadedDemo() {
  auto state = quob::CreateProjectState();
  quob::NoEffectLoader effects;
  quob::LoadPackFrom(*state, DemoPack(), true, effects);
  return state;
}

void BM_WritePack(benchmark::State& bench) {
  auto state = LoadedDemo();
  for (auto _ : bench) benchmark::DoNotOptimize(quob::WritePackBytes(*state));
}
BENCHMARK(BM_WritePack)->Unit(benchmark::kMicrosecond);

void BM_ParsePack(benchmark::State& bench) {
  auto state = LoadedDemo();
  const std::string bytes = quob::WritePackBytes(*state);
  for (auto _ : bench) {
    quob::PackContents contents;
    benchmark::DoNotOptimize(quob::ParsePack(*state, bytes, {}, contents).ok);
  }
  bench.SetBytesProcessed(int64_t(bytes.size()) * bench.iterations());
}
BENCHMARK(BM_ParsePack)->Unit(benchmark::kMicrosecond);

void BM_WriteHeader(benchmark::State& bench) {
  auto state = LoadedDemo();
  for (auto _ : bench) benchmark::DoNotOptimize(quob::WriteHeader(*state));
}
BENCHMARK(BM_WriteHeader)->Unit(benchmark::kMicrosecond);

}  // namespace
