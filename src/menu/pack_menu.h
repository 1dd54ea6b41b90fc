#pragma once

#include <filesystem>

#include "app/project_state.h"

namespace quob {

// The File menu's pack commands. Each runs its dialog (autofocus suspended meanwhile), does the
// work, and reports a failure in one message; a cancelled dialog or a refused file changes
// nothing. They return true when the work was done. Loads take the pack folder's effect files
// through state.services.effects. The loads, the recent packs and Merge packs first settle
// unsaved changes (SettleUnsavedChanges).

// Before work that replaces the project and before quitting: when the pack as "Save pack" would
// write it now differs from the bytes last loaded or saved, asks "Save changes to NAME?" with
// Save, Discard and Cancel. True when the caller may go on: nothing was unsaved, the pack was
// saved, or the changes were discarded; false after Cancel or a save that did not happen.
bool SettleUnsavedChanges(ProjectState& state);

bool LoadPackCommand(ProjectState& state);                   // "Load pack…"
bool LoadPackWithoutTexturesCommand(ProjectState& state);    // "Load Pack without textures"
bool OpenRecentPackCommand(ProjectState& state, int entry);  // recent 1..4
bool SavePackCommand(ProjectState& state);                   // "Save pack" (and Ctrl+S)
bool SavePackAsCommand(ProjectState& state);                 // "Save pack as…"
bool MergePacksCommand(ProjectState& state);                 // "Merge packs"
void StatisticsCommand(ProjectState& state);                 // "Statistics..."
bool MakeHeaderCommand(ProjectState& state);                 // "Make *.h"

// Start-up: the recent list from rf.tmp, shown in the File menu.
void RestoreRecentPacks(ProjectState& state);
// Start-up with a pack named on the command line: it is opened by name and, once loaded,
// becomes recent entry 1 (moved there when the list holds it already).
bool OpenPackAtStartup(ProjectState& state, const std::filesystem::path& path);

}  // namespace quob
