#include "platform/header_element.h"

namespace quob {

int32_t CheckedHeaderValue(HeaderElement type, long long value, std::string_view where,
                           std::vector<std::string>* remarks) {
  const int32_t used = AsHeaderElement(type, value);
  if (!FitsHeader(type, value) && remarks) {
    remarks->push_back(std::string(where) + ": the value " + std::to_string(value) +
                       " does not fit the exported " +
                       (type == HeaderElement::kUnsignedChar ? "byte" : "short") + "; " +
                       std::to_string(used) + " is used, as in the player.");
  }
  return used;
}

}  // namespace quob
