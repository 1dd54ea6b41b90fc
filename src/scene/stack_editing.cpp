/*
 * Edits the modifier stack of the current object and keeps the current modifier index in step with
 * it. The functions that change entries first return on an empty stack or, in CreateEntry, handle
 * it separately, and only then call CurrentEntry, which brings the shared index into range.
 * Entries in use stay contiguous from 0.
 */
#include "scene/stack_editing.h"

#include <algorithm>

#include "scene/modifier_table.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

// The current entry of a non-empty stack, brought into 0..count-1 and stored back.
int CurrentEntry(ProjectState& state, const ModifierStack& stack) {
  const int count = std::min<int>(stack.count, kModifierCapacity);
  int& cur = state.scenes.currentModifier;
  // Needs count to be at least 1: std::clamp is undefined when the upper bound lies below the
  // lower one.
  cur = std::clamp(cur, 0, count - 1);
  return cur;
}

// The stored count is a byte and can hold more than the array's 64 entries, so it is capped before
// it serves as a bound.
int EntryCount(const ModifierStack& stack) {
  return std::min<int>(stack.count, kModifierCapacity);
}

}  // namespace

void SetCurrentEntryType(ProjectState& state, int type) {
  ModifierStack& stack = CurrentStack(state);
  if (EntryCount(stack) == 0) return;
  stack.entries[size_t(CurrentEntry(state, stack))].type = uint8_t(type);
}

void CreateEntry(ProjectState& state) {
  ModifierStack& stack = CurrentStack(state);
  const int count = EntryCount(stack);
  if (count >= kModifierCapacity) return;
  if (count == 0) {
    Modifier first;
    first.type = kModBreath;
    first.p[3] = 100;
    stack.entries[0] = first;
    stack.count = 1;
    state.scenes.currentModifier = 0;
    return;
  }
  const int cur = CurrentEntry(state, stack);
  // Runs from the end down so that no entry is overwritten before it has moved: with 3 entries and
  // cur = 0, entry 2 goes to 3, then 1 to 2, and slot 1 is free for the copy.
  for (int k = count; k > cur + 1; --k) stack.entries[size_t(k)] = stack.entries[size_t(k - 1)];
  stack.entries[size_t(cur + 1)] = stack.entries[size_t(cur)];
  stack.count = uint8_t(count + 1);
  state.scenes.currentModifier = cur + 1;
}

void DeleteEntry(ProjectState& state) {
  ModifierStack& stack = CurrentStack(state);
  const int count = EntryCount(stack);
  if (count == 0) return;
  const int cur = CurrentEntry(state, stack);
  // Closing the gap runs upwards, the opposite of CreateEntry, for the same reason.
  for (int k = cur; k + 1 < count; ++k) stack.entries[size_t(k)] = stack.entries[size_t(k + 1)];
  stack.count = uint8_t(count - 1);
  state.scenes.currentModifier = cur > 0 ? cur - 1 : 0;
}

void MoveEntryUp(ProjectState& state) {
  ModifierStack& stack = CurrentStack(state);
  const int count = EntryCount(stack);
  if (count == 0) return;
  const int cur = CurrentEntry(state, stack);
  if (cur + 1 >= count) return;
  std::swap(stack.entries[size_t(cur)], stack.entries[size_t(cur + 1)]);
  state.scenes.currentModifier = cur + 1;
}

void MoveEntryDown(ProjectState& state) {
  ModifierStack& stack = CurrentStack(state);
  if (EntryCount(stack) == 0) return;
  const int cur = CurrentEntry(state, stack);
  if (cur == 0) return;
  std::swap(stack.entries[size_t(cur)], stack.entries[size_t(cur - 1)]);
  state.scenes.currentModifier = cur - 1;
}

void StepEntrySelection(ProjectState& state, EntryStep step) {
  const int count = EntryCount(CurrentStack(state));
  int& cur = state.scenes.currentModifier;
  switch (step) {
    case EntryStep::kPrevious:
      if (cur > 0) --cur;
      break;
    case EntryStep::kNext:
      if (cur < count - 1) ++cur;
      break;
    case EntryStep::kLast:
      // On an empty stack this gives -1, the value for no current modifier.
      cur = count - 1;
      break;
  }
}

void SelectEntry(ProjectState& state, int index) {
  if (index < 0 || index >= EntryCount(CurrentStack(state))) return;
  state.scenes.currentModifier = index;
}

int ModifierTypeForCommand(int commandId) {
  for (int t = 0; t < kModifierTypeCount; ++t) {
    // Id 0 is excluded, so a table row whose command is 0 cannot match.
    if (commandId != 0 && kModifierTypes[size_t(t)].menuCommand == commandId) return t;
  }
  return -1;
}

}  // namespace quob
