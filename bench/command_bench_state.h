#pragma once

#include <memory>

#include "app/project_state.h"

namespace quob::bench {

// A state for timing one command at size S at CurrentStage 2: its program folder holds the
// image LoadTGA reads ("bench.tga", 1024 x 1024, slot 0's name) and the default font, step 2
// carries a DrwTxt text, and stage 1 (copied into stage 2) has varied bytes, as a real
// program's would.
std::unique_ptr<ProjectState> CommandBenchState(int size);

}  // namespace quob::bench
