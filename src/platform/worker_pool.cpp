#include "platform/worker_pool.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>

namespace quob {

// One loop of ParallelFor, shared by the threads that work on it: the caller, and pool threads
// that are free while indices remain. A thread that looks at the loop after its last index has
// been taken does nothing with the body.
struct WorkerPool::LoopShare {
  std::atomic<int> next{0};
  int count = 0;
  const std::function<void(int)>* body = nullptr;
  std::mutex mutex;
  std::condition_variable finished;
  int done = 0;

  bool HasIndicesLeft() const { return next.load(std::memory_order_relaxed) < count; }
  void WorkOn() {
    for (;;) {
      const int i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= count) return;
      (*body)(i);
      std::lock_guard<std::mutex> lock(mutex);
      if (++done == count) finished.notify_all();
    }
  }
};

int WorkerPool::MachineThreads() {
  int processors = int(std::thread::hardware_concurrency());
  // The processors this process may run on (taskset, a container's share) count, not those the
  // machine has.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int allowed = CPU_COUNT(&set);
    if (allowed > 0) processors = processors > 0 ? std::min(processors, allowed) : allowed;
  }
  return std::max(processors, 1) - 1;
}

size_t WorkerPool::MachineMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
  return pages > 0 && page > 0 ? size_t(pages) * size_t(page) : size_t{1} << 30;
}

WorkerPool::WorkerPool(int threads) : threadCount_(std::max(threads, 0)) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::StartThreads() {
  if (!threads_.empty() || threadCount_ == 0) return;
  threads_.reserve(size_t(threadCount_));
  for (int i = 0; i < threadCount_; ++i) threads_.emplace_back(&WorkerPool::Serve, this);
}

std::shared_ptr<WorkerPool::LoopShare> WorkerPool::OpenLoop() const {
  for (const std::shared_ptr<LoopShare>& loop : loops_) {
    if (loop->HasIndicesLeft()) return loop;
  }
  return nullptr;
}

void WorkerPool::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A free thread helps with the loops first: someone is waiting for each of them.
    std::shared_ptr<LoopShare> loop;
    wake_.wait(lock, [&] {
      loop = OpenLoop();
      return loop || stopping_ || !tasks_.empty();
    });
    if (loop) {
      lock.unlock();
      loop->WorkOn();
      loop.reset();
      lock.lock();
      continue;
    }
    if (tasks_.empty()) return;  // stopping, and every task has run
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    task = nullptr;
    lock.lock();
  }
}

void WorkerPool::Post(std::function<void()> task) {
  if (threadCount_ == 0) {
    task();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    StartThreads();
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerPool::ParallelFor(int count, const std::function<void(int)>& body) {
  if (count <= 0) return;
  if (threadCount_ == 0 || count == 1) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  auto share = std::make_shared<LoopShare>();
  share->count = count;
  share->body = &body;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    StartThreads();
    loops_.push_back(share);
  }
  // Every free thread joins in; one that is busy joins when it is done, if indices are left.
  wake_.notify_all();
  share->WorkOn();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    loops_.erase(std::find(loops_.begin(), loops_.end(), share));
  }
  std::unique_lock<std::mutex> lock(share->mutex);
  share->finished.wait(lock, [&] { return share->done == share->count; });
}

}  // namespace quob
