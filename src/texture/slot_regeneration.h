#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/project_state.h"

namespace quob {

// What the caller does with each regenerated slot, on its own thread and in slot order, once
// the slot's picture is in its device texture: `picture` is what the texture view would show
// (S x S pixels).
using SlotRegenerated = std::function<void(int slot, const uint8_t* picture, int size)>;

// Regenerates `slots` (ascending slot numbers) exactly as
//   for each s: MakeTextureCurrent(state, s, ReplayMode::kPlain); UploadTexture(state);
//               regenerated(s, picture, size)
// does, on every worker of the state. Slots depend on each other only through RenderScene,
// which draws the 3D view and so sees the device textures of the slots before it and not
// those after it. So:
// - the pictures of the other slots are computed side by side, each by one call of the
//   per-slot regeneration in a state of its own (the calling thread computes too);
// - the uploads into the device textures and the calls of `regenerated` happen on the calling
//   thread, in slot order;
// - a slot with a RenderScene step runs at its place on the calling thread, once every slot
//   before it is uploaded and none after it;
// - the last slot is regenerated on the calling thread and stays current with its stages in
//   StageMemory.
// A program whose AddSprite reads a stage beyond its own step reads what earlier work left in
// StageMemory; a run holding one goes one slot at a time, as does a state without workers.
void RegenerateSlots(ProjectState& state, const std::vector<int>& slots,
                     const SlotRegenerated& regenerated);

}  // namespace quob
