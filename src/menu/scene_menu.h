#pragma once

#include <string>

#include "app/project_state.h"

namespace quob {

// The Scenes menu and the group commands of the Objects menu. Each refreshes the windows that
// show the scene list, the objects and the modifiers, and retitles the 3D view.

// "Add": appends a scene with one default object and makes it current, when fewer than 64
// scenes exist. The windows are refreshed either way.
void AddScene(ProjectState& state);

// "Del last scene": removes the last scene and makes the new last scene current. The only
// scene is never removed, so that a current scene always exists.
void DeleteLastScene(ProjectState& state);

// Scene s of the Scenes menu: makes it current. Numbers outside the scene list do nothing.
void SelectScene(ProjectState& state, int scene);

// "Clear scene": after the user confirms, an undo snapshot of the scene as it was, then the
// current scene holds one plain object with no modifiers. False when the user cancelled.
bool ClearScene(ProjectState& state);

// "Ungroup": when the current object is attached to a control object, every object of the
// current scene attached to the same control object is detached.
void Ungroup(ProjectState& state);

// The 3D view's title after a scene change: "3d view : angle xz: <angle> scene:<s>
// camera:<c>".
std::string SceneViewTitle(const ProjectState& state);

}  // namespace quob
