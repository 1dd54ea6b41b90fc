#pragma once

#include "app/project_state.h"

namespace quob {

// The main menu's object commands (Objects menu and the 3D view's Objects popup). Each runs the
// scene operation, refreshes the 3D view's drag anchors and the objects and modifiers windows
// and, where the objects window does, takes an undo snapshot.

// "Create object" entries: an object of the entry's type after the current one. Every entry
// creates its type, also the renderer instructions (types 19 to 27). Returns false for a
// command id that is not a "Create object" entry.
bool CreateObjectCommand(ProjectState& state, int commandId);
void DeleteObjectCommand(ProjectState& state);  // "Delete object"
void CopyObjectCommand(ProjectState& state);    // "Copy object"
void CloneGroupCommand(ProjectState& state);    // "Clone group (current level)"

}  // namespace quob
