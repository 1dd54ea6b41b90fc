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
  enter_();
  device_.CreateTexture(slot, DeviceType(type), size);
  leave_();
}

uint8_t* DeviceTexturesAdapter::LockLevel0(int slot, int* pitch) {
  enter_();
  uint8_t* texels = device_.LockLevel0(slot, pitch);
  if (!texels) leave_();
  return texels;
}

void DeviceTexturesAdapter::UnlockLevel0(int slot) {
  device_.UnlockLevel0(slot);
  leave_();
}

}  // namespace quob
