#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quob {

// A fixed set of threads that run posted tasks and share out loops. Idle threads sleep on a
// condition; nothing here ever spins. The threads start with the first task, so a pool that is
// never used costs nothing. A pool of zero threads runs everything on the calling thread, which
// is what a one-core machine gets.
class WorkerPool {
 public:
  // The threads that keep every processor this process may use busy, the calling thread
  // included: one fewer than the processors (0 on a one-core machine).
  static int MachineThreads();
  // The machine's memory in bytes, for work that makes memory of its own per thread.
  static size_t MachineMemoryBytes();

  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threads() const { return threadCount_; }
  // Threads that can work on one loop at a time: the pool's and the caller's.
  int Concurrency() const { return threadCount_ + 1; }

  // Runs body(0) .. body(count - 1), each once, on the calling thread and on the pool's threads
  // that are free (now, or before the indices run out), and returns when all have finished.
  // May be called from inside a task or a body: the caller always works on its own loop, so
  // nested loops cannot wait on each other.
  void ParallelFor(int count, const std::function<void(int)>& body);

  // Runs `task` on a pool thread, after the tasks posted before it; with zero threads it runs
  // at once on the calling thread. Whoever posts waits for what the task signals.
  void Post(std::function<void()> task);

 private:
  struct LoopShare;
  void StartThreads();  // with mutex_ held
  void Serve();
  std::shared_ptr<LoopShare> OpenLoop() const;  // with mutex_ held

  const int threadCount_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::shared_ptr<LoopShare>> loops_;  // loops running now
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace quob
