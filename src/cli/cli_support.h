#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/project_state.h"
#include "platform/desktop/dialogs.h"
#include "platform/file_io.h"

namespace quob::cli {

// Exit codes of quobrastine-cli.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;        // the work could not be done (missing file, refused content)
constexpr int kExitUsage = 2;          // the command line itself was wrong
constexpr int kExitInterrupted = 130;  // stopped by Ctrl+C (128 + SIGINT, as shells report it)

// Ctrl+C raises `flag` (regenerations stop between steps) and marks the run as interrupted; a
// second Ctrl+C ends the program at once.
void StopOnInterrupt(CancelFlag& flag);
bool Interrupted();

using Args = std::vector<std::string_view>;

// One command group ("texture", "sample", ...): its name, a one-line summary, its usage text
// and its entry point, which receives the arguments after the group's name.
struct CommandGroup {
  std::string_view name;
  std::string_view summary;
  std::string_view usage;
  int (*run)(const Args& args);
};

// The lines of a group's usage text that describe `command` (its command lines and the lines
// that explain them); empty when the group has no such command.
std::string CommandUsage(const CommandGroup& group, std::string_view command);

// Prints "quobrastine-cli: <message>" on stderr and returns the exit code.
int Fail(int code, std::string_view message);
int UsageError(const CommandGroup& group, std::string_view message);

// A project state for headless work: program folder of the current user, messages on stderr,
// the default font loaded when it can be (a missing font only disables the text command),
// stopped by Ctrl+C.
std::unique_ptr<ProjectState> CreateHeadlessState(StderrDialogs& dialogs);

// Reads a whole input file into the state's FileBuffer; on failure prints the reason.
bool ReadInputFile(ProjectState& state, std::string_view path, std::string_view* text);

// Takes "--name VALUE" out of args; false (with a usage message printed) when VALUE is missing.
bool TakeOption(Args& args, std::string_view name, std::string_view* value, bool* found,
                const CommandGroup& group);
bool ParseInt(std::string_view text, int* value);
bool ParseDouble(std::string_view text, double* value);
// Takes a flag without a value out of args; true when it was there.
bool TakeFlag(Args& args, std::string_view name);

bool EndsWith(std::string_view text, std::string_view suffix);

// Writes a picture of the texture store (S x S, blue, green, red, alpha, row 0 the bottom row)
// as a PNG (highest row at the top, alpha kept) or as its raw bytes.
FileResult WritePictureFile(const std::filesystem::path& path, const uint8_t* picture, int size,
                            bool png);

}  // namespace quob::cli
