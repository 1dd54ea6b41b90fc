/*
 * Wraps texture calls in enter and leave and keeps a CPU copy of level 0 per slot, which Create
 * and UnlockLevel0 mark stale and Level0 reads back on demand.
 */
#include "render/device_textures_adapter.h"

#include "texture/texture_types.h"

namespace quob {

namespace {

gfx::TextureType DeviceType(int32_t type) {
  switch (type) {
    case kTextureRenderTarget:
      return gfx::TextureType::kRenderTarget;
    case kTextureDmap:
      return gfx::TextureType::kDmap;
    default:
      return gfx::TextureType::kNormal;
  }
}

}  // namespace

void DeviceTexturesAdapter::Create(int slot, int32_t type, int size) {
  if (slot >= 0 && slot < gfx::kTextureSlots) copies_[size_t(slot)].fresh = false;
  enter_();
  device_.CreateTexture(slot, DeviceType(type), size);
  leave_();
}

uint8_t* DeviceTexturesAdapter::LockLevel0(int slot, int* pitch) {
  enter_();
  uint8_t* texels = device_.LockLevel0(slot, pitch);
  // A failed lock leaves at once, so the caller must unlock only after a non-null result.
  if (!texels) leave_();
  return texels;
}

void DeviceTexturesAdapter::UnlockLevel0(int slot) {
  if (slot >= 0 && slot < gfx::kTextureSlots) copies_[size_t(slot)].fresh = false;
  device_.UnlockLevel0(slot);
  leave_();
}

TexturePicture DeviceTexturesAdapter::Level0(int slot) {
  if (slot < 0 || slot >= gfx::kTextureSlots) return {};
  Copy& c = copies_[size_t(slot)];
  if (!c.fresh) {
    c.size = 0;
    enter_();
    const int size = device_.TextureSize(slot);
    if (size > 0 && device_.GetTextureType(slot) == gfx::TextureType::kNormal) {
      c.bytes.resize(size_t(size) * size_t(size) * 4);
      if (device_.ReadTextureLevel0(slot, c.bytes.data())) c.size = size;
    }
    leave_();
    // Also set after a failed read or for another texture type: size 0 then means no picture, and
    // the device is not asked again until the slot changes.
    c.fresh = true;
  }
  if (c.size == 0) return {};
  return {c.bytes.data(), c.size, ptrdiff_t(c.size) * 4};
}

}  // namespace quob
