#include "platform/desktop/undo_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace quob {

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
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return fail("Cannot create \"" + folder.string() + "\": " + std::strerror(errno));
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    return fail("Cannot examine \"" + folder.string() + "\": " + std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) return fail("\"" + folder.string() + "\" is not a folder.");
  if (st.st_uid != ::getuid()) {
    return fail("\"" + folder.string() + "\" belongs to another user.");
  }
  if ((st.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
    return fail("Cannot make \"" + folder.string() + "\" private: " + std::strerror(errno));
  }
  return folder;
}

std::filesystem::path PrepareUndoFolder(std::string* error) {
  std::filesystem::path cache;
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
