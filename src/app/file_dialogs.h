#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// The file dialogs of the menu commands, with autofocus suspended while they are open. They
// open in the folder last used for their kind of file (their filter's pattern), or else in the
// pack's folder; the folder of the chosen file is remembered for the kind.
std::optional<std::filesystem::path> AskOpenFile(ProjectState& state, const FileFilter& filter);
// An open dialog offering several filters (the folder is the one of the first filter's kind).
std::optional<ChosenFile> AskOpenFileOfType(ProjectState& state,
                                            const std::vector<FileFilter>& filters);
// Appends `extension` to the chosen name when it does not contain it (nothing when empty), then,
// when a file of the resulting name exists, asks whether to replace it; "Cancel" opens the dialog
// again.
std::optional<std::filesystem::path> AskSaveFile(ProjectState& state, const FileFilter& filter,
                                                 std::string_view proposedName,
                                                 std::string_view extension);

// A save or load through its dialog: asks for the file (AskSaveFile, AskOpenFile), then writes or
// reads it with `work` and reports a failure under `caption`. False when the dialog was cancelled
// or the work failed.
using FileWork = std::function<FileResult(const std::filesystem::path&)>;
bool SaveThroughDialog(ProjectState& state, const FileFilter& filter, std::string_view proposedName,
                       std::string_view extension, std::string_view caption, const FileWork& write);
bool LoadThroughDialog(ProjectState& state, const FileFilter& filter, std::string_view caption,
                       const FileWork& read);

// A save that worked says where the file went, in the status bar.
void NoteSaved(ProjectState& state, const std::filesystem::path& path);

// The folder the file dialogs for `filter` open in.
std::filesystem::path DialogFolder(const ProjectState& state, const FileFilter& filter);

// Reads a chosen file whole into FileBuffer; the text is valid until the next read.
FileResult ReadIntoFileBuffer(ProjectState& state, const std::filesystem::path& path,
                              std::string_view* text);

// Shows a failed operation's message; true when `result` was ok.
bool ReportIfFailed(ProjectState& state, const FileResult& result, std::string_view caption);

// Keeps AutofocusOff at 1 for its lifetime and restores the previous value.
class AutofocusSuspension {
 public:
  explicit AutofocusSuspension(ProjectState& state)
      : flags_(state.flags), previous_(state.flags.autofocusOff) {
    flags_.autofocusOff = 1;
  }
  ~AutofocusSuspension() { flags_.autofocusOff = previous_; }
  AutofocusSuspension(const AutofocusSuspension&) = delete;
  AutofocusSuspension& operator=(const AutofocusSuspension&) = delete;

 private:
  AppFlags& flags_;
  int32_t previous_;
};

}  // namespace quob
