#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/device_types.h"

namespace quob::gfx {

// The slots' device textures as the engine sees them: type, size and a CPU copy of level 0 that
// a lock hands out and an unlock uploads. Lower levels are never filled, so level 0 is all there
// is. The copy survives the upload, so bytes an upload does not write (byte 3 of a dmap texel)
// keep their earlier value, as they do in a locked Direct3D texture.
class TextureTable {
 public:
  struct Slot {
    TextureType type = TextureType::kNormal;
    int size = 0;                 // 0: no texture yet
    std::vector<uint8_t> level0;  // size * size * 4 bytes, row y at y * size * 4
    bool locked = false;
  };

  // `copyRenderTargets`: keep a copy of render-target textures too (their content is then the
  // caller's to maintain; they are never handed out by Lock).
  explicit TextureTable(bool copyRenderTargets) : copyRenderTargets_(copyRenderTargets) {}

  static bool IsSlot(int slot) { return slot >= 0 && slot < kTextureSlots; }

  // Replaces the slot's texture by a zeroed one; refuses a bad slot, type or size.
  bool Create(int slot, TextureType type, int size);
  // Level 0 for writing, nullptr for a bad or empty slot, a render target or a second lock.
  uint8_t* Lock(int slot, int* pitch);
  // True when the slot was locked (the caller then uploads its copy).
  bool Unlock(int slot);

  // Size (0 for a bad or empty slot) and type of a slot's texture.
  int SizeOf(int slot) const { return Find(slot) ? Find(slot)->size : 0; }
  TextureType TypeOf(int slot) const {
    return Find(slot) ? Find(slot)->type : TextureType::kNormal;
  }

  const Slot* Find(int slot) const {
    return IsSlot(slot) && slots_[slot].size ? &slots_[slot] : nullptr;
  }
  Slot* Find(int slot) { return IsSlot(slot) && slots_[slot].size ? &slots_[slot] : nullptr; }

 private:
  bool copyRenderTargets_;
  std::array<Slot, kTextureSlots> slots_{};
};

}  // namespace quob::gfx
