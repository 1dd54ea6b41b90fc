/*
 * Checks the pool's two ways of running work, the blocking ParallelFor and the queued Post, with
 * and without threads of its own. Atomics or a mutex guard what the jobs share, except where the
 * pool has no threads and plain variables are enough.
 */
#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quob {
namespace {

TEST(WorkerPool, ParallelForRunsEveryIndexOnce) {
  for (int threads : {0, 1, 3, 8}) {
    WorkerPool pool(threads);
    for (int count : {0, 1, 2, 7, 1000}) {
      std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
      pool.ParallelFor(count, [&](int i) { runs[size_t(i)].fetch_add(1); });
      for (int i = 0; i < count; ++i)
        ASSERT_EQ(runs[size_t(i)].load(), 1) << threads << " threads, " << count << ", " << i;
    }
  }
}

// Loops inside loops and inside posted tasks, with more loops than threads: the callers work on
// their own loops, so every one finishes.
TEST(WorkerPool, NestedLoopsFinish) {
  WorkerPool pool(2);
  std::atomic<int> inner{0};
  pool.ParallelFor(6, [&](int) { pool.ParallelFor(50, [&](int) { inner.fetch_add(1); }); });
  // 6 outer runs of 50 inner ones; the posted tasks below add 5 * 40 = 200 more.
  EXPECT_EQ(inner.load(), 300);

  std::mutex m;
  std::condition_variable cv;
  int tasksDone = 0;
  for (int t = 0; t < 5; ++t) {
    pool.Post([&] {
      pool.ParallelFor(40, [&](int) { inner.fetch_add(1); });
      std::lock_guard<std::mutex> lock(m);
      ++tasksDone;
      // Notifying under the lock keeps cv alive for the call: the waiting test cannot pass its
      // wait until m is released, and cv is destroyed before the pool.
      cv.notify_all();
    });
  }
  std::unique_lock<std::mutex> lock(m);
  cv.wait(lock, [&] { return tasksDone == 5; });
  EXPECT_EQ(inner.load(), 500);
}

TEST(WorkerPool, WithoutThreadsEverythingRunsOnTheCaller) {
  WorkerPool pool(0);
  EXPECT_EQ(pool.Concurrency(), 1);
  const std::thread::id caller = std::this_thread::get_id();
  bool ran = false;
  pool.Post([&] { ran = std::this_thread::get_id() == caller; });
  EXPECT_TRUE(ran);  // before Post returned
  int sum = 0;
  pool.ParallelFor(10, [&](int i) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    sum += i;
  });
  EXPECT_EQ(sum, 45);
}

TEST(WorkerPool, PostedTasksRunBeforeThePoolGoes) {
  std::atomic<int> done{0};
  {
    WorkerPool pool(3);
    for (int t = 0; t < 20; ++t) pool.Post([&] { done.fetch_add(1); });
  }
  // The closing brace above destroyed the pool, which must finish queued tasks rather than drop
  // them.
  EXPECT_EQ(done.load(), 20);
}

TEST(WorkerPool, MachineThreadsLeaveOneProcessorToTheCaller) {
  const int threads = WorkerPool::MachineThreads();
  EXPECT_GE(threads, 0);
  const unsigned processors = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number is unknown, which leaves nothing to compare
  // with.
  if (processors > 0) {
    EXPECT_LT(threads, int(processors));
  }
}

}  // namespace
}  // namespace quob
