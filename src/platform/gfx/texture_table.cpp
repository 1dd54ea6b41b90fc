/*
 * Creates, locks and unlocks the slots' textures; a lock hands out the slot's own storage, so the
 * pointer must not be used after the slot is created again.
 */
#include "platform/gfx/texture_table.h"

namespace quob::gfx {

bool TextureTable::Create(int slot, TextureType type, int size) {
  if (!IsSlot(slot) || !IsTextureSize(size)) return false;
  if (type != TextureType::kNormal && type != TextureType::kRenderTarget &&
      type != TextureType::kDmap) {
    return false;
  }
  Slot& s = slots_[slot];
  s.type = type;
  s.size = size;
  s.locked = false;
  const bool copy = type != TextureType::kRenderTarget || copyRenderTargets_;
  s.level0.assign(copy ? size_t(size) * size_t(size) * 4 : 0, 0);
  // Assigning zero bytes keeps the old capacity, so the memory of an earlier texture is given back
  // here.
  if (!copy) s.level0.shrink_to_fit();
  return true;
}

uint8_t* TextureTable::Lock(int slot, int* pitch) {
  Slot* s = Find(slot);
  if (!s || s->locked || s->type == TextureType::kRenderTarget) return nullptr;
  s->locked = true;
  if (pitch) *pitch = s->size * 4;
  return s->level0.data();
}

bool TextureTable::Unlock(int slot) {
  Slot* s = Find(slot);
  if (!s || !s->locked) return false;
  s->locked = false;
  return true;
}

}  // namespace quob::gfx
