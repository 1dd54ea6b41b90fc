#pragma once

#include "app/project_state.h"

namespace quob {

// Undo of geometry edits through snapshot files: after each edit the whole geometry text is
// written to the file named by the undo counter in the undo folder; undo reads the one before.
// A snapshot that cannot be written is skipped (the counter stays); an undo whose snapshot
// cannot be read skips to the one before it, and does nothing when none can be read.

// Finds or creates the private undo folder (start-up); without one, snapshots are skipped.
void PrepareUndo(ProjectState& state);

// UndoCounter + 1, then the geometry text into the file of that number; nothing when the newest
// snapshot holds the same geometry already.
void TakeUndoSnapshot(ProjectState& state);

// After a pack or a scene layer is loaded: the loaded state becomes snapshot 1.
void RestartUndo(ProjectState& state);

// Backspace in the 3D view: reads back the newest snapshot whose geometry differs from the
// current one (skipping snapshots that hold the same geometry), and makes it the newest. False
// when nothing changed.
bool UndoGeometry(ProjectState& state);

}  // namespace quob
