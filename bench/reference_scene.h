#pragma once

#include "app/project_state.h"

namespace quob::bench {

// A modifier entry of the given type and values.
Modifier Entry(int type, int p0, int p1, int p2, int p3, int p4);

// The reference scene of the benchmarks, made the current scene of `s`: 64 objects of 32 x 32
// grid cells over eight primitive types, each with eight modifiers, seen from (0, 0, 900) at
// animation time 12.5.
void MakeReferenceScene(ProjectState& s);

}  // namespace quob::bench
