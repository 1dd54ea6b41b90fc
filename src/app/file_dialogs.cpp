/*
 * Asks the user for files to open or save and wraps the reading or writing that follows. Each
 * dialog starts in the folder DialogFolder finds, and an accepted choice updates that folder
 * through RememberFolder. SaveThroughDialog and LoadThroughDialog chain the question, the caller's
 * work and ReportIfFailed, so a cancel ends quietly while a failure shows a message.
 */
#include "app/file_dialogs.h"

namespace quob {

namespace {

void RememberFolder(ProjectState& state, const FileFilter& filter,
                    const std::filesystem::path& chosen) {
  const std::filesystem::path folder = chosen.parent_path();
  // A bare file name has an empty parent path; skipping it keeps the folder remembered earlier.
  if (!folder.empty()) state.dialogFolders.lastUsed[filter.pattern] = folder;
}

}  // namespace

std::filesystem::path DialogFolder(const ProjectState& state, const FileFilter& filter) {
  const auto it = state.dialogFolders.lastUsed.find(filter.pattern);
  if (it != state.dialogFolders.lastUsed.end()) return it->second;
  if (state.pack.packHasName) return std::filesystem::path(state.pack.packPath).parent_path();
  return {};
}

std::optional<std::filesystem::path> AskOpenFile(ProjectState& state, const FileFilter& filter) {
  AutofocusSuspension suspended(state);
  std::optional<std::filesystem::path> chosen =
      state.services.dialogs->OpenFile(filter, DialogFolder(state, filter));
  if (chosen) RememberFolder(state, filter, *chosen);
  return chosen;
}

std::optional<ChosenFile> AskOpenFileOfType(ProjectState& state,
                                            const std::vector<FileFilter>& filters) {
  if (filters.empty()) return std::nullopt;
  AutofocusSuspension suspended(state);
  std::optional<ChosenFile> chosen =
      state.services.dialogs->OpenFileOfType(filters, DialogFolder(state, filters.front()));
  // The folder is stored under the first filter's pattern whichever filter was picked, because the
  // lookup above uses that same key.
  if (chosen) RememberFolder(state, filters.front(), chosen->path);
  return chosen;
}

std::optional<std::filesystem::path> AskSaveFile(ProjectState& state, const FileFilter& filter,
                                                 std::string_view proposedName,
                                                 std::string_view extension) {
  AutofocusSuspension suspended(state);
  Dialogs& dialogs = *state.services.dialogs;
  std::filesystem::path folder = DialogFolder(state, filter);
  std::string proposed(proposedName);
  // A refusal to replace goes round again with the folder and full name just chosen as the new
  // proposal. Only a cancel or an accepted name leaves the loop.
  for (;;) {
    std::optional<std::filesystem::path> chosen = dialogs.SaveFile(filter, folder, proposed);
    if (!chosen) return chosen;
    // The question is about the name that is written, extension included.
    if (!extension.empty()) chosen = AppendExtensionIfMissing(*chosen, extension);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing. A status error
    // other than "not found" also leads to the question, and passing ec keeps such an error from
    // being thrown.
    const bool exists = std::filesystem::symlink_status(*chosen, ec).type() !=
                        std::filesystem::file_type::not_found;
    const std::string name = chosen->filename().string();
    if (!exists || dialogs.Confirm("\"" + name + "\" already exists.\nDo you want to replace it?",
                                   "Confirm Save As")) {
      RememberFolder(state, filter, *chosen);
      return chosen;
    }
    folder = chosen->parent_path();
    proposed = name;
  }
}

bool SaveThroughDialog(ProjectState& state, const FileFilter& filter, std::string_view proposedName,
                       std::string_view extension, std::string_view caption,
                       const FileWork& write) {
  const std::optional<std::filesystem::path> path =
      AskSaveFile(state, filter, proposedName, extension);
  // The order of the tests matters: after a cancel there is no path to write to, and the status
  // line must appear only once the write has succeeded.
  if (!path || !ReportIfFailed(state, write(*path), caption)) return false;
  NoteSaved(state, *path);
  return true;
}

void NoteSaved(ProjectState& state, const std::filesystem::path& path) {
  state.services.frontend->ShowStatus("Saved \"" + path.string() + "\".");
}

bool LoadThroughDialog(ProjectState& state, const FileFilter& filter, std::string_view caption,
                       const FileWork& read) {
  const std::optional<std::filesystem::path> path = AskOpenFile(state, filter);
  return path && ReportIfFailed(state, read(*path), caption);
}

FileResult ReadIntoFileBuffer(ProjectState& state, const std::filesystem::path& path,
                              std::string_view* text) {
  size_t size = 0;
  uint8_t* buffer = state.buffers.fileBuffer.data();
  FileResult r = ReadWholeFile(path, buffer, kFileBufferBytes, &size);
  // On failure *text keeps its old value, so callers must look at ok first.
  if (r.ok) *text = std::string_view(reinterpret_cast<const char*>(buffer), size);
  return r;
}

bool ReportIfFailed(ProjectState& state, const FileResult& result, std::string_view caption) {
  if (result.ok) {
    // A notice is shown as a warning but still counts as success, so a save with a notice goes on
    // to NoteSaved.
    if (!result.notice.empty()) {
      state.services.dialogs->ShowMessage(result.notice, caption, MessageIcon::kWarning);
    }
    return true;
  }
  state.services.dialogs->ShowMessage(result.error, caption, MessageIcon::kStop);
  return false;
}

}  // namespace quob
