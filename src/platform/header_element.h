#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quob {

// The C header carries most values in arrays of unsigned char or short int, while the stores
// and the files hold wider numbers. A value such an array cannot carry would reach the player
// as the compiler converts it (its low 8 or 16 bits), so the editor computes with exactly that
// value: loads bring such values to it and the export writes it, each saying so once per value.

enum class HeaderElement { kUnsignedChar, kShort };

constexpr bool FitsHeader(HeaderElement type, long long v) {
  return type == HeaderElement::kUnsignedChar ? v >= 0 && v <= 255 : v >= -32768 && v <= 32767;
}

// What the player's compiler makes of the value in an array of that type.
constexpr int32_t AsHeaderElement(HeaderElement type, long long v) {
  const auto bits = static_cast<uint32_t>(static_cast<unsigned long long>(v));
  return type == HeaderElement::kUnsignedChar ? static_cast<int32_t>(bits & 0xFF)
                                              : static_cast<int16_t>(static_cast<uint16_t>(bits));
}

// The remark for a value that does not fit: `where` names the item and field.
std::string HeaderRemark(HeaderElement type, long long value, int32_t used, std::string_view where);

// The value as the header carries it; when it does not fit, the remark is added, naming where()
// (a callable, so that the name is only made for such a value).
template <typename Where>
int32_t CheckedHeaderValue(HeaderElement type, long long value, const Where& where,
                           std::vector<std::string>* remarks) {
  if (FitsHeader(type, value)) return static_cast<int32_t>(value);
  const int32_t used = AsHeaderElement(type, value);
  if (remarks) remarks->push_back(HeaderRemark(type, value, used, where()));
  return used;
}

}  // namespace quob
