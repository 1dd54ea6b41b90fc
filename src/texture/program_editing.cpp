/*
 * Edits the command program of the current texture slot and switches between slots. Step r is
 * record r and draws stage r, so a program of n steps has currentStage n + 1, and that last stage
 * is where the next command is previewed. PreviewCommand draws there; AppendCommand then records
 * the row and slider values without executing again. Edits inside the program move records,
 * renumber stage references and replay. EnterChangeMode lowers currentStage to one step until
 * LeaveChangeMode has rebuilt the steps behind it.
 */
#include "texture/program_editing.h"

#include <array>

#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/stages.h"
#include "texture/upload.h"

namespace quob {

namespace {

TextureSlot& CurrentSlot(ProjectState& state) {
  return state.textures.slots[state.textures.currentTexture];
}

// Adds `delta` to every stage reference of step `rec` that satisfies `applies`.
template <typename Pred>
void AdjustStageReferences(TextureCommand& rec, int delta, Pred applies) {
  std::array<int, 2> idx{};
  const int n = StageReferenceParams(rec.command, idx);
  for (int k = 0; k < n; ++k) {
    if (applies(rec.params[idx[k]])) rec.params[idx[k]] += delta;
  }
}

// Room for one more step: a record for it and its stage plus the copy behind it.
bool HasRoomForStep(const ProjectState& state) {
  // At currentStage 5 the program holds 4 steps, so one more needs a limit of at least 5.
  const int steps = state.textures.currentStage - 1;
  return steps < MaxProgramSteps(state.textures.textureSize);
}

}  // namespace

void MakeSlotRecordUsable(TextureSlot& s) {
  // A slot that never received defaults (or was damaged) is treated as an empty 32 x 32 program.
  if (!IsTextureSize(s.storedSize) || s.stageCount < 1 ||
      s.stageCount - 1 > MaxProgramSteps(s.storedSize)) {
    // A valid size survives a bad stage count: size 64 with count 0 becomes an empty 64 x 64
    // program.
    s.storedSize = IsTextureSize(s.storedSize) ? s.storedSize : 32;
    s.stageCount = 1;
  }
}

void CommitWorkingValues(ProjectState& state) {
  TextureStore& t = state.textures;
  TextureSlot& current = t.slots[t.currentTexture];
  current.storedSize = t.textureSize;
  current.stageCount = t.currentStage;
}

void SelectTextureSlot(ProjectState& state, int slot) {
  if (slot < 0 || slot >= kTextureSlotCount) return;
  TextureStore& t = state.textures;
  // Must run before currentTexture changes, or the old slot's size and count would land in the new
  // slot's record.
  CommitWorkingValues(state);
  t.currentTexture = slot;
  TextureSlot& s = t.slots[slot];
  MakeSlotRecordUsable(s);
  t.textureSize = s.storedSize;
  t.currentStage = s.stageCount;
}

void MakeTextureCurrent(ProjectState& state, int slot, ReplayMode mode) {
  if (slot < 0 || slot >= kTextureSlotCount) return;
  SelectTextureSlot(state, slot);
  RegenerateTexture(state, mode);
  state.textures.viewStage = state.textures.currentStage;
  if (mode == ReplayMode::kEditorRefresh) UpdateTextureView(state);
}

void PreviewCommand(ProjectState& state, int row) {
  ExecuteCommand(state, row);
  state.textures.viewStage = state.textures.currentStage;
}

EditStatus AppendCommand(ProjectState& state, int row) {
  TextureStore& t = state.textures;
  if (!IsExecutableRow(t.table, row)) return EditStatus::kNothing;
  if (!HasRoomForStep(state)) return EditStatus::kProgramFull;
  const int cs = t.currentStage;
  // The preview has already filled stage cs. Its copy in cs + 1 becomes the starting content for
  // the next preview, which matters to commands that leave part of their output untouched.
  CopyStage(state, cs, cs + 1);
  TextureCommand& rec = CurrentSlot(state).program[cs];
  rec.command = row;
  const int count = t.table.rows[row].paramCount;
  // Reads at most seven sliders, whatever the table says; parameters past the row's count keep
  // their old values.
  for (int k = 0; k < count && k < 7; ++k) rec.params[k] = t.sliders[k];
  state.services.textureEditor->HistoryAdded(cs, row);
  t.currentStage = cs + 1;
  return EditStatus::kDone;
}

EditStatus InsertEmpty(ProjectState& state, int step) {
  TextureStore& t = state.textures;
  const int n = t.currentStage - 1;
  // On an empty program the history offers no step; Insert then takes step 1 and appends.
  if (n == 0 && step <= 1) step = 1;
  if (step < 1 || step > (n == 0 ? 1 : n)) return EditStatus::kNothing;
  if (!HasRoomForStep(state)) return EditStatus::kProgramFull;
  auto& program = CurrentSlot(state).program;
  // Runs from the top down so that no record is overwritten before it has moved.
  for (int r = n; r >= step; --r) program[r + 1] = program[r];
  for (int r = step + 1; r <= n + 1; ++r) {
    // Inserting at step 2 of 4 moves records 2..4 to 3..5; a reference to stage 3 becomes 4, while
    // one to stage 1 stays.
    AdjustStageReferences(program[r], +1, [step](int32_t v) { return v >= step; });
  }
  program[step].command = kRowEmpty;
  // The program now has n + 1 steps, and currentStage is one more than that.
  t.currentStage = n + 2;
  ReplayProgram(state, ReplayMode::kEditorRefresh);
  t.viewStage = t.currentStage;
  UpdateTextureView(state);
  return EditStatus::kDone;
}

EditStatus DeleteCommand(ProjectState& state, int step) {
  TextureStore& t = state.textures;
  const int n = t.currentStage - 1;
  if (step < 1 || step > n) return EditStatus::kNothing;
  auto& program = CurrentSlot(state).program;
  program[step].text[0] = 0;
  for (int r = step; r < n; ++r) program[r] = program[r + 1];
  for (int r = step; r <= n - 1; ++r) {
    // Deleting step 2 of 4 turns a reference to stage 3 into 2. A reference to stage 2 itself
    // keeps its number and so names the stage of the step that moved up.
    AdjustStageReferences(program[r], -1, [step](int32_t v) { return v > step; });
  }
  t.currentStage = n;
  RegenerateTexture(state, ReplayMode::kEditorRefresh);
  t.viewStage = t.currentStage;
  UpdateTextureView(state);
  return EditStatus::kDone;
}

EditStatus EnterChangeMode(ProjectState& state, int step) {
  TextureStore& t = state.textures;
  if (t.changeMode || step < 1 || step > t.currentStage - 1) return EditStatus::kNothing;
  t.changeMode = true;
  // While the mode lasts currentStage holds the step being changed, so the program's real stage
  // count is kept here for LeaveChangeMode.
  t.changeStageCount = t.currentStage;
  t.changeStep = step;
  t.currentStage = step;
  CopyStage(state, step, step + 1);
  const int row = CurrentSlot(state).program[step].command;
  // Has to come before ExecuteCommand, which takes its parameters from the sliders.
  LoadStepIntoSliders(state, step);
  state.services.textureEditor->StepLoaded(step, row);
  ExecuteCommand(state, row);
  t.viewStage = step;
  UpdateTextureView(state);
  return EditStatus::kDone;
}

EditStatus LeaveChangeMode(ProjectState& state, int row) {
  TextureStore& t = state.textures;
  if (!t.changeMode) return EditStatus::kNothing;
  const int i = t.changeStep;
  const int m = t.changeStageCount;
  auto& program = CurrentSlot(state).program;
  // A header picked while changing would commit nothing and leave the rest of the replay one
  // stage off; the step keeps its own command and stored values instead.
  if (!IsExecutableRow(t.table, row)) {
    row = program[i].command;
    LoadStepIntoSliders(state, i);
    ExecuteCommand(state, row);
  }
  TextureEditorView& editor = *state.services.textureEditor;
  // Drops the entries of steps i to m - 1. With m = 6 and i = 3 these are steps 3, 4 and 5;
  // AppendCommand adds 3 again and the loop adds 4 and 5.
  editor.HistoryRemoveNewest(m - i);
  t.currentStage = i;
  // Stores the sliders as they stand and executes nothing, so stage i must already show this row,
  // from the last preview or the fallback above.
  AppendCommand(state, row);
  for (int j = i + 1; j <= m - 1; ++j) {
    const int r = program[j].command;
    LoadStepIntoSliders(state, j);
    editor.StepLoaded(j, r);
    ExecuteCommand(state, r);
    // Same hand-over as in AppendCommand: stage j + 1 starts from the finished stage j before step
    // j + 1 runs.
    CopyStage(state, j, j + 1);
    editor.HistoryAdded(j, r);
    t.currentStage = j + 1;
  }
  t.currentStage = m;
  t.changeMode = false;
  t.viewStage = t.currentStage;
  UpdateTextureView(state);
  return EditStatus::kDone;
}

void ClearProgram(ProjectState& state) {
  TextureStore& t = state.textures;
  auto& program = CurrentSlot(state).program;
  for (int r = 1; r <= t.currentStage - 1 && r < kProgramRecords; ++r) program[r].text[0] = 0;
  // Commands and parameters stay in the records; the count of 1 alone puts them outside the
  // program.
  t.currentStage = 1;
  ClearStage(state, 1);
  ClearStage(state, 0);
  state.services.textureEditor->HistoryCleared();
  t.viewStage = 1;
  UpdateTextureView(state);
}

EditStatus ChangeTextureSize(ProjectState& state, int size) {
  TextureStore& t = state.textures;
  if (!IsTextureSize(size)) return EditStatus::kNothing;
  // Tested against the requested size before anything is modified, so a refusal leaves slot and
  // picture as they were.
  if (t.currentStage - 1 > MaxProgramSteps(size)) return EditStatus::kTooLarge;
  if (size == t.textureSize) return EditStatus::kNothing;
  // Animated parameters and the clock stand still while the program is rebuilt.
  const int32_t lock = t.animationLock;
  const int32_t frozen = state.render.animationFrozen;
  t.animationLock = 1;
  state.render.animationFrozen = 1;
  t.textureSize = size;
  CreateDeviceTexture(state, t.currentTexture);
  CurrentSlot(state).storedSize = size;
  RegenerateTexture(state, ReplayMode::kEditorRefresh);
  t.viewStage = t.currentStage;
  UpdateTextureView(state);
  // Puts back the saved values rather than zero, so a lock or freeze already in force outlasts the
  // resize.
  t.animationLock = lock;
  state.render.animationFrozen = frozen;
  return EditStatus::kDone;
}

}  // namespace quob
