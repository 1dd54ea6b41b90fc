/*
 * Passes a job from the caller to the worker thread through job_ and reports its end through
 * done_, both guarded by mutex_.
 */
#include "platform/watched_worker.h"

namespace quob {

WatchedWorker::~WatchedWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

bool WatchedWorker::Run(const std::function<void()>& job, std::chrono::milliseconds patience,
                        const std::function<void()>& onSlow) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  // The address is enough, because Run does not return normally before the worker has set done_.
  job_ = &job;
  done_ = false;
  wake_.notify_one();
  bool slow = false;
  if (!finished_.wait_for(lock, patience, [this] { return done_; })) {
    slow = true;
    lock.unlock();
    if (onSlow) onSlow();
    lock.lock();
    finished_.wait(lock, [this] { return done_; });
  }
  return slow;
}

void WatchedWorker::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
    if (job_ == nullptr) return;  // stopped
    const std::function<void()>* job = job_;
    job_ = nullptr;
    // The job runs unlocked; otherwise the timed wait in Run could not take the mutex again to
    // report slowness.
    lock.unlock();
    (*job)();
    lock.lock();
    done_ = true;
    finished_.notify_one();
  }
}

}  // namespace quob
