/*
 * Joins two projects by appending one to the other. CaptureMergeSource copies project A out of the
 * state, the caller then loads B into that state, and MergeInto shifts A's references and copies
 * its records in behind B's. The offsets are taken from B before anything is copied, because the
 * copied records would otherwise count as used by B.
 */
#include "pack/merge.h"

#include <algorithm>

#include "pack/used_ranges.h"
#include "scene/clone_expansion.h"
#include "texture/program_editing.h"

namespace quob {

std::unique_ptr<MergeSource> CaptureMergeSource(ProjectState& state) {
  SelectTextureSlot(state, state.textures.currentTexture);
  auto a = std::make_unique<MergeSource>();
  {
    // The scenes as the user made them, without generated clone copies.
    const CloneResetScope reset(state);
    // Copied while the scope is alive; when it ends, the state has its generated copies back.
    a->scenes = state.scenes;
  }
  a->textures = state.textures.slots;
  std::copy_n(state.materials.records.begin(), a->materials.size(), a->materials.begin());
  return a;
}

namespace {

// Adds the offsets in place, so a MergeSource can be merged only once. If B's highest used
// material is 4, mb is 5 and A's material 2 becomes 7.
void Renumber(MergeSource& a, int mb, int tb, int nb) {
  const int na = std::min<int>(a.scenes.sceneCount, kSceneCapacity);
  for (int s = 0; s < na; ++s) {
    Scene& scene = a.scenes.scenes[s];
    for (int k = 0; k < scene.objectCount; ++k) {
      SceneObject& o = scene.objects[k];
      o.material = static_cast<uint8_t>(o.material + mb);
      o.texture = static_cast<uint8_t>(o.texture + tb);
      // For this object type posX holds a scene number, not a position.
      if (o.type == kObjRenderScene) o.posX = static_cast<int16_t>(o.posX + nb);
    }
  }
  for (Material& m : a.materials) {
    m.map += tb;
    m.stage1Texture = static_cast<uint8_t>(m.stage1Texture + tb);
    m.stage2Texture = static_cast<uint8_t>(m.stage2Texture + tb);
  }
  for (TextureSlot& slot : a.textures) {
    // Clamped so that a stage count out of range cannot lead past the program array.
    const int records = std::clamp(slot.stageCount, 0, kProgramRecords);
    for (int i = 0; i < records; ++i) {
      if (slot.program[i].command == kRowRenderScene) slot.program[i].params[0] += nb;
    }
  }
}

}  // namespace

void MergeInto(ProjectState& state, MergeSource& a) {
  const UsedRanges b = FindUsedRanges(state);
  const int mb = b.maxMaterial + 1;
  const int tb = b.maxTexture + 1;
  const int nb = state.scenes.sceneCount;
  const int na = a.scenes.sceneCount;
  Renumber(a, mb, tb, nb);

  // With tb at 10, A's slot 0 lands in slot 10 and A's last ten slots find no room.
  for (int t = 0; tb + t < kTextureSlotCount; ++t) state.textures.slots[tb + t] = a.textures[t];
  for (int m = 0; mb + m < kMaterialCount - 1; ++m)
    state.materials.records[mb + m] = a.materials[m];
  for (int k = 0; nb + k < kSceneCapacity; ++k) {
    Scene& to = state.scenes.scenes[nb + k];
    const Scene& from = a.scenes.scenes[k];
    std::copy_n(from.objects.begin(), kObjectSlots - 1, to.objects.begin());
    std::copy_n(from.stacks.begin(), kObjectSlots - 1, to.stacks.begin());
    std::copy_n(from.clones.begin(), kObjectSlots - 1, to.clones.begin());
    to.objectCount = from.objectCount;
    // A's current object is not copied, so the number left in the slot may exceed the new count.
    if (to.currentObject >= to.objectCount) to.currentObject = 0;
  }
  state.scenes.sceneCount = static_cast<uint8_t>(std::min(na + nb, kSceneCapacity));
  // The working values of the current slot must follow its record, which may have been replaced.
  TextureStore& t = state.textures;
  const TextureSlot& current = t.slots[t.currentTexture];
  if (IsTextureSize(current.storedSize)) t.textureSize = current.storedSize;
  t.currentStage = std::clamp(current.stageCount, 1, kProgramRecords);
}

}  // namespace quob
