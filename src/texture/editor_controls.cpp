/*
 * Keeps the editor's seven sliders and the picked row in step with the defaults in the command
 * table. Picking a row loads its defaults into the sliders; moving, wheeling or clicking writes
 * the new values back as defaults, while stepping changes the slider alone. The last functions
 * edit the text of the current step record.
 */
#include "texture/editor_controls.h"

#include <algorithm>
#include <cstring>

#include "texture/command_table.h"

namespace quob {

namespace {

// Takes 64 bits so that a slider value plus any int step is summed without overflow before it is
// clamped.
int32_t Limited(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, kParameterMin, kParameterMax));
}

// Gives 0 for a header or an invalid picked row, which lets callers skip their own check before
// indexing the table.
int PickedCount(const ProjectState& state) {
  const TextureStore& t = state.textures;
  if (!IsExecutableRow(t.table, t.pickedRow)) return 0;
  return std::min(t.table.rows[size_t(t.pickedRow)].paramCount, 7);
}

}  // namespace

bool PickCommand(ProjectState& state, int row) {
  TextureStore& t = state.textures;
  if (row < 0 || row >= kCommandRowCount) return false;
  // Must precede PickedCount, which reads the picked row. A header is picked as well, but loads
  // nothing; sliders beyond the count keep their old values.
  t.pickedRow = row;
  const int count = PickedCount(state);
  for (int k = 0; k < count; ++k) t.sliders[size_t(k)] = t.table.rows[size_t(row)].defaults[k];
  return IsExecutableRow(t.table, row);
}

int TabPickRow(int row, bool backwards) {
  constexpr int kLast = kCommandRowCount - 1;
  if (backwards) return row - 1 < 1 ? kLast : row - 1;
  return row + 1 > kLast ? 1 : row + 1;
}

bool PickedHasParameter(const ProjectState& state, int k) {
  return k >= 0 && k < PickedCount(state);
}

void MoveParameter(ProjectState& state, int k, int32_t value) {
  TextureStore& t = state.textures;
  if (k < 0 || k >= 7) return;
  t.sliders[size_t(k)] = Limited(value);
  // All the sliders are handed over, so values changed earlier by StepParameter become defaults
  // here too.
  if (IsExecutableRow(t.table, t.pickedRow)) SetCommandDefaults(t, t.pickedRow, t.sliders);
}

void StepParameter(ProjectState& state, int k, int delta) {
  if (k < 0 || k >= 7) return;
  int32_t& v = state.textures.sliders[size_t(k)];
  v = Limited(int64_t(v) + delta);
}

bool WheelParameter(ProjectState& state, int k, int wheelDelta) {
  if (!PickedHasParameter(state, k)) return false;
  TextureStore& t = state.textures;
  int32_t& v = t.sliders[size_t(k)];
  // Truncation follows the addition, so up and down differ: from 128, a delta of 120 gives 130.4
  // and so 130, while -120 gives 125.6 and so 125.
  v = Limited(int64_t(double(v) + double(wheelDelta) * 0.02));
  t.table.rows[size_t(t.pickedRow)].defaults[k] = v;
  return true;
}

bool SetPickedPosition(ProjectState& state, int column, int row) {
  TextureStore& t = state.textures;
  if (PickedCount(state) < 2) return false;
  CommandDescriptor& d = t.table.rows[size_t(t.pickedRow)];
  if (!d.paramNames[0] || d.paramNames[0][0] != 'x') return false;
  t.sliders[0] = d.defaults[0] = Limited(column);
  t.sliders[1] = d.defaults[1] = Limited(row);
  return true;
}

bool RestorePickedDefaults(ProjectState& state) {
  TextureStore& t = state.textures;
  if (!IsExecutableRow(t.table, t.pickedRow)) return false;
  RestoreFactoryDefaults(t, t.pickedRow);
  // Picking the row again copies the restored defaults into the sliders, so the restore has to
  // come first.
  return PickCommand(state, t.pickedRow);
}

bool DrawTextPicked(const ProjectState& state) {
  return state.textures.pickedRow == kRowDrwTxt;
}

bool TypeDrawTextCharacter(ProjectState& state, char32_t c) {
  TextureStore& t = state.textures;
  const int record = t.currentStage;
  if (record < 1 || record >= kProgramRecords) return false;
  std::array<char, kTextCapacity>& text =
      t.slots[size_t(t.currentTexture)].program[size_t(record)].text;
  // Forces a terminator so that strlen stays inside the array whatever the record held.
  text[kTextCapacity - 1] = 0;
  const size_t length = std::strlen(text.data());
  if (c == 8) {
    if (length == 0) return false;
    text[length - 1] = 0;
    return true;
  }
  if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  const bool allowed = c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '!' ||
                       c == ',' || c == '.' || c == '?';
  // The limit leaves room for the new character and the terminator written after it.
  if (!allowed || length >= size_t(kTextCapacity - 1)) return false;
  text[length] = char(c);
  text[length + 1] = 0;
  return true;
}

}  // namespace quob
