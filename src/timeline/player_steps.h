#pragma once

#include "app/project_state.h"

namespace quob {

// The two styles' steps, run by PlayerStep for the active style.
void OldStyleStep(ProjectState& state);
void NewStyleStep(ProjectState& state);

}  // namespace quob
