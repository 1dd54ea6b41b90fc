#pragma once

#include <cstddef>
#include <cstdint>

#include "app/project_state.h"

namespace quob {

// Bytes of one picture of size S.
constexpr size_t PictureBytes(int size) {
  return size_t(size) * size_t(size) * 4;
}

// Stages of size S that fit StageMemory behind its 4 MiB lead: 127 at 1024, 508 at 512.
constexpr int StageCapacity(int size) {
  return size <= 0 ? 0 : int((kStageMemoryBytes - kBufferLeadBytes) / PictureBytes(size));
}

// The most steps a program of size S can hold: records 1..254, and stages 0 .. steps + 1 must
// fit StageMemory (125 steps at 1024).
constexpr int MaxProgramSteps(int size) {
  const int byMemory = StageCapacity(size) - 2;
  return byMemory < kMaxProgramSteps ? byMemory : kMaxProgramSteps;
}

// Start of stage k of the current texture size. k may be -1 (the zero lead in front of stage 0)
// up to StageCapacity - 1; callers check the range with StageInRange.
inline uint8_t* StagePointer(ProjectState& state, int stage) {
  return state.buffers.stageMemory.data() + kBufferLeadBytes +
         ptrdiff_t(stage) * ptrdiff_t(PictureBytes(state.textures.textureSize));
}

inline bool StageInRange(const ProjectState& state, int stage) {
  return stage >= 0 && stage < StageCapacity(state.textures.textureSize);
}

// The work area of the commands (12 MiB behind its 4 MiB lead).
inline uint8_t* AuxMemory(ProjectState& state) {
  return state.buffers.auxTextureMemory.data() + kBufferLeadBytes;
}
constexpr size_t kAuxUsableBytes = kAuxTextureMemoryBytes - kBufferLeadBytes;

// Has the pages of stages 0 .. count - 1 at the current size mapped before a replay writes
// them: one request shared out over the workers instead of a page fault every 4 KiB.
void MapStages(ProjectState& state, int count);

// Copies stage `from` into stage `to` (whole pictures).
void CopyStage(ProjectState& state, int from, int to);
// Sets stage k to zero bytes.
void ClearStage(ProjectState& state, int stage);

}  // namespace quob
