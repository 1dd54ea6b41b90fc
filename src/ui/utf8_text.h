#pragma once

#include <QString>
#include <string_view>

namespace quob {

// The engine's texts (names, labels, messages, paths shown) are UTF-8 bytes; the windows show
// them through this.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace quob
