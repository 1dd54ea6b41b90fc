#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/gfx/device.h"
#include "scene/landscape_heights.h"
#include "texture/device_textures.h"

namespace quob {

// The texture store's device textures on the graphics device, and the pictures the landscape
// primitives read their heights from. Every call runs with the device's context current:
// `enter` makes it current and `leave` lets it go again (from a lock to its unlock the context
// stays current).
class DeviceTexturesAdapter final : public DeviceTextures, public TexturePictures {
 public:
  DeviceTexturesAdapter(gfx::Device& device, std::function<void()> enter,
                        std::function<void()> leave)
      : device_(device), enter_(std::move(enter)), leave_(std::move(leave)) {}

  void Create(int slot, int32_t type, int size) override;
  uint8_t* LockLevel0(int slot, int* pitch) override;
  void UnlockLevel0(int slot) override;

  // Level 0 of a normal texture as the device holds it, read back once after every change
  // made through this adapter and kept until the next one.
  TexturePicture Level0(int slot) override;

 private:
  struct Copy {
    std::vector<uint8_t> bytes;
    int size = 0;
    bool fresh = false;
  };

  gfx::Device& device_;
  std::function<void()> enter_;
  std::function<void()> leave_;
  std::array<Copy, gfx::kTextureSlots> copies_{};
};

}  // namespace quob
