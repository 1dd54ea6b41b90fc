/*
 * Resolves plain file names against one writable user folder and an ordered list of read-only
 * folders. Reads take the first folder holding a regular file of that name, so a user's file hides
 * the supplied one; writes go only to the user folder.
 */
#include "platform/desktop/program_folder.h"

#include <cstdlib>
#include <system_error>

namespace quob {

namespace {

std::filesystem::path UserDataHome() {
  // The XDG rules require an absolute path, so a relative value is ignored and HOME is tried.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg);
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return std::filesystem::temp_directory_path();
}

}  // namespace

ProgramFolder ProgramFolder::ForCurrentUser() {
  std::vector<std::filesystem::path> readOnly;
  // Added without an existence check, unlike the build folders: ReadPath tests each file anyway.
  readOnly.emplace_back(QUOB_INSTALLED_DATA_DIR);
  // Running from the build tree: what the build makes (the manual), then the source tree's
  // data.
  for (const char* folder : {QUOB_BUILD_DATA_DIR, QUOB_SOURCE_DATA_DIR}) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) readOnly.emplace_back(folder);
  }
  return ProgramFolder(UserDataHome() / "quobrastine", std::move(readOnly));
}

bool ProgramFolder::IsPlainFileName(std::string_view name) {
  // With these names and both separators refused, "a.tga" passes but "../a.tga" does not.
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::filesystem::path ProgramFolder::ReadPath(std::string_view name) const {
  if (!IsPlainFileName(name)) return {};
  std::error_code ec;
  const std::filesystem::path userFile = user_ / name;
  if (!user_.empty() && std::filesystem::is_regular_file(userFile, ec)) return userFile;
  for (const auto& folder : readOnly_) {
    const std::filesystem::path f = folder / name;
    if (std::filesystem::is_regular_file(f, ec)) return f;
  }
  // No folder has the file, so the caller gets the path where a user's copy would be.
  return userFile;
}

std::filesystem::path ProgramFolder::WritePath(std::string_view name) const {
  if (!IsPlainFileName(name) || user_.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(user_, ec);
  if (ec) return {};
  return user_ / name;
}

}  // namespace quob
