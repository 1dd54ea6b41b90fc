#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/device.h"

namespace quob::gfx::test {

// Calls outside what the device supports; each returns whether the device accepted it.
struct RefusalCase {
  const char* name;
  std::function<bool(Device&)> call;
};
const std::vector<RefusalCase>& RefusalCases();

}  // namespace quob::gfx::test
