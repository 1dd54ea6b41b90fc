#pragma once

#include <atomic>

namespace quob {

// A request to stop long work between its steps: raised by the progress dialog's Cancel, by
// another thread or by a signal handler (Ctrl+C in the command-line tool), and read by the
// work itself. A copy starts unraised: a request belongs to the work it was raised for.
class CancelFlag {
 public:
  CancelFlag() = default;
  CancelFlag(const CancelFlag&) {}
  CancelFlag& operator=(const CancelFlag&) { return *this; }

  void Raise() { raised_.store(true, std::memory_order_relaxed); }
  void Clear() { raised_.store(false, std::memory_order_relaxed); }
  // Also reads as raised while `leader` is: work done on another thread's copy of the state
  // stops when the original's flag is raised. `leader` must outlive this flag's readings.
  void Follow(const CancelFlag* leader) { leader_ = leader; }
  bool Raised() const {
    return raised_.load(std::memory_order_relaxed) || (leader_ && leader_->Raised());
  }

 private:
  static_assert(std::atomic<bool>::is_always_lock_free, "raised from a signal handler");
  std::atomic<bool> raised_{false};
  const CancelFlag* leader_ = nullptr;
};

}  // namespace quob
