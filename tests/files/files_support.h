#pragma once

#include <string>
#include <vector>

#include "app/frontend.h"
#include "app/project_state.h"
#include "support/test_support.h"

namespace quob::test {

// A small project that uses every stored part: two scenes with objects, modifiers and clone
// records, named materials, moved cameras, two textures with programs (one with DrwTxt), a
// header-only texture and a new-style timeline.
void BuildSampleProject(ProjectState& state);

std::filesystem::path DemoPackPath();

}  // namespace quob::test
