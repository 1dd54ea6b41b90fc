/*
 * Converts between the text of a number field and the value it stores, and steps that value for
 * the wheel. Typed numbers wrap to the field's width, while wheel steps are clamped to the
 * format's range.
 */
#include "app/number_text.h"

#include <algorithm>

namespace quob {

std::optional<int64_t> ParseFieldNumber(std::string_view text, bool isSigned) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    if (negative && !isSigned) return std::nullopt;
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value small enough that the next multiplication by 10 cannot
    // overflow.
    if (value > int64_t{0xFFFFFFFF}) return std::nullopt;
  }
  return negative ? -value : value;
}

int32_t StoredFieldValue(std::string_view text, const NumberFormat& format) {
  const std::optional<int64_t> number = ParseFieldNumber(text, format.isSigned);
  if (!number) return 0;
  const int bits = std::clamp(format.bits, 1, 32);
  const uint64_t mask = bits == 32 ? 0xFFFFFFFFull : (uint64_t{1} << bits) - 1;
  const uint64_t low = uint64_t(*number) & mask;
  if (!format.isSigned) return int32_t(uint32_t(low));
  // Sign extension: for 8 bits, 200 ^ 128 is 72, and 72 - 128 gives -56; 100 becomes 228 and comes
  // back as 100.
  const uint64_t sign = uint64_t{1} << (bits - 1);
  return int32_t(int64_t(low ^ sign) - int64_t(sign));
}

int32_t WheelFieldValue(int32_t value, int notches, bool control, bool shift,
                        const NumberFormat& format) {
  int64_t step = control ? 10 : 1;
  if (shift) step *= 100;
  const int64_t moved = int64_t(value) + step * notches;
  return int32_t(std::clamp<int64_t>(moved, format.min, format.max));
}

}  // namespace quob
