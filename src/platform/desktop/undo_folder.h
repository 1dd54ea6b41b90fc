#pragma once

#include <filesystem>
#include <string>

namespace quob {

// The folder of the undo snapshots: $XDG_CACHE_HOME/quobrastine/undo (or ~/.cache/...), private
// to the user (mode 0700). Created when missing; an existing one is reused only when it is a
// real folder (not a link) owned by the user, and its mode is narrowed to 0700. Returns an
// empty path, with the reason in *error, when no such folder can be had.
std::filesystem::path PrepareUndoFolder(std::string* error);

// The same below a given cache folder (what PrepareUndoFolder uses after finding it).
std::filesystem::path PrepareUndoFolderIn(const std::filesystem::path& cacheHome,
                                          std::string* error);

}  // namespace quob
