/*
 * Edits a scene's object list, which is kept as four parallel arrays (objects, modifier stacks,
 * clones, effects) sharing one slot number, so moving an object has to carry all four. Inserting
 * after the current object and deleting it first put back the generated clone copies, then adjust
 * control links, then shift slots, and change the object count last of these. The current modifier
 * is an index into the current object's stack, so it is reset where another stack becomes current.
 */
#include "scene/object_operations.h"

#include "scene/clone_expansion.h"
#include "scene/scene_access.h"
#include "texture/program_editing.h"

namespace quob {

namespace {

// Copies object slot `from` with its parallel tables into slot `to`.
void CopySlot(Scene& s, int from, int to) {
  s.objects[size_t(to)] = s.objects[size_t(from)];
  s.stacks[size_t(to)] = s.stacks[size_t(from)];
  s.clones[size_t(to)] = s.clones[size_t(from)];
  s.effects[size_t(to)] = s.effects[size_t(from)];
}

void SwapSlots(Scene& s, int a, int b) {
  std::swap(s.objects[size_t(a)], s.objects[size_t(b)]);
  std::swap(s.stacks[size_t(a)], s.stacks[size_t(b)]);
  std::swap(s.clones[size_t(a)], s.clones[size_t(b)]);
  std::swap(s.effects[size_t(a)], s.effects[size_t(b)]);
}

// Moves the control links of the scene's objects that point past `index` by `delta`. A link to
// slot 255 (past every object a scene can hold) is left alone instead of wrapping to 0.
void ShiftControlLinks(Scene& s, int index, int delta) {
  for (int k = 0; k < s.objectCount; ++k) {
    SceneObject& o = s.objects[size_t(k)];
    // With ctrlMode 0 the stored number is not treated as a link and stays as it is. For index 3
    // and delta +1, a link to 5 becomes 6, while a link to 3 stays because that object keeps its
    // slot.
    if (o.ctrlMode == 0 || o.ctrlObject <= index) continue;
    if (delta > 0 && o.ctrlObject == kObjectSlots - 1) continue;
    o.ctrlObject = uint8_t(o.ctrlObject + delta);
  }
}

// Opens slot current + 1 by moving the objects after the current one up by one.
// False when the scene is full.
bool InsertAfterCurrent(Scene& s) {
  const int cur = s.currentObject;
  // The shift below writes as high as slot objectCount, so a free slot must exist before any link
  // or object is changed.
  if (cur >= kMaxObjectCount || s.objectCount >= kMaxObjectCount) return false;
  ShiftControlLinks(s, cur, +1);
  // Runs from the top down so that each object is copied before its slot is overwritten: with cur
  // 1 and four objects, 3 goes to 4, then 2 to 3. Slot 2 still holds its old contents and the
  // count is unchanged; the caller must fill the slot and raise the count.
  for (int k = s.objectCount - 1; k > cur; --k) CopySlot(s, k, k + 1);
  return true;
}

// The edits below move objects to other slots: the generated clone copies go back to what the
// user made first, and the next draw generates them again from the moved sources.
void PutBackClonesBeforeMoving(ProjectState& state) {
  PutBackCloneCopies(state, state.scenes.currentScene % kSceneCapacity);
}

int LastEntry(const Scene& s) {
  // Converted to int before subtracting, so an empty stack gives -1.
  return int(s.stacks[s.currentObject].count) - 1;
}

}  // namespace

void CreateObject(ProjectState& state, int type) {
  PutBackClonesBeforeMoving(state);
  Scene& s = CurrentScene(state);
  if (!InsertAfterCurrent(s)) return;
  const int cur = s.currentObject;
  const int slot = cur + 1;
  SceneObject o = s.objects[size_t(cur)];
  o.posX = o.posY = o.posZ = 0;
  o.sizeX = o.sizeY = o.sizeZ = 64;
  o.type = uint8_t(type);
  // The grid counts must not be 0, because the mesh builder divides by them.
  o.gridColumns = o.gridRows = 32;
  o.repeatU = o.repeatV = 1;
  o.material = 0;
  o.blend = 0;
  o.normalMode = 0;
  o.ctrlObject = 0;
  o.ctrlMode = 0;
  s.objects[size_t(slot)] = o;
  s.stacks[size_t(slot)] = ModifierStack{};
  s.clones[size_t(slot)] = s.clones[size_t(cur)];
  s.effects[size_t(slot)] = 0;
  s.currentObject = uint8_t(slot);
  ++s.objectCount;
  state.scenes.currentModifier = -1;
}

void DuplicateObject(ProjectState& state) {
  PutBackClonesBeforeMoving(state);
  Scene& s = CurrentScene(state);
  if (!InsertAfterCurrent(s)) return;
  const int cur = s.currentObject;
  // Copied after the links were shifted, so the duplicate gets the current object's adjusted link.
  // The current modifier can keep its value, since both stacks are equal.
  CopySlot(s, cur, cur + 1);
  s.currentObject = uint8_t(cur + 1);
  ++s.objectCount;
}

void AppendObjectCopy(ProjectState& state) {
  Scene& s = CurrentScene(state);
  if (s.currentObject >= kMaxObjectCount || s.objectCount >= kMaxObjectCount) return;
  // The copy goes behind the last object and nothing else changes its slot, so no control link
  // needs shifting.
  const int slot = s.objectCount;
  CopySlot(s, s.currentObject, slot);
  s.currentObject = uint8_t(slot);
  ++s.objectCount;
}

void DeleteObject(ProjectState& state) {
  PutBackClonesBeforeMoving(state);
  Scene& s = CurrentScene(state);
  if (s.objectCount < 2) return;
  const int cur = s.currentObject;
  ShiftControlLinks(s, cur, -1);
  // Runs upward, the reverse of the insertion, so each object is read before it is overwritten:
  // with cur 1 and four objects, 2 goes to 1, then 3 to 2.
  for (int k = cur; k + 1 < s.objectCount; ++k) CopySlot(s, k + 1, k);
  --s.objectCount;
  // Only needed when the last object was deleted: with three objects and cur 2, the count drops to
  // 2 and the index to 1. The two steps after this read the current object, so the index must be
  // settled first.
  if (s.currentObject >= s.objectCount) s.currentObject = uint8_t(s.objectCount - 1);
  state.scenes.currentModifier = LastEntry(s);
  ApplyTextureMaterialAutofocus(state);
}

void MoveObjectUp(ProjectState& state) {
  PutBackClonesBeforeMoving(state);
  Scene& s = CurrentScene(state);
  const int cur = s.currentObject;
  if (cur + 1 >= s.objectCount) return;
  // The stack moves with its object, so the current modifier index still fits.
  SwapSlots(s, cur, cur + 1);
  s.currentObject = uint8_t(cur + 1);
}

void MoveObjectDown(ProjectState& state) {
  PutBackClonesBeforeMoving(state);
  Scene& s = CurrentScene(state);
  const int cur = s.currentObject;
  if (cur == 0 || cur >= s.objectCount) return;
  SwapSlots(s, cur, cur - 1);
  s.currentObject = uint8_t(cur - 1);
}

void SelectObject(ProjectState& state, int index) {
  Scene& s = CurrentScene(state);
  if (index < 0 || index >= s.objectCount) return;
  s.currentObject = uint8_t(index);
  state.scenes.currentModifier = LastEntry(s);
}

void StepObjectSelection(ProjectState& state, ObjectStep step) {
  Scene& s = CurrentScene(state);
  int index = s.currentObject;
  switch (step) {
    case ObjectStep::kFirst:
      index = 0;
      break;
    case ObjectStep::kPrevious:
      if (index > 0) --index;
      break;
    case ObjectStep::kNext:
      if (index < s.objectCount - 1) ++index;
      break;
    case ObjectStep::kLast:
      index = s.objectCount - 1;
      break;
  }
  // SelectObject refuses the -1 that kLast yields in an empty scene. At either end of the list the
  // index stays the same, but the current modifier is still reset to the last entry.
  SelectObject(state, index);
  if (step == ObjectStep::kPrevious || step == ObjectStep::kNext) {
    ApplyTextureMaterialAutofocus(state);
  }
}

void ApplyTextureMaterialAutofocus(ProjectState& state) {
  if (!state.layout.textureMaterialAutofocus) return;
  const SceneObject& o = CurrentObject(state);
  state.materials.current = o.material;
  state.services.frontend->Refresh(Window::kMaterialEditor);
  if (o.texture != state.textures.currentTexture) MakeTextureCurrent(state, o.texture);
}

}  // namespace quob
