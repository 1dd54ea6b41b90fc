#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quob {

constexpr int kRecentPackCount = 4;

// The pack last opened or saved and the recent-pack list. Paths are kept whole: a Linux path
// easily exceeds the 100 characters the recent-pack file can hold, and a cut path would send a
// save to the wrong file.
struct PackState {
  std::string packPath;
  bool packHasName = false;
  bool openByName = false;
  int32_t chosenRecentSlot = 0;
  std::array<std::string, kRecentPackCount> recent{};
  int32_t recentCount = 0;
  // The bytes last loaded or saved: the project has unsaved changes while the pack as it would
  // be written now differs from them.
  std::string savedBytes;
};

}  // namespace quob
