#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace quob {

// The folder of the program's own files (font files, TGA images, recent packs, window schemes,
// template.wav). Files written at run time go to a per-user data folder; files are read from
// there first and then from the read-only data folders (the installed one, and the source
// tree's data folder when the program runs from its build tree).
class ProgramFolder {
 public:
  ProgramFolder() = default;
  ProgramFolder(std::filesystem::path userFolder, std::vector<std::filesystem::path> readOnly)
      : user_(std::move(userFolder)), readOnly_(std::move(readOnly)) {}

  // $XDG_DATA_HOME/quobrastine (or ~/.local/share/quobrastine), then the installed data folder
  // and, while they exist, the build tree's and the source tree's data folders.
  static ProgramFolder ForCurrentUser();

  const std::filesystem::path& userFolder() const { return user_; }
  const std::vector<std::filesystem::path>& readOnlyFolders() const { return readOnly_; }

  // Where to read the program file `name`: the first folder that has it, else the user folder's
  // path (which then does not exist). `name` must be a plain file name (IsPlainFileName);
  // anything else yields an empty path, so a name taken from a file can never reach outside
  // the program folder.
  std::filesystem::path ReadPath(std::string_view name) const;
  // Where to write the program file `name`; creates the user folder on demand. Empty for names
  // that are not plain file names or when the folder cannot be created.
  std::filesystem::path WritePath(std::string_view name) const;

  // A non-empty name without path separators, without NUL bytes and other than "." and "..".
  static bool IsPlainFileName(std::string_view name);

 private:
  std::filesystem::path user_;
  std::vector<std::filesystem::path> readOnly_;
};

}  // namespace quob
