#pragma once

#include "app/project_state.h"
#include "texture/interpreter.h"

namespace quob {

// What an editing operation did.
enum class EditStatus {
  kDone,
  kNothing,      // the step number or row did not apply; nothing changed
  kProgramFull,  // refused: no room for one more step (254 steps, or StageMemory at this size)
  kTooLarge,     // refused: the program does not fit StageMemory at the requested size
};

// Commits the working size and stage count of the current slot into its record, makes slot n
// current and loads its working values (after MakeSlotRecordUsable). No regeneration (the pack
// writer walks slots this way).
void SelectTextureSlot(ProjectState& state, int slot);

// The first half of SelectTextureSlot: the working size and stage count of the current slot
// into its record.
void CommitWorkingValues(ProjectState& state);

// A record whose size or stage count cannot be worked with (never given defaults, or damaged)
// becomes an empty program of its size, or of 32 x 32.
void MakeSlotRecordUsable(TextureSlot& slot);

// SelectTextureSlot, then regenerates slot n so that its stages are valid (MakeTextureCurrent).
void MakeTextureCurrent(ProjectState& state, int slot,
                        ReplayMode mode = ReplayMode::kEditorRefresh);

// Previews `row` at CurrentStage with the current parameter controls (the editor's pick and
// every slider move): ExecuteCommand, then ViewStage = CurrentStage.
void PreviewCommand(ProjectState& state, int row);

// Commits the command previewed at CurrentStage as the next step (AppendCommand). Headers add
// nothing; a full program is refused.
EditStatus AppendCommand(ProjectState& state, int row);

// Inserts an "Empty" step before step i, renumbering the stage references of the moved steps,
// and replays the program. On an empty program step 1 is taken, which appends the step.
EditStatus InsertEmpty(ProjectState& state, int step);

// Removes step i, renumbering the stage references of the moved steps, and replays.
EditStatus DeleteCommand(ProjectState& state, int step);

// The editor's Change mode, in two halves (ReplaceCommand). Enter re-executes step i from its
// stored values; while in the mode every preview runs at stage i; Leave writes the picked row
// with the controls' values into step i and re-executes the steps after it.
EditStatus EnterChangeMode(ProjectState& state, int step);
EditStatus LeaveChangeMode(ProjectState& state, int row);

// Empties the current program (after the user confirmed).
void ClearProgram(ProjectState& state);

// Changes the working size of the current slot and regenerates it; refused when the program
// would not fit StageMemory at the new size, or the size is not one of the six.
EditStatus ChangeTextureSize(ProjectState& state, int size);

// The history list's numbering: position k (0 = top) names step CurrentStage - 1 - k.
inline int StepAtHistoryPosition(const ProjectState& state, int position) {
  return state.textures.currentStage - 1 - position;
}

}  // namespace quob
