#pragma once

#include "app/project_state.h"

namespace quob {

// Clears the generated clone copies of the current scene before a save or an export, so that
// only their sources are stored; the next draw rebuilds them. For every object with a clone
// count n, the n objects after it lose their fields from position to normal mode (unless the
// layout is "group", whose slots keep their own objects) and the modifier entries copied from
// the source.
void CloneReset(ProjectState& state);

}  // namespace quob
