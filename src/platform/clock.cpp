/*
 * Reads the standard steady clock as 32-bit milliseconds, which wrap after about 49.7 days.
 */
#include "platform/clock.h"

#include <chrono>

namespace quob {

uint32_t SteadyClock::NowMs() const {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace quob
