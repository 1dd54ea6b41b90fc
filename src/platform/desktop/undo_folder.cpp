/*
 * Gives each process a private folder for its undo snapshots, named by its process number, below a
 * shared "undo" folder. The shared folder is first created or checked for kind, owner and mode;
 * only then are leftovers of ended processes deleted and this process's folder made. Failures
 * return an empty path with the reason in `error`, and RemoveUndoFolder accepts that empty path.
 */
#include "platform/desktop/undo_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace quob {

namespace {

// A name of digits only: a process number, or a snapshot of the shared folder of old.
bool IsNumber(const std::string& name, long* value) {
  // Nine digits at most keep the value below 1,000,000,000, so std::stol cannot overflow and the
  // cast to pid_t loses nothing.
  if (name.empty() || name.size() > 9 ||
      !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  *value = std::stol(name);
  return true;
}

// Deletes numbered files, and numbered folders whose process no longer exists. Names that are not
// numbers are left alone, and if the folder cannot be read the loop has no entries.
void RemoveLeftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    long pid = 0;
    if (!IsNumber(entry.path().filename().string(), &pid)) continue;
    // The status is that of the entry itself, so a symbolic link counts as neither file nor folder
    // and is kept.
    const auto status = entry.symlink_status(ec);
    const bool oldSnapshot = std::filesystem::is_regular_file(status);
    // Signal 0 delivers nothing and only tests for the process. ESRCH means that it does not
    // exist; another error, such as EPERM for another user's process, keeps the folder.
    const bool gone = std::filesystem::is_directory(status) && pid != long(::getpid()) &&
                      ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    if (oldSnapshot || gone) std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace

std::filesystem::path PrepareUndoFolderIn(const std::filesystem::path& cacheHome,
                                          std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::filesystem::path();
  };
  const std::filesystem::path parent = cacheHome / "quobrastine";
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  if (ec) return fail("Cannot create \"" + parent.string() + "\": " + ec.message());
  const std::filesystem::path folder = parent / "undo";
  // An existing entry is accepted for now; the checks below decide whether it can be used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return fail("Cannot create \"" + folder.string() + "\": " + std::strerror(errno));
  }
  struct stat st {};
  // lstat does not follow links, so a symbolic link named "undo" fails the folder test even if it
  // points to a folder.
  if (::lstat(folder.c_str(), &st) != 0) {
    return fail("Cannot examine \"" + folder.string() + "\": " + std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) return fail("\"" + folder.string() + "\" is not a folder.");
  if (st.st_uid != ::getuid()) {
    return fail("\"" + folder.string() + "\" belongs to another user.");
  }
  // The mask keeps the permission and special bits: a folder left at 0755 is changed to 0700, one
  // already at 0700 is not touched.
  if ((st.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
    return fail("Cannot make \"" + folder.string() + "\" private: " + std::strerror(errno));
  }
  RemoveLeftovers(folder);
  // Process numbers are reused, so a folder with our number may remain from an earlier process.
  // RemoveLeftovers skips our own number, hence the removal here; the mkdir then fails if anything
  // is still in the way.
  const std::filesystem::path mine = folder / std::to_string(::getpid());
  std::filesystem::remove_all(mine, ec);
  if (::mkdir(mine.c_str(), 0700) != 0) {
    return fail("Cannot create \"" + mine.string() + "\": " + std::strerror(errno));
  }
  return mine;
}

// The empty check covers a failed preparation. Removal errors are dropped, and what stays behind
// can be collected by a later PrepareUndoFolderIn.
void RemoveUndoFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

std::filesystem::path PrepareUndoFolder(std::string* error) {
  std::filesystem::path cache;
  // Relative values are passed over in both variables, so the snapshots never depend on the
  // working folder.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
    cache = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    cache = std::filesystem::path(home) / ".cache";
  } else {
    if (error) *error = "Neither XDG_CACHE_HOME nor HOME names a folder for the undo snapshots.";
    return {};
  }
  return PrepareUndoFolderIn(cache, error);
}

}  // namespace quob
