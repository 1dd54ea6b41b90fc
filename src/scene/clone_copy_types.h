#pragma once

#include <array>
#include <bitset>

#include "platform/zeroed_buffer.h"
#include "scene/scene_types.h"

namespace quob {

// One object slot that the clone expansion has written: what the slot held before the expansion
// first wrote it (what the user made) and what the expansion wrote into it last.
struct CloneCopySlot {
  SceneObject madeObject;
  ModifierStack madeStack;
  SceneObject generatedObject;
  ModifierStack generatedStack;
};

// What the clone expansion overwrote, per scene and slot, since the copies were last put back.
// Saving, exporting and comparing put the copies back to what the user made, so generated copies
// never reach a file. The records are a fixed table reserved once (its pages are mapped only when
// a slot is first recorded); the bits say which records hold something.
class CloneCopies {
 public:
  CloneCopies() : slots_(size_t(kSceneCapacity) * kObjectSlots) {}

  bool Recorded(int scene, int slot) const { return recorded_[size_t(scene)][size_t(slot)]; }
  bool AnyRecorded(int scene) const { return recorded_[size_t(scene)].any(); }
  CloneCopySlot& At(int scene, int slot) {
    return slots_[size_t(scene) * kObjectSlots + size_t(slot)];
  }
  void SetRecorded(int scene, int slot, bool on) { recorded_[size_t(scene)][size_t(slot)] = on; }
  void Forget(int scene) { recorded_[size_t(scene)].reset(); }
  void ForgetAll() {
    for (auto& bits : recorded_) bits.reset();
  }

 private:
  ZeroedArray<CloneCopySlot> slots_;
  std::array<std::bitset<kObjectSlots>, kSceneCapacity> recorded_{};
};

}  // namespace quob
