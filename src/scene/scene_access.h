#pragma once

#include "app/project_state.h"

namespace quob {

// The scene that is edited and drawn.
inline Scene& CurrentScene(ProjectState& state) {
  return state.scenes.scenes[state.scenes.currentScene % kSceneCapacity];
}
inline const Scene& CurrentScene(const ProjectState& state) {
  return state.scenes.scenes[state.scenes.currentScene % kSceneCapacity];
}

// The current object of the current scene, and its modifier stack.
inline SceneObject& CurrentObject(ProjectState& state) {
  Scene& s = CurrentScene(state);
  return s.objects[s.currentObject];
}
inline ModifierStack& CurrentStack(ProjectState& state) {
  Scene& s = CurrentScene(state);
  return s.stacks[s.currentObject];
}

// The highest object count and index that creating and copying may reach.
constexpr int kMaxObjectCount = 255;

}  // namespace quob
