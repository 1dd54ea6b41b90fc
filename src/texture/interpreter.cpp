#include "texture/interpreter.h"

#include <algorithm>

#include "texture/command_routines.h"
#include "texture/command_table.h"
#include "texture/stages.h"
#include "texture/upload.h"

namespace quob {

void ExecuteCommand(ProjectState& state, int row) {
  TextureStore& t = state.textures;
  if (!IsExecutableRow(t.table, row)) return;
  const int cs = t.currentStage;
  // The output stage must lie inside StageMemory (its input may be stage 0, or the zero lead).
  if (cs < 1 || !StageInRange(state, cs)) return;

  const CommandDescriptor& d = t.table.rows[row];
  CommandArgs args{};
  args.out = StagePointer(state, cs);
  args.prev = StagePointer(state, cs - 1);
  args.size = t.textureSize;

  switch (row) {
    case kRowMap2dPShift:
    case kRowMap2dPShift2:
      t.sliders[0] = std::max(std::min(t.sliders[0], cs - 1), 1);
      break;
    case kRowMixer:
      t.sliders[0] = std::max(std::min(t.sliders[0], cs - 1), 1);
      t.sliders[1] = std::max(std::min(t.sliders[1], cs - 1), 1);
      break;
    case kRowAddSprite:
      t.sliders[2] = std::max(t.sliders[2], 1);
      break;
    default:
      break;
  }
  for (int k = 0; k < d.paramCount && k < 7; ++k) args.p[k] = t.sliders[k];

  static constexpr char kNoText[] = "";
  args.text = kNoText;
  if (row == kRowDrwTxt && cs < kProgramRecords) {
    TextureCommand& rec = t.slots[t.currentTexture].program[cs];
    rec.text[kTextCapacity - 1] = 0;  // the field always ends in a NUL
    args.text = rec.text.data();
  }

  if (CommandRoutine routine = Routines().byRow[row]) routine(state, args);
}

void LoadStepIntoSliders(ProjectState& state, int step) {
  TextureStore& t = state.textures;
  if (step < 0 || step >= kProgramRecords) return;
  const TextureCommand& rec = t.slots[t.currentTexture].program[step];
  const int row = rec.command;
  const int count = row >= 0 && row < kCommandRowCount ? t.table.rows[row].paramCount : 0;
  for (int k = 0; k < count && k < 7; ++k) t.sliders[k] = rec.params[k];
}

namespace {

bool OverwritesOut(int row) {
  return row >= 0 && row < kCommandRowCount && Routines().overwritesOut[size_t(row)];
}

void Replay(ProjectState& state, ReplayMode mode, bool clearFirst) {
  TextureStore& t = state.textures;
  TextureEditorView& editor = *state.services.textureEditor;
  const int m = t.currentStage;
  MapStages(state, m + 1);
  t.currentStage = 1;
  if (clearFirst) {
    ClearStage(state, 1);
    ClearStage(state, 0);
  }
  if (mode == ReplayMode::kEditorRefresh) editor.HistoryCleared();
  // Each finished stage i is copied into stage i + 1, the next step's out. The copy waits
  // until that step is known: a command that writes all of out itself makes it unnecessary
  // (the bytes are the same either way), and after the last step it goes to stage M.
  int copyPending = 0;  // stage that still has to be copied into the next one, 0 for none
  for (int i = 1; i <= m - 1 && i < kProgramRecords; ++i) {
    const int row = t.slots[t.currentTexture].program[i].command;
    LoadStepIntoSliders(state, i);
    if (mode == ReplayMode::kEditorRefresh) editor.StepLoaded(i, row);
    if (copyPending != 0 && !OverwritesOut(row)) CopyStage(state, copyPending, i);
    ExecuteCommand(state, row);
    t.viewStage = i;
    copyPending = i;
    if (mode == ReplayMode::kEditorRefresh) {
      editor.HistoryAdded(i, row);
      UpdateTextureView(state);
    }
    t.currentStage = i + 1;
  }
  if (copyPending != 0) CopyStage(state, copyPending, copyPending + 1);
  t.currentStage = m;
  t.viewStage = std::max(m - 1, 0);
  if (mode == ReplayMode::kCalcTexture) UpdateTextureView(state);
}

}  // namespace

void RegenerateTexture(ProjectState& state, ReplayMode mode) {
  Replay(state, mode, true);
}

void ReplayProgram(ProjectState& state, ReplayMode mode) {
  Replay(state, mode, false);
}

}  // namespace quob
