#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// The device lights of a scene pass: lighting on with a white global ambient, then one light per
// sun (directional) or lamp (point) object of the current scene, in object order, at most eight.
// Lights are placed in view space by the camera's turn and zoom (not by the view mode), with
// their material's colours. The current object index is left as it was.
void SetUpLights(ProjectState& state, gfx::Device& device);

}  // namespace quob
