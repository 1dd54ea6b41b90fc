/*
 * Common ground for the command groups: messages and usage on stderr, a project state to work in,
 * input and picture files, and the parsing of arguments. TakeOption and TakeFlag erase what they
 * find, so a command takes its options first and then checks the number of arguments left as its
 * positional ones. Failures are printed here and handed back as an exit code or as false; nothing
 * in these helpers ends the program.
 */
#include "cli/cli_support.h"

#include <charconv>

#include "platform/file_io.h"
#include "platform/png_image.h"
#include "texture/font_loading.h"
#include "texture/stages.h"

namespace quob::cli {

// Goes through the usage text line by line. A line that starts with kLead switches `inside` on or
// off, and other lines follow the command line above them. The character after the prefix must be
// a space or the line's end, so "sa" does not match the line of "save".
std::string CommandUsage(const CommandGroup& group, std::string_view command) {
  constexpr std::string_view kLead = "  quobrastine-cli ";
  const std::string prefix =
      std::string(kLead) + std::string(group.name) + " " + std::string(command);
  std::string out;
  bool inside = false;
  std::string_view rest = group.usage;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    // The line keeps its '\n', so the copied text keeps its layout; a last line without one is
    // taken whole and ends the loop.
    const std::string_view line =
        rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(line.size());
    if (line.substr(0, kLead.size()) == kLead) {
      inside = line.substr(0, prefix.size()) == prefix &&
               (line.size() == prefix.size() || line[prefix.size()] == ' ' ||
                line[prefix.size()] == '\n');
    }
    if (inside) out += line;
  }
  return out;
}

// The length goes in as a precision because a string_view need not end in a zero byte. Callers
// also pass kExitOk to print a mere warning and drop the result.
int Fail(int code, std::string_view message) {
  std::fprintf(stderr, "quobrastine-cli: %.*s\n", int(message.size()), message.data());
  return code;
}

int UsageError(const CommandGroup& group, std::string_view message) {
  std::fprintf(stderr, "quobrastine-cli: %.*s\nusage:\n%.*s", int(message.size()), message.data(),
               int(group.usage.size()), group.usage.data());
  return kExitUsage;
}

std::unique_ptr<ProjectState> CreateHeadlessState(StderrDialogs& dialogs) {
  auto state = CreateProjectState(ProgramFolder::ForCurrentUser());
  // The state keeps only this pointer, so the caller's dialogs must outlive the state: declare
  // them before it.
  state->services.dialogs = &dialogs;
  // Long work uses every processor the tool may run on; the threads live as long as the tool.
  static WorkerPool workers(WorkerPool::MachineThreads());
  state->services.workers = &workers;
  // Without its font the text command draws nothing; everything else works, so this is a
  // warning and not a failure.
  const FileResult font = LoadFontBitmap(*state, "micra.wbmp");
  if (!font.ok) Fail(kExitOk, "warning: " + font.error + " Text steps will draw nothing.");
  return state;
}

// On success `text` points into the state's file buffer and holds only until something else is
// read into that buffer.
bool ReadInputFile(ProjectState& state, std::string_view path, std::string_view* text) {
  size_t size = 0;
  const FileResult r = ReadWholeFile(std::filesystem::path(path), state.buffers.fileBuffer.data(),
                                     kFileBufferBytes, &size);
  if (!r.ok) {
    Fail(kExitFailure, r.error);
    return false;
  }
  *text = std::string_view(reinterpret_cast<const char*>(state.buffers.fileBuffer.data()), size);
  return true;
}

// An absent option is no error: the result is true, `found` is false and `value` keeps the
// caller's default. Only the first occurrence is taken; a repeated one stays in args and upsets
// the caller's count of positional arguments.
bool TakeOption(Args& args, std::string_view name, std::string_view* value, bool* found,
                const CommandGroup& group) {
  *found = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) {
      UsageError(group, std::string(name) + " needs a value");
      return false;
    }
    *value = args[i + 1];
    *found = true;
    // Removes the name and its value together: IN --format png OUT becomes IN OUT.
    args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
    return true;
  }
  return true;
}

// The whole text must be a number: "12x" gives false, though `value` is then already 12, and so
// does an empty text.
bool ParseInt(std::string_view text, int* value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// from_chars also accepts "inf" and "nan", so callers must check the range themselves.
bool ParseDouble(std::string_view text, double* value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool TakeFlag(Args& args, std::string_view name) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    args.erase(args.begin() + long(i));
    return true;
  }
  return false;
}

FileResult WritePictureFile(const std::filesystem::path& path, const uint8_t* picture, int size,
                            bool png) {
  // Only the PNG is reordered to RGBA with the top row first; the raw file gets the stored bytes
  // as they are.
  if (png) return WritePngRgba(path, size, size, PictureToRgbaTopFirst(picture, size).data());
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(picture), PictureBytes(size)));
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The length is compared first because the unsigned subtraction would wrap for a text shorter
  // than the suffix.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace quob::cli
