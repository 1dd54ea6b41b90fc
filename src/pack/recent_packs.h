#pragma once

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// The recent-pack file "rf.tmp" of the program folder: four 100-byte fields, each a
// zero-terminated path padded with zeros, then the count as one ASCII digit "0" to "4".
constexpr const char* kRecentPackFile = "rf.tmp";
constexpr size_t kRecentFieldBytes = 100;
constexpr size_t kRecentFileBytes = 4 * kRecentFieldBytes + 1;

// The bytes of rf.tmp for a list. A path longer than the 99 characters a field holds is left
// out of the file (the list in memory keeps it), so the file never names a cut path.
std::string RecentPackFileBytes(const PackState& pack);
// Reads the list from rf.tmp's bytes; a missing or short file gives an empty list.
void ReadRecentPackFileBytes(std::string_view bytes, PackState& pack);

// Start-up: the list from rf.tmp in the program folder (empty when it is missing).
void LoadRecentPacks(ProjectState& state);
FileResult SaveRecentPacks(const ProjectState& state);

// After a load: opened by name from slot 1 changes nothing (false); from slot 2..4 that entry and
// entry 1 change places; chosen in the dialog or named on the command line (slot 0), PackPath
// becomes entry 1 and the entries before its old place move down one (a path the list does not
// hold yet pushes entry 4 out), so no path is listed twice. True when the list changed and the
// menu and rf.tmp must follow.
bool UpdateRecentPacks(PackState& pack, int openedFromSlot);

// Whether two recent-list paths name the same file (compared as written, "." and ".." resolved).
bool SameRecentPath(const std::string& a, const std::string& b);

}  // namespace quob
