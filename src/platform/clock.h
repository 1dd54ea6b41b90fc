#pragma once

#include <cstdint>

namespace quob {

// The millisecond tick count that drives the frame, the timeline and the frames-per-second
// counter. Behind an interface so that tests control time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t NowMs() const = 0;
};

// A steady clock in milliseconds since an arbitrary start (wraps like a 32-bit tick count).
class SteadyClock final : public Clock {
 public:
  uint32_t NowMs() const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(uint32_t start = 0) : now_(start) {}
  uint32_t NowMs() const override { return now_; }
  void Set(uint32_t ms) { now_ = ms; }
  void Advance(uint32_t ms) { now_ += ms; }

 private:
  uint32_t now_;
};

}  // namespace quob
