/*
 * Names the scheme files and converts a scheme's fields to and from a fixed block of bytes. Writer
 * and reader share the same offsets, so a change to the format has to be made in both.
 */
#include "app/layout_scheme.h"

namespace quob {

namespace {

void PutInt(uint8_t* p, int32_t v) {
  const auto u = uint32_t(v);
  // The lowest byte goes first whatever the machine's byte order: 258 is stored as 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}

int32_t GetInt(const uint8_t* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= uint32_t(p[i]) << (8 * i);
  return int32_t(u);
}

// Twelve rectangles of 16 bytes fill the first 192 bytes; twelve pinned bytes then end at 204 and
// twelve hidden bytes at 216.
constexpr size_t kPinnedAt = 192;
constexpr size_t kHiddenAt = 204;
constexpr size_t kAutofocusAt = 216;
constexpr size_t kModeAt = 220;

}  // namespace

std::string SchemeFileName(int index) {
  return "winpos" + std::to_string(index + 1) + ".pwp";
}

std::array<uint8_t, kSchemeFileBytes> WriteSchemeBytes(const SchemeFields& f) {
  std::array<uint8_t, kSchemeFileBytes> bytes{};
  for (size_t r = 0; r < f.rects.size(); ++r) {
    for (size_t k = 0; k < 4; ++k) PutInt(&bytes[r * 16 + k * 4], f.rects[r][k]);
  }
  for (size_t i = 0; i < 12; ++i) {
    bytes[kPinnedAt + i] = f.pinned[i];
    bytes[kHiddenAt + i] = f.hidden[i];
  }
  PutInt(&bytes[kAutofocusAt], f.autofocusOff);
  PutInt(&bytes[kModeAt], f.openedMode);
  return bytes;
}

bool ReadSchemeBytes(std::string_view text, SchemeFields* fields) {
  // A text of any other length is refused before *fields is touched.
  if (text.size() != kSchemeFileBytes) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  SchemeFields f;
  for (size_t r = 0; r < f.rects.size(); ++r) {
    for (size_t k = 0; k < 4; ++k) f.rects[r][k] = GetInt(&bytes[r * 16 + k * 4]);
  }
  for (size_t i = 0; i < 12; ++i) {
    f.pinned[i] = bytes[kPinnedAt + i];
    f.hidden[i] = bytes[kHiddenAt + i];
  }
  f.autofocusOff = GetInt(&bytes[kAutofocusAt]);
  f.openedMode = GetInt(&bytes[kModeAt]);
  *fields = f;
  return true;
}

}  // namespace quob
