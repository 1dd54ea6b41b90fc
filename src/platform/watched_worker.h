#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quob {

// Runs one job at a time on a thread of its own while the calling thread waits for it. The
// caller stays in charge (it does nothing else meanwhile, so the job may use what the caller
// owns), yet it learns when a job outlasts its patience, to tell its user that it is busy. The
// thread is started with the first job and sleeps on a condition between jobs.
class WatchedWorker {
 public:
  WatchedWorker() = default;
  ~WatchedWorker();
  WatchedWorker(const WatchedWorker&) = delete;
  WatchedWorker& operator=(const WatchedWorker&) = delete;

  // Runs `job` and returns when it has finished. Once it has run for `patience` and is still
  // running, `onSlow` is called on the calling thread (once). True when `onSlow` was called.
  bool Run(const std::function<void()>& job, std::chrono::milliseconds patience,
           const std::function<void()>& onSlow);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void()>* job_ = nullptr;
  bool done_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace quob
