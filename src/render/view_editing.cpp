/*
 * Edits the current scene in place on behalf of the 3D view. Copying fills the clipboard in the
 * view state, which pasting reads back; the other functions change the current object, its
 * modifier entries or the editors' selection and then refresh the windows concerned. Edits of an
 * entry return false, before touching or refreshing anything, when none is current. Only pasting
 * takes an undo snapshot here.
 */
#include "render/view_editing.h"

#include <algorithm>

#include "platform/truncate_int.h"
#include "render/dragging.h"
#include "scene/modifier_table.h"
#include "scene/object_tables.h"
#include "scene/scene_access.h"
#include "scene/undo_snapshots.h"
#include "texture/program_editing.h"

namespace quob {

void CopyCurrentObject(ProjectState& state) {
  ObjectClipboard& clip = state.view.clipboard;
  clip.object = CurrentObject(state);
  clip.stack = CurrentStack(state);
  clip.full = true;
}

bool PasteObject(ProjectState& state) {
  Scene& s = CurrentScene(state);
  const ObjectClipboard& clip = state.view.clipboard;
  // The limit is tested before the slot is used, so the last possible paste happens at 254
  // objects: the copy goes into slot 254 and the count becomes 255.
  const bool pasted = clip.full && s.objectCount < kMaxObjectCount;
  if (pasted) {
    const int slot = s.objectCount;
    s.objects[size_t(slot)] = clip.object;
    s.stacks[size_t(slot)] = clip.stack;
    s.currentObject = uint8_t(slot);
    ++s.objectCount;
  }
  state.services.frontend->Refresh(Window::kObjects);
  state.services.frontend->Refresh(Window::kModifiers);
  // Slot, count and current object are all set by now, so the snapshot follows the finished paste.
  if (pasted) TakeUndoSnapshot(state);
  return pasted;
}

bool StepCurrentEntryType(ProjectState& state, int step) {
  Modifier* entry = CurrentModifierEntry(state);
  if (!entry) return false;
  // A type outside the list (from a damaged file) has no row selected: either step lands on the
  // first row.
  const int row = entry->type < kModifierTypeCount ? entry->type : -1;
  // There is no wrap-around: row 0 with step -1 gives -1 and is held at 0. The entry's parameters
  // stay as they are.
  entry->type = uint8_t(std::clamp(row + step, 0, kModifierTypeCount - 1));
  state.services.frontend->Refresh(Window::kModifiers);
  return true;
}

bool ChangeCurrentEntryValue(ProjectState& state, EntryValue value, double amount) {
  Modifier* entry = CurrentModifierEntry(state);
  if (!entry) return false;
  if (value == EntryValue::kP4) {
    // The sum is formed in double and truncated afterwards, so small amounts can vanish: 5 + 0.9
    // stays 5. Results past the range stop at its end, as 120 + 10 gives 127.
    entry->p[4] = int16_t(std::clamp(TruncateToInt32(entry->p[4] + amount), -128, 127));
  } else {
    const int32_t p3 = TruncateToInt32(entry->p[3] + amount);
    // Unlike P4, a result out of range is dropped, not clamped: 32760 + 10 leaves P3 at 32760, and
    // the call still returns true.
    if (p3 > -32767 && p3 < 32767) entry->p[3] = int16_t(p3);
  }
  state.services.frontend->Refresh(Window::kModifiers);
  return true;
}

bool NegateCurrentEntryP3(ProjectState& state) {
  Modifier* entry = CurrentModifierEntry(state);
  if (!entry) return false;
  entry->p[3] = int16_t(-entry->p[3]);
  state.services.frontend->Refresh(Window::kModifiers);
  return true;
}

void StepModifierSelection(ProjectState& state, EntryStep step) {
  StepEntrySelection(state, step);
  // The modifier anchor belongs to the current entry, so the selection has to change first.
  RefreshDragAnchors(state);
  state.services.frontend->Refresh(Window::kModifiers);
}

void CycleNormalMode(ProjectState& state) {
  SceneObject& o = CurrentObject(state);
  o.normalMode = NextNormalMode(o.normalMode);
  state.services.frontend->Refresh(Window::kObjects);
}

void ShowMaterialAndTextureOfCurrentObject(ProjectState& state) {
  const SceneObject& o = CurrentObject(state);
  state.materials.current = o.material;
  state.services.frontend->Refresh(Window::kMaterialEditor);
  // An index outside the slots leaves the texture editor on its present texture.
  if (o.texture < kTextureSlotCount && o.texture != state.textures.currentTexture) {
    MakeTextureCurrent(state, o.texture);
  }
  state.services.frontend->Refresh(Window::kTextureEditor);
}

}  // namespace quob
