#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "platform/worker_pool.h"

namespace quob::bench {

// The threads the command-line tool and the editor use: one fewer than the processors this
// process may run on (so `taskset -c 0` gives none).
inline WorkerPool& MachineWorkers() {
  static WorkerPool workers(WorkerPool::MachineThreads());
  return workers;
}

// A pool whose loops run on `concurrency` threads (the caller and concurrency - 1 of its own),
// 1 .. 64: the speed-up of the parallel paths is measured against concurrency 1.
inline WorkerPool& PoolWithConcurrency(int concurrency) {
  static std::array<std::unique_ptr<WorkerPool>, 65> pools;
  std::unique_ptr<WorkerPool>& pool = pools[size_t(concurrency)];
  if (!pool) pool = std::make_unique<WorkerPool>(concurrency - 1);
  return *pool;
}

// The arguments of a command benchmark on 1 .. 16 threads: size 1024 and the thread count
// (read with PoolWithConcurrency(range(1))), timed by the clock since the work is shared out.
inline void AtSize1024OnThreads(benchmark::internal::Benchmark* b) {
  b->ArgNames({"size", "threads"})
      ->ArgsProduct({{1024}, {1, 2, 4, 8, 16}})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace quob::bench
