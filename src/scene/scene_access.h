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

// The current modifier entry of the current object's stack; nullptr when no entry is current
// (an empty stack, or the current modifier -1 after an object was created).
inline Modifier* CurrentModifierEntry(ProjectState& state) {
  ModifierStack& stack = CurrentStack(state);
  const int m = state.scenes.currentModifier;
  return m >= 0 && m < stack.count && m < kModifierCapacity ? &stack.entries[size_t(m)] : nullptr;
}

// The highest object count and index that creating and copying may reach.
constexpr int kMaxObjectCount = 255;

}  // namespace quob
