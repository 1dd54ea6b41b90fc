// The channel commands and the pass-through step. Each starts from a copy of the previous
// stage: `out` holds one after a commit or a replay, but not when a preview runs again at the
// same stage.

#include <cstring>

#include "texture/command_routines.h"
#include "texture/filter_support.h"
#include "texture/stages.h"

namespace quob {

namespace {

template <typename PixelOp>
void ForEachPixel(const CommandArgs& a, PixelOp op) {
  CopyPrevious(a);
  uint8_t* px = a.out;
  const size_t n = size_t(a.size) * size_t(a.size);
  for (size_t i = 0; i < n; ++i, px += 4) op(px);
}

void Clear(ProjectState&, const CommandArgs& a) {
  std::memset(a.out, 0, PictureBytes(a.size));
}

void ClearRGB(ProjectState&, const CommandArgs& a) {
  ForEachPixel(a, [](uint8_t* px) { px[0] = px[1] = px[2] = 0; });
}

void CopyBlueToAlfa(ProjectState&, const CommandArgs& a) {
  ForEachPixel(a, [](uint8_t* px) { px[3] = px[0]; });
}

void InvertAlfa(ProjectState&, const CommandArgs& a) {
  ForEachPixel(a, [](uint8_t* px) { px[3] = uint8_t(255 - px[3]); });
}

void ClearAlfa(ProjectState&, const CommandArgs& a) {
  ForEachPixel(a, [](uint8_t* px) { px[3] = 255; });
}

void Empty(ProjectState&, const CommandArgs& a) {
  CopyPrevious(a);
}

}  // namespace

void RegisterChannelCommands(CommandRoutines& r) {
  r.byRow[kRowClear] = Clear;
  r.byRow[kRowClearRGB] = ClearRGB;
  r.byRow[kRowCopyBlueToAlfa] = CopyBlueToAlfa;
  r.byRow[kRowInvertAlfa] = InvertAlfa;
  r.byRow[kRowClearAlfa] = ClearAlfa;
  r.byRow[kRowEmpty] = Empty;
  // Every one starts from a copy of previous.
  for (int row :
       {kRowClear, kRowClearRGB, kRowCopyBlueToAlfa, kRowInvertAlfa, kRowClearAlfa, kRowEmpty})
    r.overwritesOut[row] = true;
}

}  // namespace quob
