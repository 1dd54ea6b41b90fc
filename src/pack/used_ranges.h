#pragma once

#include "app/project_state.h"

namespace quob {

// The highest material and texture numbers a project uses: M is the largest material index of
// any object of any scene, T the largest texture index of any object, raised to the map texture
// and both stage textures of every material 0..M (0 when nothing is used). T is at most 255, the
// number of texture slots, whatever a map number says.
struct UsedRanges {
  int maxMaterial = 0;
  int maxTexture = 0;
};

UsedRanges FindUsedRanges(const ProjectState& state);

}  // namespace quob
