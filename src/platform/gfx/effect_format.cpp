/*
 * Splits effect text line by line: a line starting with '@' moves a small state machine on, and
 * other lines go to the stage opened last. ParseEffect fills a local EffectSource and moves it to
 * the caller only at the end, so a failed parse leaves the caller's object untouched.
 * ParseDeviceEffect runs it, then checks the technique name.
 */
#include "platform/gfx/effect_format.h"

namespace quob::gfx {

namespace {

// Also drops a trailing carriage return, so CRLF files yield the same directives and blank lines
// as LF files.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

bool IsBlankOrComment(std::string_view trimmed) {
  return trimmed.empty() || trimmed.starts_with("//");
}

bool Fail(std::string* error, int line, std::string_view what) {
  if (error) *error = "line " + std::to_string(line) + ": " + std::string(what);
  return false;
}

}  // namespace

bool ParseEffect(std::string_view text, EffectSource* out, std::string* error) {
  EffectSource result;
  enum class Where { kHead, kTechnique, kPass, kVertex, kFragment } where = Where::kHead;
  EffectStageSource* stage = nullptr;
  int lineNumber = 0;

  while (!text.empty() || lineNumber == 0) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = Trim(raw);

    // Tested on the trimmed line, so an indented '@' is a directive too, even in the middle of a
    // stage's GLSL.
    if (!line.starts_with("@")) {
      if (stage) {
        // Keeps the line untrimmed and ends it with a newline even if the file's last line has
        // none, so line n of the stage text is file line firstLine + n - 1.
        stage->text.append(raw);
        stage->text.push_back('\n');
      } else if (!IsBlankOrComment(line)) {
        return Fail(error, lineNumber,
                    where == Where::kHead ? "text before @technique"
                                          : "text outside a @vertex or @fragment stage");
      }
      if (text.empty()) break;
      continue;
    }

    const size_t space = line.find_first_of(" \t");
    const std::string_view directive = line.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));

    if (directive == "@technique") {
      if (where != Where::kHead) return Fail(error, lineNumber, "a second @technique");
      if (argument.empty()) return Fail(error, lineNumber, "@technique without a name");
      result.technique = std::string(argument);
      where = Where::kTechnique;
      stage = nullptr;
    } else if (directive == "@pass") {
      if (where == Where::kHead) return Fail(error, lineNumber, "@pass before @technique");
      // Checks the pass just finished; the last pass has no @pass after it, so it is checked after
      // the loop.
      if (!result.passes.empty() && (result.passes.back().vertex.firstLine == 0 ||
                                     result.passes.back().fragment.firstLine == 0)) {
        return Fail(error, lineNumber, "the pass before lacks a @vertex or @fragment stage");
      }
      // Growing the vector may move the passes, which would leave `stage` dangling, so it is
      // cleared below.
      result.passes.emplace_back();
      where = Where::kPass;
      stage = nullptr;
    } else if (directive == "@vertex" || directive == "@fragment") {
      if (result.passes.empty()) return Fail(error, lineNumber, "a stage outside a @pass");
      const bool vertex = directive == "@vertex";
      EffectStageSource& s = vertex ? result.passes.back().vertex : result.passes.back().fragment;
      if (s.firstLine != 0) return Fail(error, lineNumber, "a second " + std::string(directive));
      s.firstLine = lineNumber + 1;
      stage = &s;
      where = vertex ? Where::kVertex : Where::kFragment;
    } else {
      return Fail(error, lineNumber, "unknown directive " + std::string(directive));
    }
    if (text.empty()) break;
  }

  if (result.technique.empty()) return Fail(error, lineNumber, "no @technique");
  if (result.passes.empty()) return Fail(error, lineNumber, "the technique has no @pass");
  const EffectPassSource& last = result.passes.back();
  if (last.vertex.firstLine == 0 || last.fragment.firstLine == 0) {
    return Fail(error, lineNumber, "the last pass lacks a @vertex or @fragment stage");
  }
  *out = std::move(result);
  return true;
}

bool ParseDeviceEffect(std::string_view text, EffectSource* out, std::string* error) {
  // A second local keeps *out unchanged when the text parses but the technique name is wrong.
  EffectSource parsed;
  if (!ParseEffect(text, &parsed, error)) return false;
  if (parsed.technique != kEffectTechnique) {
    if (error) *error = "the effect has no technique \"t0\" (found \"" + parsed.technique + "\")";
    return false;
  }
  *out = std::move(parsed);
  return true;
}

}  // namespace quob::gfx
