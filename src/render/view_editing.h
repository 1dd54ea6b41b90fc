#pragma once

#include "app/project_state.h"
#include "scene/stack_editing.h"

namespace quob {

// What the 3D view's keys, wheel and double clicks edit besides the camera: the copied object,
// the current object's modifier entries and its normal mode, and which material and texture the
// editors show. Each refreshes the windows that show what it changed.

// Ctrl+C: the current object's record and its whole modifier stack become the copy.
void CopyCurrentObject(ProjectState& state);
// Ctrl+V with a copy made: the copy, with its modifier stack, becomes a new object after the last
// one and the current object (its clone settings and effect are what the slot held; the current
// modifier stays). A scene of 255 objects takes nothing. The objects and modifiers windows are
// refreshed either way; an undo snapshot follows a paste. False when nothing was pasted.
bool PasteObject(ProjectState& state);

// Tab: the current entry takes the type of the next row of the modifier type list (`step` 1) or
// of the row before it (`step` -1), staying within the list. False when no entry is current.
bool StepCurrentEntryType(ProjectState& state, int step);

// The wheel over the 3D view: P4 of the current entry changes by `amount` (truncated) within
// -128 ... 127; P3 changes only while the result lies strictly within -32767 ... 32767. False
// when no entry is current.
enum class EntryValue { kP3, kP4 };
bool ChangeCurrentEntryValue(ProjectState& state, EntryValue value, double amount);

// The middle double click: P3 of the current entry changes its sign. False when no entry is
// current.
bool NegateCurrentEntryP3(ProjectState& state);

// The modifiers window's "<", ">" and ">|": another entry of the stack becomes current; its drag
// anchor follows.
void StepModifierSelection(ProjectState& state, EntryStep step);

// The objects window's "normal" button: the current object's normal mode goes on to the next.
void CycleNormalMode(ProjectState& state);

// The material editor shows the current object's material, the texture editor its texture.
void ShowMaterialAndTextureOfCurrentObject(ProjectState& state);

}  // namespace quob
