#pragma once

#include <cstdint>

namespace quob {

// What the texture store asks of the graphics device: one device texture per slot number
// 0..255, created for a type and a size, whose level 0 can be locked for writing. The renderer's
// device glue implements it; without a device (command-line tool, tests) nothing is created and
// locks fail, which the upload treats as "nothing copied".
class DeviceTextures {
 public:
  virtual ~DeviceTextures() = default;
  // Releases slot's device texture and creates a new one of the type and size.
  virtual void Create(int slot, int32_t type, int size) {}
  // Level 0 of slot's texture for writing (row y of the picture at bytes y * *pitch); nullptr
  // when the lock fails.
  virtual uint8_t* LockLevel0(int slot, int* pitch) { return nullptr; }
  virtual void UnlockLevel0(int slot) {}
};

}  // namespace quob
