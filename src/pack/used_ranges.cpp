/*
 * Finds the highest material and texture numbers in use with one pass over the objects and a
 * second over the materials up to the highest found.
 */
#include "pack/used_ranges.h"

#include <algorithm>

namespace quob {

UsedRanges FindUsedRanges(const ProjectState& state) {
  UsedRanges r;
  const SceneStore& sc = state.scenes;
  for (int s = 0; s < sc.sceneCount && s < kSceneCapacity; ++s) {
    const Scene& scene = sc.scenes[s];
    for (int k = 0; k < scene.objectCount; ++k) {
      r.maxMaterial = std::max<int>(r.maxMaterial, scene.objects[k].material);
      r.maxTexture = std::max<int>(r.maxTexture, scene.objects[k].texture);
    }
  }
  // Starts at material 0 even without objects. An object texture of 3 and a map of 12 give 12.
  for (int m = 0; m <= r.maxMaterial; ++m) {
    const Material& mat = state.materials.records[m];
    r.maxTexture =
        std::max({r.maxTexture, int{mat.map}, int{mat.stage1Texture}, int{mat.stage2Texture}});
  }
  // A map number is a free integer; no slot lies beyond the store.
  r.maxTexture = std::min(r.maxTexture, kTextureSlotCount);
  return r;
}

}  // namespace quob
