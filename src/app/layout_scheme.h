#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quob {

// A layout scheme file ("winpos1.pwp" ... "winpos5.pwp" in the program folder), 224 bytes:
// the 12 rectangles (left, top, right, bottom as 32-bit little-endian integers), the 12 pinned
// flags, the 12 hidden flags, AutofocusOff and the opened-windows mode (32-bit each).
constexpr int kSchemeCount = 5;
constexpr size_t kSchemeFileBytes = 224;

struct SchemeFields {
  std::array<std::array<int32_t, 4>, 12> rects{};
  std::array<uint8_t, 12> pinned{};
  std::array<uint8_t, 12> hidden{};
  int32_t autofocusOff = 0;
  int32_t openedMode = 0;
  bool operator==(const SchemeFields&) const = default;
};

// "winpos<index + 1>.pwp" for scheme index 0 ... 4.
std::string SchemeFileName(int index);

std::array<uint8_t, kSchemeFileBytes> WriteSchemeBytes(const SchemeFields& fields);
// False (and `fields` untouched) unless `bytes` holds exactly 224 bytes.
bool ReadSchemeBytes(std::string_view bytes, SchemeFields* fields);

}  // namespace quob
