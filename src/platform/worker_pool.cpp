#include "platform/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace quob {

namespace {

// One loop of ParallelFor, shared by the threads that work on it. Helpers that start after the
// loop has ended find no index left and never touch the body; the share itself lives until the
// last of them has looked.
struct LoopShare {
  std::atomic<int> next{0};
  int count = 0;
  const std::function<void(int)>* body = nullptr;
  std::mutex mutex;
  std::condition_variable finished;
  int done = 0;
};

void WorkOn(LoopShare& share) {
  for (;;) {
    const int i = share.next.fetch_add(1, std::memory_order_relaxed);
    if (i >= share.count) return;
    (*share.body)(i);
    std::lock_guard<std::mutex> lock(share.mutex);
    if (++share.done == share.count) share.finished.notify_all();
  }
}

}  // namespace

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

void WorkerPool::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, and every task has run
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    ++busy_;
    lock.unlock();
    task();
    lock.lock();
    --busy_;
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
  int helpers = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    StartThreads();
    // Only threads that are free now can help: a busy one would take its helper up after the
    // loop has ended.
    helpers = std::clamp(threadCount_ - busy_ - int(tasks_.size()), 0, count - 1);
    for (int h = 0; h < helpers; ++h) tasks_.emplace_back([share] { WorkOn(*share); });
  }
  for (int h = 0; h < helpers; ++h) wake_.notify_one();
  WorkOn(*share);
  std::unique_lock<std::mutex> lock(share->mutex);
  share->finished.wait(lock, [&] { return share->done == share->count; });
}

}  // namespace quob
