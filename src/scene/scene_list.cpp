/*
 * Adds, removes, selects and clears scenes in the fixed store of ProjectState. Scenes in use are
 * slots 0 to sceneCount - 1, and removal only lowers the count, so a slot keeps its old contents
 * until it is used again.
 */
#include "scene/scene_list.h"

#include "scene/scene_access.h"

namespace quob {

void AddScene(ProjectState& state) {
  SceneStore& st = state.scenes;
  if (st.sceneCount >= kSceneCapacity) return;
  const int index = st.sceneCount;
  Scene& s = st.scenes[size_t(index)];
  // Dropping the count to 1 is enough to empty the object list; the slots behind it are not
  // erased.
  s.objectCount = 1;
  s.currentObject = 0;
  SceneObject& o = s.objects[0];
  o.type = 0;
  o.posX = o.posY = o.posZ = 0;
  o.sizeX = o.sizeY = o.sizeZ = 64;
  o.gridColumns = o.gridRows = 32;
  o.repeatU = o.repeatV = 1;
  o.texture = 0;
  o.blend = 0;
  st.sceneCount = uint8_t(index + 1);
  st.currentScene = uint8_t(index);
}

void DeleteLastScene(ProjectState& state) {
  SceneStore& st = state.scenes;
  if (st.sceneCount <= 1) return;
  --st.sceneCount;
  // The last scene becomes current even if an earlier one was selected.
  st.currentScene = uint8_t(st.sceneCount - 1);
}

void SelectScene(ProjectState& state, int scene) {
  if (scene < 0 || scene >= state.scenes.sceneCount) return;
  state.scenes.currentScene = uint8_t(scene);
}

void ClearScene(ProjectState& state) {
  state.scenes.currentModifier = 0;
  Scene& s = CurrentScene(state);
  s.objectCount = 1;
  s.currentObject = 0;
  SceneObject& o = s.objects[0];
  o.repeatU = o.repeatV = 1;
  o.material = 0;
  o.normalMode = 0;
  o.gridColumns = o.gridRows = 32;
  o.sizeX = o.sizeY = o.sizeZ = 32;
  o.texture = 0;
  o.type = 0;
  o.blend = 0;
  o.posX = o.posY = o.posZ = 0;
  // A control link would now point at a slot that is no longer part of the scene and deform the
  // cleared sphere with its stale stack.
  o.ctrlMode = 0;
  // Only the count is reset; the old entries remain in the array behind it.
  s.stacks[0].count = 0;
}

bool AskClearScene(ProjectState& state) {
  return state.services.dialogs->Confirm("Do yo want to clear scene?", "Attention!!!");
}

}  // namespace quob
