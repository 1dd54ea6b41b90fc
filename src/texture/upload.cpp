/*
 * Moves pictures from the stages into device textures. UpdateTextureView calls UploadTexture,
 * which picks the viewed stage and hands it to UploadPicture; that locks the texture and has
 * ConvertPictureForDevice fill it. Creation and upload both use the store's textureSize, so a
 * slot's texture must be created again when that size changes.
 */
#include "texture/upload.h"

#include <cstring>

#include "texture/stages.h"

namespace quob {

void ConvertPictureForDevice(int32_t type, const uint8_t* picture, int size, uint8_t* level0,
                             int pitch) {
  const size_t rowBytes = size_t(size) * 4;
  if (type == kTextureNormal) {
    for (int y = 0; y < size; ++y) {
      // Row by row, because the device's pitch may differ from rowBytes.
      std::memcpy(level0 + ptrdiff_t(y) * pitch, picture + y * rowBytes, rowBytes);
    }
    return;
  }
  if (type != kTextureDmap) return;
  const size_t pixels = size_t(size) * size_t(size);
  for (int y = 0; y < size; ++y) {
    uint8_t* dst = level0 + ptrdiff_t(y) * pitch;
    for (int x = 0; x < size; ++x, dst += 4) {
      const size_t i = size_t(y) * size + x;
      const uint8_t h = picture[i * 4];
      const uint8_t next = picture[((i + 1) % pixels) * 4];
      const uint8_t up = picture[((i + size) % pixels) * 4];
      // The slope wraps modulo 256 instead of clamping: h 100 and next 110 store 138, but h 0 and
      // next 255 store 127.
      dst[0] = uint8_t(next - h + 128);
      dst[1] = uint8_t(up - h + 128);
      dst[2] = h;
    }
  }
}

void UploadPicture(ProjectState& state, int slot, const uint8_t* picture, int size) {
  if (slot < 0 || slot >= kTextureSlotCount) return;
  const int32_t type = state.textures.slots[slot].type;
  // Types for which the conversion writes nothing leave before the lock is taken.
  if (type != kTextureNormal && type != kTextureDmap) return;
  DeviceTextures& dev = *state.services.deviceTextures;
  int pitch = 0;
  uint8_t* level0 = dev.LockLevel0(slot, &pitch);
  if (!level0) return;
  ConvertPictureForDevice(type, picture, size, level0, pitch);
  dev.UnlockLevel0(slot);
}

void UploadTexture(ProjectState& state) {
  const TextureStore& t = state.textures;
  // Out of range, the device texture keeps its earlier content.
  if (!StageInRange(state, t.viewStage)) return;
  UploadPicture(state, t.currentTexture, StagePointer(state, t.viewStage), t.textureSize);
}

void CreateDeviceTexture(ProjectState& state, int slot) {
  if (slot < 0 || slot >= kTextureSlotCount) return;
  state.services.deviceTextures->Create(slot, state.textures.slots[slot].type,
                                        state.textures.textureSize);
}

void UpdateTextureView(ProjectState& state) {
  state.services.frontend->ShowTextureView();
  UploadTexture(state);
}

}  // namespace quob
