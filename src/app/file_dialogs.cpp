#include "app/file_dialogs.h"

namespace quob {

std::optional<std::filesystem::path> AskOpenFile(ProjectState& state, const FileFilter& filter) {
  AutofocusSuspension suspended(state);
  return state.services.dialogs->OpenFile(filter);
}

std::optional<std::filesystem::path> AskSaveFile(ProjectState& state, const FileFilter& filter,
                                                 std::string_view proposedName,
                                                 std::string_view extension) {
  AutofocusSuspension suspended(state);
  std::optional<std::filesystem::path> chosen =
      state.services.dialogs->SaveFile(filter, proposedName);
  if (chosen && !extension.empty()) chosen = AppendExtensionIfMissing(*chosen, extension);
  return chosen;
}

FileResult ReadIntoFileBuffer(ProjectState& state, const std::filesystem::path& path,
                              std::string_view* text) {
  size_t size = 0;
  uint8_t* buffer = state.buffers.fileBuffer.data();
  FileResult r = ReadWholeFile(path, buffer, kFileBufferBytes, &size);
  if (r.ok) *text = std::string_view(reinterpret_cast<const char*>(buffer), size);
  return r;
}

bool ReportIfFailed(ProjectState& state, const FileResult& result, std::string_view caption) {
  if (result.ok) {
    if (!result.notice.empty()) {
      state.services.dialogs->ShowMessage(result.notice, caption, MessageIcon::kWarning);
    }
    return true;
  }
  state.services.dialogs->ShowMessage(result.error, caption, MessageIcon::kStop);
  return false;
}

}  // namespace quob
