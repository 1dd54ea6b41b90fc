#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "texture/texture_types.h"

namespace quob {

// A texture slot as an edit left it: enough to put the slot back (its working size and stage
// count for the current slot).
struct SlotSnapshot {
  std::array<char, kNameCapacity> name{};
  int32_t type = kTextureNormal;
  int32_t size = 32;
  int32_t stageCount = 1;
  std::vector<TextureCommand> steps;  // steps 1 .. stageCount - 1
};

// One undoable edit of the texture editor: the slot before a program, size, type or name
// change, or a command row's defaults before "defP".
struct SlotEdit {
  enum Kind : uint8_t { kProgram, kName, kDefaults };
  Kind kind = kProgram;
  SlotSnapshot slot;  // kProgram and kName
  int32_t row = -1;   // kDefaults: the row and its defaults
  std::array<int32_t, 9> defaults{};
};

// The undo and redo lists of every slot, newest last, kept in memory only.
struct SlotEditHistory {
  static constexpr size_t kDepth = 128;  // edits kept per slot
  std::array<std::vector<SlotEdit>, kTextureSlotCount> undo;
  std::array<std::vector<SlotEdit>, kTextureSlotCount> redo;
  // The slot as Change mode found it; it becomes an edit once the mode has ended with a change.
  std::optional<SlotEdit> changeStart;
  int32_t changeStartSlot = 0;
};

}  // namespace quob
