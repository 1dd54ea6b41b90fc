#pragma once

#include <filesystem>
#include <string>

namespace quob {

// The folder of this editor's undo snapshots: $XDG_CACHE_HOME/quobrastine/undo/PID (or
// ~/.cache/...), empty at start. The undo folder is private to the user (mode 0700), created when
// missing and reused only when it is a real folder (not a link) owned by the user, its mode
// narrowed to 0700. Each running editor has a folder of its own in it (a second editor would
// otherwise write over the first one's snapshots, and the first one's undo would bring back the
// other's scene); folders of editors that no longer run, and the loose snapshots of versions
// that shared one folder, are removed. Returns an empty path, with the reason in *error, when no
// such folder can be had.
std::filesystem::path PrepareUndoFolder(std::string* error);

// The same below a given cache folder (what PrepareUndoFolder uses after finding it).
std::filesystem::path PrepareUndoFolderIn(const std::filesystem::path& cacheHome,
                                          std::string* error);

// Removes this editor's folder of snapshots when it ends.
void RemoveUndoFolder(const std::filesystem::path& folder);

}  // namespace quob
