/*
 * Words the remark for a number its header array cannot hold: 300 as a byte is reported with 44
 * used.
 */
#include "platform/header_element.h"

namespace quob {

std::string HeaderRemark(HeaderElement type, long long value, int32_t used,
                         std::string_view where) {
  return std::string(where) + ": the value " + std::to_string(value) +
         " does not fit the exported " + (type == HeaderElement::kUnsignedChar ? "byte" : "short") +
         "; " + std::to_string(used) + " is used, as in the player.";
}

}  // namespace quob
