/*
 * Copies, clears and maps whole stages of the current texture size in StageMemory, and does
 * nothing for stages out of range.
 */
#include "texture/stages.h"

#include <algorithm>
#include <cstring>

namespace quob {

void CopyStage(ProjectState& state, int from, int to) {
  // `from` may be -1, the zero lead, which clears `to`. At size 1024 one picture is 4 MiB, exactly
  // the lead.
  if (from == to || !StageInRange(state, to) || from < -1 ||
      !StageInRange(state, from < 0 ? 0 : from))
    return;
  std::memcpy(StagePointer(state, to), StagePointer(state, from),
              PictureBytes(state.textures.textureSize));
}

void MapStages(ProjectState& state, int count) {
  const int stages = std::min(count, StageCapacity(state.textures.textureSize));
  if (stages <= 0) return;
  const size_t bytes = size_t(stages) * PictureBytes(state.textures.textureSize);
  state.buffers.stageMemory.MapRange(kBufferLeadBytes, kBufferLeadBytes + bytes,
                                     *state.services.workers);
}

void ClearStage(ProjectState& state, int stage) {
  if (!StageInRange(state, stage)) return;
  std::memset(StagePointer(state, stage), 0, PictureBytes(state.textures.textureSize));
}

}  // namespace quob
