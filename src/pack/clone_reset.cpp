#include "pack/clone_reset.h"

#include "scene/clone_expansion.h"

namespace quob {

namespace {

// Position, size, type, grid counts, repeats, material, texture, blend and normal mode: every
// field up to normalMode, the control fields after it stay.
void ClearCopyFields(SceneObject& o) {
  const uint8_t ctrlObject = o.ctrlObject;
  const uint8_t ctrlMode = o.ctrlMode;
  o = SceneObject{};
  o.ctrlObject = ctrlObject;
  o.ctrlMode = ctrlMode;
}

}  // namespace

void CloneReset(ProjectState& state) {
  Scene& scene = state.scenes.scenes[state.scenes.currentScene % kSceneCapacity];
  for (int o = 0; o < scene.objectCount; ++o) {
    const CloneSettings clone = scene.clones[o];
    if (clone.count == 0) continue;
    const int m =
        scene.stacks[o].count <= kModifierCapacity ? scene.stacks[o].count : kModifierCapacity;
    for (int k = 1; k <= clone.count && o + k < kObjectSlots; ++k) {
      if (clone.type != kCloneGroup) ClearCopyFields(scene.objects[o + k]);
      ModifierStack& copy = scene.stacks[o + k];
      for (int e = 0; e < m; ++e) copy.entries[e] = Modifier{};
      if (copy.count == scene.stacks[o].count) copy.count = 0;
    }
  }
}

}  // namespace quob
