/*
 * Helpers for reading, normalising, quoting and writing text. They share no state and can be
 * called in any order. Those that take a string_view go by its length and need no terminating NUL.
 */
#include "platform/c_text.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace quob {

int32_t ParseCInt(std::string_view text, size_t pos, size_t* next) {
  size_t i = pos;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\r' || text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t digitsStart = i;
  // Accumulate the magnitude, saturating like strtol on a 64-bit long.
  constexpr unsigned long long kLimit =
      static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  unsigned long long magnitude = 0;
  bool saturated = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    const unsigned d = static_cast<unsigned>(text[i] - '0');
    if (!saturated) {
      // Tests whether magnitude * 10 + d would pass the limit without computing it, as the product
      // could overflow. The negative limit is one higher, since the smallest long long is -2^63
      // and the largest 2^63 - 1.
      if (magnitude > (kLimit + (negative ? 1 : 0) - d) / 10) {
        saturated = true;
      } else {
        magnitude = magnitude * 10 + d;
      }
    }
    // Digits are still consumed after saturation, so *next lands behind the whole number.
    ++i;
  }
  if (i == digitsStart) {
    // Without digits, the skipped blanks and sign are given back: "  -x" read from 0 returns 0
    // with *next at 0, which a caller can tell from a real zero.
    if (next) *next = pos;
    return 0;
  }
  if (next) *next = i;
  long long value;
  if (saturated) {
    value =
        negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  } else if (negative) {
    // 2^63 does not fit a positive long long, so it cannot be converted first and then negated.
    value = magnitude == kLimit + 1 ? std::numeric_limits<long long>::min()
                                    : -static_cast<long long>(magnitude);
  } else {
    value = static_cast<long long>(magnitude);
  }
  // atoi returns (int)strtol(...): the low 32 bits.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(value)));
}

std::string WithLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The CR of a CR LF is dropped and its LF copied on the next turn: "a\r\nb\rc" becomes
    // "a\nb\nc".
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';  // a lone CR ends its line too
    }
  }
  return out;
}

std::string QuotedForMessage(std::string_view text, size_t limit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < limit; ++i) {
    // Unsigned, so that bytes from 0x80 up (UTF-8 text) do not compare as below 0x20 and pass
    // through unescaped.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > limit) out += "...";
  out += '"';
  return out;
}

std::string ListedWithLimit(const std::vector<std::string>& lines, std::string_view what,
                            size_t limit) {
  std::string out;
  for (size_t i = 0; i < lines.size() && i < limit; ++i) {
    if (!out.empty()) out += '\n';
    out += lines[i];
  }
  if (lines.size() > limit) {
    out += "\nand " + std::to_string(lines.size() - limit) + " more " + std::string(what) + ".";
  }
  return out;
}

void AppendNumberComma(std::string& out, long long value) {
  // The longest value is a sign and 19 digits, so the conversion always fits and `ec` needs no
  // test.
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
  out += ',';
}

bool CopyToField(std::string_view text, char* field, size_t capacity) {
  // Without room even for the NUL nothing is written, and capacity - 1 below would wrap.
  if (capacity == 0) return text.empty();
  // With a capacity of 8, a 10-byte text gives 7 bytes and one NUL, and the result is false.
  const size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, capacity - n);
  return n == text.size();
}

}  // namespace quob
