#pragma once

#include <array>

#include "app/project_state.h"

namespace quob {

// Clone layouts ("type" in the objects window's "clones" group).
enum CloneType : uint8_t {
  kCloneRotateXz = 0,
  kCloneRotateXy = 1,
  kCloneRotateZy = 2,
  kCloneLineX = 3,
  kCloneLineY = 4,
  kCloneLineZ = 5,
  kCloneGroup = 6,
  kCloneZoomXyz = 7,
  kCloneRingXy = 8,
  kCloneModifierRepeat = 9,
  kCloneFlipX = 10,
  kCloneFlipY = 11,
  kCloneFlipZ = 12,
  kCloneRandXyz = 13,
  kCloneRandXz = 14,
  kCloneRandSphere = 15,
};
constexpr int kCloneTypeCount = 16;
extern const std::array<const char*, kCloneTypeCount> kCloneTypeNames;

// Regenerates the clone copies of a scene: every object o with a clone count n > 0, in index
// order, overwrites slots o + 1 .. o + n with copies of itself placed by its layout (copies
// written earlier in the pass expand in turn). Slots past the 256 that a scene has are not
// written. Modifier entries that would lie past the 64 of a stack are not written either.
void ExpandClones(Scene& scene);

// The same for the current scene, as the renderer does before it draws a scene.
void ExpandClonesOfCurrentScene(ProjectState& state);

}  // namespace quob
