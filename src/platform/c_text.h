#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quob {

// The stored text forms are read the way the C library reads them: numbers with atoi and
// keywords with plain substring search. These helpers do the same within the bounds of a
// text, so that no reader can run past the end of what it was given.

// atoi at text[pos]: leading blanks, tabs, line feeds and carriage returns skipped, an optional
// sign, then decimal digits up to the first other character; 0 when there are none (also when
// pos is at or past the end). Values outside the 32-bit range saturate as strtol does and are
// then cut to 32 bits, which is what atoi gives on this platform. *next, when given, receives
// the position just after the last character taken.
int32_t ParseCInt(std::string_view text, size_t pos, size_t* next = nullptr);

// Position of the first `what` at or after `from`; std::string_view::npos when absent.
inline size_t FindFrom(std::string_view text, size_t from, std::string_view what) {
  if (from > text.size()) return std::string_view::npos;
  return text.find(what, from);
}

// The text up to its first NUL byte (callers hand over NUL-terminated buffers).
inline std::string_view UpToNul(std::string_view text) {
  const size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// The text of a fixed NUL-terminated field (a name, a path, a DrwTxt text): up to its first
// NUL, never past the field.
template <size_t N>
std::string_view FieldText(const std::array<char, N>& field) {
  return UpToNul(std::string_view(field.data(), field.size()));
}

// The text with every CR LF line end, and every lone CR, made a single LF. Files pass through
// editors and tools that write CR LF, and the readers find their lines by LF alone.
std::string WithLfLineEnds(std::string_view text);

// A piece of a file quoted for a message: in double quotes, control characters (a NUL, a line
// end) written as \xNN so that nothing cuts or breaks the message, at most `limit` characters
// of it followed by "..." when longer.
std::string QuotedForMessage(std::string_view text, size_t limit = 60);

// The first `limit` lines one per line, then a line counting the rest ("and 12 more <what>.").
std::string ListedWithLimit(const std::vector<std::string>& lines, std::string_view what,
                            size_t limit = 10);

// Appends the decimal text of a value followed by ",", the unit of every text form.
void AppendNumberComma(std::string& out, long long value);

// Copies at most capacity - 1 bytes of text into a fixed NUL-terminated field, zero-filling the
// rest. Returns false when the text had to be cut.
bool CopyToField(std::string_view text, char* field, size_t capacity);

}  // namespace quob
