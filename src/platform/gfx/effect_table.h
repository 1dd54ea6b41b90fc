#pragma once

#include <string_view>
#include <vector>

#include "platform/gfx/device_types.h"

namespace quob::gfx {

// The loaded effects' bookkeeping shared by the devices: handles, the two matrices, and which
// technique and pass are running. At most one pass runs at a time.
class EffectTable {
 public:
  struct Entry {
    bool used = false;
    int passCount = 0;
    Matrix worldView = kIdentity;
    Matrix projection = kIdentity;
    bool begun = false;
  };

  // A handle for a new effect of `passCount` passes (freed handles are reused).
  int Add(int passCount);
  void Release(int handle);
  const Entry* Find(int handle) const;

  bool SetMatrix(int handle, std::string_view name, const Matrix& m);
  bool SetTechnique(int handle, std::string_view name) const;
  int Begin(int handle);
  bool BeginPass(int handle, int pass);
  void EndPass(int handle);
  void End(int handle);

  // The running pass, or -1 for both when none runs.
  int activeEffect() const { return activeEffect_; }
  int activePass() const { return activePass_; }

 private:
  Entry* Mutable(int handle) { return const_cast<Entry*>(Find(handle)); }
  std::vector<Entry> entries_;
  int activeEffect_ = -1;
  int activePass_ = -1;
};

}  // namespace quob::gfx
