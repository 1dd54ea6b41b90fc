#pragma once

#include "app/project_state.h"

namespace quob {

// Control objects of the current object (objects window "groups" box).

// The pick of "Set ctrl obj": object `controller` becomes the current object's control object in
// mode locCS; the position is not changed.
void SetControlObject(ProjectState& state, int controller);
// "locCS": the control object's position is added to the current object's; mode locCS.
void UseLocalControlSpace(ProjectState& state);
// "glCS": the control object's position is subtracted from the current object's; mode glCS.
void UseGlobalControlSpace(ProjectState& state);
// "Reset ctrl obj": no control object; the position is not changed.
void ResetControlObject(ProjectState& state);

// "Ungroup" is the Objects menu command of menu/scene_menu.h.

// "Clone group (current level)": appends a copy of the current object's control object and then a
// copy of every object attached to it, attached to the new copy. The current object stays
// current. Appends stop when the scene is full, so a group may be copied in part.
void CloneGroup(ProjectState& state);

}  // namespace quob
