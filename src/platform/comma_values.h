#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/c_text.h"

namespace quob {

// Walks the "value," lists of the stored text forms: each value is read as atoi reads it, then
// the walk moves to just past the next ",". A value without a "," after it means that the text
// ended before its values; the walk then stops and remembers it, so a reader can refuse the
// text instead of reading beyond it.
class CommaValues {
 public:
  CommaValues(std::string_view text, size_t pos)
      : text_(text), pos_(pos < text.size() ? pos : text.size()) {}

  // The value at the current position; false (and nothing stored) once the text has ended.
  bool Next(int32_t* value) {
    if (ended_) return false;
    const int32_t v = ParseCInt(text_, pos_);
    const size_t comma = FindFrom(text_, pos_, ",");
    if (comma == std::string_view::npos) {
      ended_ = true;
      pos_ = text_.size();
      return false;
    }
    *value = v;
    pos_ = comma + 1;
    return true;
  }

  // Skips characters the writer puts between lists (line feeds).
  void Skip(size_t count) { pos_ = count < text_.size() - pos_ ? pos_ + count : text_.size(); }
  void MoveTo(size_t pos) { pos_ = pos < text_.size() ? pos : text_.size(); }

  size_t pos() const { return pos_; }
  bool ended() const { return ended_; }
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
  size_t pos_;
  bool ended_ = false;
};

}  // namespace quob
