/*
 * Resolves a texture slot to borrowed texel memory, with an empty picture for each slot it
 * rejects.
 */
#include "scene/landscape_heights.h"

#include "app/project_state.h"
#include "texture/stages.h"

namespace quob {

TexturePicture LandscapePicture(ProjectState& state, int slot) {
  // Must precede the array access below, which casts the slot to size_t, so -1 would become a huge
  // index.
  if (slot < 0 || slot >= kTextureSlotCount) return {};
  if (state.textures.slots[size_t(slot)].type != kTextureNormal) return {};
  if (state.mesh.pictures) return state.mesh.pictures->Level0(slot);
  const TextureStore& t = state.textures;
  if (slot != t.currentTexture || !StageInRange(state, t.viewStage) ||
      !IsTextureSize(t.textureSize)) {
    return {};
  }
  // Rows are tightly packed: a size of 256 gives a pitch of 1024 bytes.
  return {StagePointer(state, t.viewStage), t.textureSize, ptrdiff_t(t.textureSize) * 4};
}

}  // namespace quob
