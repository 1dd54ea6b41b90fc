/*
 * Changes the scene list and the current scene's objects for the menu commands, working directly
 * on the SceneStore in the project state. Adding, deleting and selecting end in ShowSceneChange,
 * which reads the state just written, so it has to run last. Clearing and ungrouping leave the
 * scene number alone and refresh just the windows their own changes affect.
 */
#include "menu/scene_menu.h"

#include "scene/object_operations.h"
#include "scene/undo_snapshots.h"

namespace quob {

namespace {

void ShowSceneChange(ProjectState& state) {
  Frontend& f = *state.services.frontend;
  f.Refresh(Window::kMain);  // the Scenes menu and its check mark
  f.Refresh(Window::kObjects);
  f.Refresh(Window::kModifiers);
  f.SetWindowTitle(Window::kView3d, SceneViewTitle(state));
}

}  // namespace

void AddScene(ProjectState& state) {
  SceneStore& sc = state.scenes;
  if (sc.sceneCount < kSceneCapacity) {
    // The old count is the new scene's index: with 3 scenes, slot 3 is set up, the count becomes 4
    // and scene 3 is current.
    const int s = sc.sceneCount;
    ++sc.sceneCount;
    sc.currentScene = uint8_t(s);
    Scene& scene = sc.scenes[s];
    scene.objectCount = 1;
    scene.currentObject = 0;
    state.cloneCopies.Forget(s);  // a new scene has no generated copies
    // The slot's other fields and its modifier list stay as they were.
    SetFirstSceneObject(scene.objects[0]);
  }
  ShowSceneChange(state);
}

void DeleteLastScene(ProjectState& state) {
  SceneStore& sc = state.scenes;
  if (sc.sceneCount > 1) {
    --sc.sceneCount;
    sc.currentScene = uint8_t(sc.sceneCount - 1);
  }
  ShowSceneChange(state);
}

void SelectScene(ProjectState& state, int scene) {
  SceneStore& sc = state.scenes;
  // Tested before the cast to uint8_t, which would turn 256 into scene 0.
  if (scene < 0 || scene >= sc.sceneCount) return;
  sc.currentScene = uint8_t(scene);
  ShowSceneChange(state);
}

bool ClearScene(ProjectState& state) {
  if (!state.services.dialogs->Confirm("Do yo want to clear scene?", "Attention!!!")) return false;
  // The snapshot is of the scene before it is cleared.
  TakeUndoSnapshot(state);
  SceneStore& sc = state.scenes;
  sc.currentModifier = 0;
  Scene& scene = sc.scenes[sc.currentScene];
  // The count alone drops the other objects; their slots keep their old data.
  scene.objectCount = 1;
  scene.currentObject = 0;
  state.cloneCopies.Forget(sc.currentScene);
  SceneObject& o = scene.objects[0];
  o.repeatU = o.repeatV = 1;
  o.material = 0;
  o.normalMode = 0;
  o.gridColumns = o.gridRows = 32;
  o.sizeX = o.sizeY = o.sizeZ = 32;
  o.texture = 0;
  o.type = kObjSphere;
  o.blend = 0;
  o.posX = o.posY = o.posZ = 0;
  o.ctrlMode = 0;  // a link into the cleared slots would keep deforming the sphere
  scene.stacks[0].count = 0;
  state.services.frontend->Refresh(Window::kObjects);
  state.services.frontend->Refresh(Window::kModifiers);
  return true;
}

void Ungroup(ProjectState& state) {
  Scene& scene = state.scenes.scenes[state.scenes.currentScene];
  const SceneObject& current = scene.objects[scene.currentObject];
  if (current.ctrlMode == 0) return;
  const uint8_t control = current.ctrlObject;
  for (int i = 0; i < scene.objectCount; ++i) {
    SceneObject& o = scene.objects[i];
    // The mode marks an object as attached. ctrlObject keeps its old number after a detach, so
    // comparing that alone would also match free objects. The current object passes this test too
    // and is detached in the same loop.
    if (o.ctrlMode != 0 && o.ctrlObject == control) o.ctrlMode = 0;
  }
  state.services.frontend->Refresh(Window::kObjects);
}

std::string SceneViewTitle(const ProjectState& state) {
  return "3d view : angle xz: " + std::to_string(int(state.cameras.viewAngle)) +
         " scene:" + std::to_string(state.scenes.currentScene) +
         " camera:" + std::to_string(state.cameras.currentSlot);
}

}  // namespace quob
