/*
 * Copies the back buffer, resampled to the capture texture's square size, into the capture buffer
 * as four-byte pixels; an invalid size, a short buffer or a failed read leaves the buffer
 * untouched.
 */
#include "render/capture.h"

#include <cstring>
#include <vector>

#include "texture/texture_types.h"

namespace quob {

int CaptureSize(const ProjectState& state) {
  const TextureStore& t = state.textures;
  const int slot = state.render.captureTexture;
  int size = 0;
  if (slot == t.currentTexture) {
    size = t.textureSize;
  } else if (slot >= 0 && slot < kTextureSlotCount) {
    size = t.slots[size_t(slot)].storedSize;
  }
  return IsTextureSize(size) ? size : 0;
}

void CaptureBackBuffer(ProjectState& state, gfx::Device& device) {
  const int s = CaptureSize(state);
  if (s == 0 || state.buffers.captureBuffer.size() < size_t(s) * size_t(s) * 4) return;
  constexpr int w = kBackBufferWidth, h = kBackBufferHeight;
  std::vector<uint8_t> back(size_t(w) * h * 4);
  if (!device.ReadBackBuffer({0, 0, w, h}, back.data())) return;
  // The steps are 8-bit fixed point; rounding down keeps the last index below w or h, and the size
  // check above rules out a division by zero.
  const int stepX = w * 256 / s, stepY = h * 256 / s;
  uint8_t* out = state.buffers.captureBuffer.data();
  for (int y = 0; y < s; ++y) {
    const uint8_t* row = back.data() + size_t(y * stepY / 256) * w * 4;
    uint8_t* dst = out + size_t(s - 1 - y) * size_t(s) * 4;
    for (int x = 0; x < s; ++x)
      std::memcpy(dst + size_t(x) * 4, row + size_t(x * stepX / 256) * 4, 4);
  }
}

}  // namespace quob
