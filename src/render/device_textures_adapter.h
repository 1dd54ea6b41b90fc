#pragma once

#include <functional>

#include "platform/gfx/device.h"
#include "texture/device_textures.h"

namespace quob {

// The texture store's device textures on the graphics device. Every call runs with the device's
// context current: `enter` makes it current and `leave` lets it go again (from a lock to its
// unlock the context stays current).
class DeviceTexturesAdapter final : public DeviceTextures {
 public:
  DeviceTexturesAdapter(gfx::Device& device, std::function<void()> enter,
                        std::function<void()> leave)
      : device_(device), enter_(std::move(enter)), leave_(std::move(leave)) {}

  void Create(int slot, int32_t type, int size) override;
  uint8_t* LockLevel0(int slot, int* pitch) override;
  void UnlockLevel0(int slot) override;

 private:
  gfx::Device& device_;
  std::function<void()> enter_;
  std::function<void()> leave_;
};

}  // namespace quob
