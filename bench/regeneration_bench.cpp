// Regenerating a pack's textures side by side: 64 slots of 512 x 512 whose programs use every
// command (RenderScene, which needs the graphics device, aside), with their table defaults, on
// 1 .. 16 threads. The pictures must be those of one thread; a run that differs says so.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "app/project_state.h"
#include "bench_workers.h"
#include "texture/command_table.h"
#include "texture/slot_regeneration.h"

namespace {

using namespace quob;

constexpr int kSlots = 64;
constexpr int kSize = 512;

// Slot k runs 8 to 14 commands of the table in turn, each with its defaults.
std::vector<int> FillPack(ProjectState& s) {
  TextureStore& t = s.textures;
  std::vector<int> rows;
  for (int row = 0; row < kCommandRowCount; ++row) {
    if (IsExecutableRow(t.table, row) && row != kRowRenderScene) rows.push_back(row);
  }
  std::vector<int> slots;
  size_t next = 0;
  for (int k = 0; k < kSlots; ++k) {
    TextureSlot& slot = t.slots[size_t(k)];
    const int steps = 8 + k % 7;
    slot.storedSize = kSize;
    slot.stageCount = steps + 1;
    for (int i = 1; i <= steps; ++i) {
      const int row = rows[next++ % rows.size()];
      slot.program[size_t(i)].command = row;
      const CommandDescriptor& d = t.table.rows[row];
      for (int p = 0; p < d.paramCount; ++p)
        slot.program[size_t(i)].params[size_t(p)] = d.defaults[p];
    }
    slots.push_back(k);
  }
  t.currentTexture = 254;
  return slots;
}

// A digest of every picture in the order they were reported.
uint64_t Regenerate(ProjectState& s, const std::vector<int>& slots) {
  uint64_t digest = 1469598103934665603u;
  RegenerateSlots(s, slots, [&](int slot, const uint8_t* picture, int size) {
    digest = (digest ^ uint64_t(slot)) * 1099511628211u;
    for (size_t i = 0; i < size_t(size) * size_t(size) * 4; i += 8) {
      uint64_t w;
      __builtin_memcpy(&w, picture + i, 8);
      digest = (digest ^ w) * 1099511628211u;
    }
  });
  return digest;
}

uint64_t OneThreadDigest() {
  static const uint64_t digest = [] {
    auto s = CreateProjectState();
    return Regenerate(*s, FillPack(*s));
  }();
  return digest;
}

// The timed runs follow a first one, whose time (with the first use of every worker's memory:
// its state and its stages) is the counter "first run ms".
void BM_RegeneratePack64x512(benchmark::State& st) {
  const uint64_t want = OneThreadDigest();
  auto s = CreateProjectState();
  s->services.workers = &bench::PoolWithConcurrency(int(st.range(0)));
  const std::vector<int> slots = FillPack(*s);
  const auto start = std::chrono::steady_clock::now();
  if (Regenerate(*s, slots) != want)
    st.SkipWithError("the pictures differ from those of one thread");
  st.counters["first run ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : st) {
    if (Regenerate(*s, slots) != want) {
      st.SkipWithError("the pictures differ from those of one thread");
      break;
    }
  }
  st.counters["slots/s"] =
      benchmark::Counter(double(kSlots) * double(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RegeneratePack64x512)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
