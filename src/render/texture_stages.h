#pragma once

#include "material/material_types.h"
#include "platform/gfx/device.h"

namespace quob {

// Texture stage modes of a material ("st. blending/texture"): 0 none; 1-3 add, subtract,
// modulate with camera-space reflection coordinates; 4-6 the same with sphere-map coordinates;
// 7-9 the same with the object's own coordinates; 10 "displace" (bump environment mapping over
// three stages, stage 1 only); 11 "displace2" (displacement-map offset, stage 1 only).
constexpr int kStageDisplace = 10;
constexpr int kStageDisplace2 = 11;

// Stage 0 shows the object's texture slot; stages 1 and 2 are set from the material's modes.
// Stage 1 modes outside 0..11 leave stage 1 as it was. A stage 2 mode outside 0..9 switches
// stage 2 off, so that what an object shows never depends on the object drawn before it.
void SetUpTextureStages(gfx::Device& device, int objectTexture, const Material& material);

}  // namespace quob
