/*
 * Builds the starting textures through the device's own calls; the white slot is painted last
 * because creating a texture zeroes level 0.
 */
#include "platform/gfx/device.h"

#include <cstring>

namespace quob::gfx {

void CreateSlotTextures(Device& device, int size) {
  for (int slot = 0; slot < kTextureSlots; ++slot) {
    device.CreateTexture(slot, TextureType::kNormal, size);
  }
  int pitch = 0;
  if (uint8_t* texels = device.LockLevel0(kWhiteTextureSlot, &pitch)) {
    std::memset(texels, 0xFF, size_t(pitch) * size_t(size));
    device.UnlockLevel0(kWhiteTextureSlot);
  }
}

}  // namespace quob::gfx
