/*
 * Wraps the edits of the current texture slot so that they can be undone and redone. An edit is
 * captured as the state before it, run, and then pushed on the slot's undo list if something came
 * out different; such a push empties the slot's redo list. Undo and redo pass states between the
 * two lists and replay the program when it differs. A finished Change mode, whose starting state
 * waits in the history, is settled before a new edit is captured, so that its edit comes first in
 * the list.
 */
#include "texture/slot_edits.h"

#include <algorithm>
#include <cstring>

#include "texture/command_table.h"
#include "texture/editor_controls.h"
#include "texture/interpreter.h"
#include "texture/upload.h"

namespace quob {

namespace {

bool SameStep(const TextureCommand& a, const TextureCommand& b) {
  return a.command == b.command && a.params == b.params && a.text == b.text;
}

// The name is compared as the whole field, bytes behind its end included, so leftovers there would
// make equal names differ. SetTextureName zeroes the field before it writes.
bool SameSlot(const SlotSnapshot& a, const SlotSnapshot& b) {
  return a.name == b.name && a.type == b.type && a.size == b.size && a.stageCount == b.stageCount &&
         std::equal(a.steps.begin(), a.steps.end(), b.steps.begin(), b.steps.end(), SameStep);
}

// Slot `slot` as it stands: the current slot with its working size and program stage count.
SlotSnapshot CaptureSlot(const ProjectState& state, int slot) {
  const TextureStore& t = state.textures;
  const TextureSlot& s = t.slots[size_t(slot)];
  SlotSnapshot snap;
  snap.name = s.name;
  snap.type = s.type;
  const bool current = slot == t.currentTexture;
  snap.size = current ? t.textureSize : s.storedSize;
  // Steps start at record 1, so a stage count of 3 means two steps, records 1 and 2. The clamp
  // keeps the range below inside the records and turns an empty program into a count of 1 with no
  // steps.
  snap.stageCount = std::clamp(current ? ProgramStageCount(t) : s.stageCount, 1, kProgramRecords);
  snap.steps.assign(s.program.begin() + 1, s.program.begin() + snap.stageCount);
  return snap;
}

// `row` matters only for kDefaults, where it must be a valid table row. The other kinds keep the
// whole slot and do not record it.
SlotEdit CaptureEdit(const ProjectState& state, int slot, SlotEdit::Kind kind, int row) {
  SlotEdit e;
  e.kind = kind;
  if (kind == SlotEdit::kDefaults) {
    e.row = row;
    e.defaults = state.textures.table.rows[size_t(row)].defaults;
  } else {
    e.slot = CaptureSlot(state, slot);
  }
  return e;
}

// True when the edit would put back what is there already.
bool EditChangesNothing(const ProjectState& state, int slot, const SlotEdit& e) {
  if (e.kind == SlotEdit::kDefaults) {
    return state.textures.table.rows[size_t(e.row)].defaults == e.defaults;
  }
  return SameSlot(CaptureSlot(state, slot), e.slot);
}

void Push(ProjectState& state, int slot, SlotEdit edit) {
  SlotEditHistory& h = state.textureEdits;
  // Push runs after the edit, so this compares the state before with the state now. An edit that
  // was refused or had no effect leaves both lists alone, redo included.
  if (EditChangesNothing(state, slot, edit)) return;
  h.redo[size_t(slot)].clear();
  std::vector<SlotEdit>& undo = h.undo[size_t(slot)];
  // In both cases below the older entry stays. After "a" became "ab" and then "abc", the top still
  // holds "a", and one undo goes back to it.
  if (!undo.empty()) {
    const SlotEdit& top = undo.back();
    // Typing a name is one edit, not one per character.
    if (edit.kind == SlotEdit::kName && top.kind == SlotEdit::kName) return;
    // A load over a step being changed would keep the slot twice as it was.
    if (edit.kind == top.kind && edit.kind != SlotEdit::kDefaults && SameSlot(edit.slot, top.slot))
      return;
  }
  undo.push_back(std::move(edit));
  if (undo.size() > SlotEditHistory::kDepth) undo.erase(undo.begin());
}

// Change mode keeps the slot as it found it until the mode has ended (by "OK", "prerender" or a
// change of slot); then it is an edit when the program came out different.
void SettleChange(ProjectState& state) {
  SlotEditHistory& h = state.textureEdits;
  if (!h.changeStart || state.textures.changeMode) return;
  SlotEdit start = std::move(*h.changeStart);
  // Moving the value out leaves the optional engaged; without the reset the next call would push
  // the emptied edit.
  h.changeStart.reset();
  // The mode may have ended by a change of slot, so the edit goes to the slot it began on and not
  // to the current one.
  Push(state, h.changeStartSlot, std::move(start));
}

void RestoreSlot(ProjectState& state, const SlotSnapshot& snap) {
  TextureStore& t = state.textures;
  const int current = t.currentTexture;
  TextureSlot& slot = t.slots[size_t(current)];
  // Taken before the first write, since the flags below decide from it how much work is due: a
  // name alone needs no replay and no upload, a type alone needs a new device texture, a size
  // needs both.
  const SlotSnapshot now = CaptureSlot(state, current);
  slot.name = snap.name;
  const bool program = now.size != snap.size || now.stageCount != snap.stageCount ||
                       !std::equal(now.steps.begin(), now.steps.end(), snap.steps.begin(),
                                   snap.steps.end(), SameStep);
  const bool device = now.size != snap.size || now.type != snap.type;
  slot.type = snap.type;
  if (program) {
    // Records behind the restored steps keep their old content; the stage count set below is what
    // ends the program.
    std::copy(snap.steps.begin(), snap.steps.end(), slot.program.begin() + 1);
    t.textureSize = snap.size;
    t.currentStage = snap.stageCount;
    slot.storedSize = snap.size;
    slot.stageCount = snap.stageCount;
  }
  if (device) CreateDeviceTexture(state, current);
  if (program) {
    RegenerateTexture(state, ReplayMode::kEditorRefresh);
    t.viewStage = t.currentStage;
  }
  if (program || device) UpdateTextureView(state);
}

void Apply(ProjectState& state, const SlotEdit& e) {
  TextureStore& t = state.textures;
  if (e.kind == SlotEdit::kDefaults) {
    t.table.rows[size_t(e.row)].defaults = e.defaults;
    if (t.pickedRow == e.row) PickCommand(state, e.row);
    return;
  }
  RestoreSlot(state, e.slot);
}

bool Step(ProjectState& state, bool undo) {
  // Puts a Change edit that has just ended on top of the undo list, so that undo takes it back
  // before anything older.
  SettleChange(state);
  if (state.textures.changeMode) return false;
  SlotEditHistory& h = state.textureEdits;
  const int slot = state.textures.currentTexture;
  std::vector<SlotEdit>& from = undo ? h.undo[size_t(slot)] : h.redo[size_t(slot)];
  std::vector<SlotEdit>& to = undo ? h.redo[size_t(slot)] : h.undo[size_t(slot)];
  if (from.empty()) return false;
  SlotEdit e = std::move(from.back());
  from.pop_back();
  // The present state goes to the other list under the same kind and row, and has to be captured
  // before Apply overwrites it. Push would clear the redo list, so it is not used. One entry
  // leaves and one enters, so the lists together do not grow.
  to.push_back(CaptureEdit(state, slot, e.kind, e.row));
  Apply(state, e);
  return true;
}

// Runs `edit` on the current slot and keeps the slot as it was when the edit changed it.
template <typename Edit>
auto Remembered(ProjectState& state, SlotEdit::Kind kind, Edit edit, int row = -1) {
  SettleChange(state);
  const int slot = state.textures.currentTexture;
  SlotEdit before = CaptureEdit(state, slot, kind, row);
  auto result = edit();
  // The result of `edit` is only passed on; comparing the states decides whether there is
  // something to undo.
  Push(state, slot, std::move(before));
  return result;
}

}  // namespace

SlotEdit CaptureSlotEdit(ProjectState& state, SlotEdit::Kind kind) {
  SettleChange(state);
  return CaptureEdit(state, state.textures.currentTexture, kind, state.textures.pickedRow);
}

void KeepSlotEdit(ProjectState& state, SlotEdit edit) {
  // A load can end Change mode between capture and keep. The state from the start of the mode is
  // then pushed here, and Push drops the load's own state if it is the same.
  SettleChange(state);
  Push(state, state.textures.currentTexture, std::move(edit));
}

EditStatus CommitPickedCommand(ProjectState& state) {
  TextureStore& t = state.textures;
  if (t.changeMode) {
    const EditStatus s = LeaveChangeMode(state, t.pickedRow);
    // The state pushed here is the one BeginChange saved, so undo returns to the step as it was
    // before the mode.
    SettleChange(state);
    return s;
  }
  return Remembered(state, SlotEdit::kProgram, [&] { return AppendCommand(state, t.pickedRow); });
}

EditStatus InsertStep(ProjectState& state, int step) {
  return Remembered(state, SlotEdit::kProgram, [&] { return InsertEmpty(state, step); });
}

EditStatus DeleteStep(ProjectState& state, int step) {
  return Remembered(state, SlotEdit::kProgram, [&] { return DeleteCommand(state, step); });
}

EditStatus BeginChange(ProjectState& state, int step) {
  SettleChange(state);
  SlotEditHistory& h = state.textureEdits;
  const int slot = state.textures.currentTexture;
  // Captured before the mode is entered but handed to the history only if entering succeeded, so a
  // refused change leaves nothing waiting.
  SlotEdit start = CaptureEdit(state, slot, SlotEdit::kProgram, -1);
  const EditStatus s = EnterChangeMode(state, step);
  if (s == EditStatus::kDone) {
    h.changeStart = std::move(start);
    h.changeStartSlot = slot;
  }
  return s;
}

EditStatus Prerender(ProjectState& state) {
  TextureStore& t = state.textures;
  if (!t.changeMode) return EditStatus::kNothing;
  const int step = t.changeStep;
  LeaveChangeMode(state, t.pickedRow);
  // Closes the edit so far: a prerender that changed the step gets an undo entry of its own, and
  // BeginChange captures a new start.
  SettleChange(state);
  // The view keeps showing the whole program's result while the mode goes on.
  const int shown = t.viewStage;
  const EditStatus s = BeginChange(state, step);
  t.viewStage = shown;
  UpdateTextureView(state);
  return s;
}

void ClearTexture(ProjectState& state) {
  Remembered(state, SlotEdit::kProgram, [&] {
    ClearProgram(state);
    // Remembered stores the result in a variable, which a lambda returning void would not allow.
    return true;
  });
}

bool RestoreDefaults(ProjectState& state) {
  const int row = state.textures.pickedRow;
  // Checked before Remembered, as capturing the defaults indexes the table with this row.
  if (!IsExecutableRow(state.textures.table, row)) return false;
  return Remembered(
      state, SlotEdit::kDefaults, [&] { return RestorePickedDefaults(state); }, row);
}

EditStatus SetTextureSize(ProjectState& state, int size) {
  return Remembered(state, SlotEdit::kProgram, [&] { return ChangeTextureSize(state, size); });
}

bool SetTextureType(ProjectState& state, int32_t type) {
  if (type < kTextureNormal || type > kTextureDmap) return false;
  return Remembered(state, SlotEdit::kProgram, [&] {
    TextureStore& t = state.textures;
    t.slots[size_t(t.currentTexture)].type = type;
    CreateDeviceTexture(state, t.currentTexture);
    // The new device texture receives the shown stage at once.
    UpdateTextureView(state);
    return true;
  });
}

bool SetTextureName(ProjectState& state, std::string_view name) {
  std::string kept;
  bool complete = true;
  for (char c : name) {
    if (c == ';' || c == '\n' || c == '\r') {
      complete = false;
      continue;
    }
    kept += c;
  }
  // The editor's names are UTF-8: a long one is cut before the character the field cannot hold
  // whole, not inside it.
  if (kept.size() > size_t(kNameFieldLength)) {
    size_t end = size_t(kNameFieldLength);
    while (end > 0 && (uint8_t(kept[end]) & 0xC0) == 0x80) --end;
    // With the limit of 98, a two-byte character in bytes 97 and 98 makes `end` step back from 98
    // to 97, and the character is dropped whole.
    kept.resize(end);
  }
  Remembered(state, SlotEdit::kName, [&] {
    TextureStore& t = state.textures;
    std::array<char, kNameCapacity>& field = t.slots[size_t(t.currentTexture)].name;
    field.fill(0);
    std::memcpy(field.data(), kept.data(), kept.size());
    return true;
  });
  return complete;
}

// The state is not const because settling may add the very edit that makes the answer true.
bool CanUndoSlotEdit(ProjectState& state) {
  SettleChange(state);
  return !state.textures.changeMode &&
         !state.textureEdits.undo[size_t(state.textures.currentTexture)].empty();
}

bool CanRedoSlotEdit(ProjectState& state) {
  SettleChange(state);
  return !state.textures.changeMode &&
         !state.textureEdits.redo[size_t(state.textures.currentTexture)].empty();
}

bool UndoSlotEdit(ProjectState& state) {
  return Step(state, true);
}

bool RedoSlotEdit(ProjectState& state) {
  return Step(state, false);
}

void ForgetSlotEdits(ProjectState& state) {
  SlotEditHistory& h = state.textureEdits;
  for (auto& list : h.undo) list.clear();
  for (auto& list : h.redo) list.clear();
  // A start left here would later be pushed as an edit of a program that has been replaced.
  h.changeStart.reset();
}

}  // namespace quob
