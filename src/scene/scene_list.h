#pragma once

#include "app/project_state.h"

namespace quob {

// Scenes menu "Add": a new last scene holding one sphere becomes current (refused at 64 scenes).
void AddScene(ProjectState& state);

// "Del last scene": removes the last scene and makes the new last scene current. The only scene
// is never removed.
void DeleteLastScene(ProjectState& state);

// Makes scene `scene` current (ignored past the scene count).
void SelectScene(ProjectState& state, int scene);

// "Clear scene" after the user has confirmed: the current scene becomes a single sphere of size
// 32 with an empty modifier stack and no control link.
void ClearScene(ProjectState& state);

// Asks "Do yo want to clear scene?" (OK / Cancel); true for OK. The menu command takes its undo
// snapshot between the answer and ClearScene.
bool AskClearScene(ProjectState& state);

}  // namespace quob
