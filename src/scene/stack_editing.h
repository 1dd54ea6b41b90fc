#pragma once

#include "app/project_state.h"

namespace quob {

// Editing the modifier stack of the current object; "current entry" is the current modifier.
// A current modifier at or past the entry count is taken as the last entry, and a negative one as
// the first, as the modifiers window shows them.

// Gives the current entry type `type`; nothing when the stack is empty.
void SetCurrentEntryType(ProjectState& state, int type);

// Places a copy of the current entry right after it and makes the copy current (refused at 64
// entries). In an empty stack the new entry is entry 0 with the start values of a stack's first
// entry: "breath/exhalation" with rad 100 and everything else 0, which changes nothing.
void CreateEntry(ProjectState& state);

// Removes the current entry; the one before it becomes current (entry 0 when it was the first).
void DeleteEntry(ProjectState& state);

// "up" exchanges the current entry with the next one, "down" with the previous one; the current
// index follows the entry. Nothing happens at the ends.
void MoveEntryUp(ProjectState& state);
void MoveEntryDown(ProjectState& state);

// "<", ">", ">|" and a click in the log list (by index).
enum class EntryStep { kPrevious, kNext, kLast };
void StepEntrySelection(ProjectState& state, EntryStep step);
void SelectEntry(ProjectState& state, int index);

// The modifier type whose popup menu command is `commandId`; -1 for other ids.
int ModifierTypeForCommand(int commandId);

}  // namespace quob
