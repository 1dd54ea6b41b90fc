#pragma once

#include "app/project_state.h"
#include "scene/point3.h"

namespace quob {

// The object's own modifier stack run on the single point (0, 0, 0), at texture parameters
// (0, 0), grid indices (0, 0) and the object's grid size, with a selection flag of its own that
// starts at 1: the offset the renderer gives lights and the timeline's camera capture follows.
// "time scaller" entries set TimeScale as they do in a build. A scene or object number outside
// the store gives (0, 0, 0).
Point3 EvaluateStackOffset(ProjectState& state, int scene, int object);

}  // namespace quob
