#pragma once

#include <string>

#include "app/project_state.h"

namespace quob {

// "Statistics...": the texture commands, object types (0..21) and modifier types (0..62) that
// the project never uses, as one line:
//   unused texture commands:3,4,unused objects:21,unused modifers:7,
std::string StatisticsText(const ProjectState& state);

}  // namespace quob
