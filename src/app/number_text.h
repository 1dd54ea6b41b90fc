#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quob {

// The number fields of the tool windows: what a typed text stores and how the wheel steps it.
struct NumberFormat {
  bool isSigned = true;
  int bits = 16;                      // the width of the record field: 8, 16 or 32
  int32_t min = -32000, max = 32000;  // the range the wheel keeps to
};

// The number a field's text holds: optional spaces, a "-" (signed fields) or "+", then digits
// only. Nothing for any other text, and for numbers beyond 32 bits.
std::optional<int64_t> ParseFieldNumber(std::string_view text, bool isSigned);

// What a typed text stores: its number truncated to the field's width (300 in an unsigned
// 8-bit field stores 44), 0 for a text that is not a number.
int32_t StoredFieldValue(std::string_view text, const NumberFormat& format);

// The value after a wheel turn of `notches` (forward positive) over a field holding `value`: 1
// per notch, 10 with Ctrl, 100 times that with Shift, kept within the format's range.
int32_t WheelFieldValue(int32_t value, int notches, bool control, bool shift,
                        const NumberFormat& format);

}  // namespace quob
