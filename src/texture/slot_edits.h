#pragma once

#include <string_view>

#include "app/project_state.h"
#include "texture/program_editing.h"

namespace quob {

// The texture editor's edits of the current slot, each one kept for undo and redo (per slot,
// SlotEditHistory::kDepth edits deep, in memory). Undo and redo put the slot back as it was and
// replay it with the history rebuilt.

// "OK": commits the picked command as the next step, or ends Change mode with it.
EditStatus CommitPickedCommand(ProjectState& state);
// "Insert", "Delete": before / at the step of a history position.
EditStatus InsertStep(ProjectState& state, int step);
EditStatus DeleteStep(ProjectState& state, int step);
// "Change": Change mode on a step. The edit is kept once the mode ends with the step changed.
EditStatus BeginChange(ProjectState& state, int step);
// "prerender": ends Change mode as "OK" does and enters it again on the same step.
EditStatus Prerender(ProjectState& state);
// "Clear All", after the question.
void ClearTexture(ProjectState& state);
// "defP": the picked command's factory defaults.
bool RestoreDefaults(ProjectState& state);
// The size and type lists.
EditStatus SetTextureSize(ProjectState& state, int size);
bool SetTextureType(ProjectState& state, int32_t type);

// The name field: at most 98 characters; ";" and line breaks are left out, as the texture text
// could not read them back (a name ends at ";", and the text goes by lines). Consecutive name
// edits are one edit. Returns false when characters were left out.
bool SetTextureName(ProjectState& state, std::string_view name);
constexpr int kNameFieldLength = 98;

// Undo and redo on the current slot; false when there is nothing to undo or redo, or while
// Change mode is on.
bool CanUndoSlotEdit(ProjectState& state);
bool CanRedoSlotEdit(ProjectState& state);
bool UndoSlotEdit(ProjectState& state);
bool RedoSlotEdit(ProjectState& state);

// Keeps the current slot as it is now as an edit; `apply` then changes it. Used by edits that
// live elsewhere (loading a texture into the slot). Nothing is kept when `apply` returns false.
template <typename Apply>
bool RememberSlotEdit(ProjectState& state, Apply apply);

// A pack load replaced every slot: no edit refers to them any more.
void ForgetSlotEdits(ProjectState& state);

// What RememberSlotEdit is made of.
SlotEdit CaptureSlotEdit(ProjectState& state, SlotEdit::Kind kind);
void KeepSlotEdit(ProjectState& state, SlotEdit edit);

template <typename Apply>
bool RememberSlotEdit(ProjectState& state, Apply apply) {
  SlotEdit before = CaptureSlotEdit(state, SlotEdit::kProgram);
  if (!apply()) return false;
  KeepSlotEdit(state, std::move(before));
  return true;
}

}  // namespace quob
