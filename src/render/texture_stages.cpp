/*
 * Translates a material's stage modes into texture stage states. SetUpTextureStages binds the
 * object's texture and then takes one of three ways: SetDisplace programs three stages together,
 * the displacement-map mode sets a sampler offset, and the remaining modes go through
 * SetPlainStage, once for stage 1 and once for stage 2. Nothing is remembered here between calls;
 * the settings live in the device until something changes them.
 */
#include "render/texture_stages.h"

namespace quob {

namespace {

using gfx::StageState;

// Modes 1-9: the operation and where the stage's coordinates come from.
struct StageMode {
  uint32_t op;
  uint32_t texCoordIndex;
};
// Indexed by mode - 1, in groups of three that share their coordinates: mode 5 reads entry 4,
// subtract with sphere-map coordinates. Reordering the rows would change what a material's mode
// numbers mean.
constexpr StageMode kStageModes[9] = {
    {gfx::kTopAdd, gfx::kTciCameraSpaceReflectionVector},
    {gfx::kTopSubtract, gfx::kTciCameraSpaceReflectionVector},
    {gfx::kTopModulate, gfx::kTciCameraSpaceReflectionVector},
    {gfx::kTopAdd, gfx::kTciSphereMap},
    {gfx::kTopSubtract, gfx::kTciSphereMap},
    {gfx::kTopModulate, gfx::kTciSphereMap},
    {gfx::kTopAdd, gfx::kTciPassThru},
    {gfx::kTopSubtract, gfx::kTciPassThru},
    {gfx::kTopModulate, gfx::kTciPassThru},
};

// Stage s (1 or 2) in a plain mode; false for a mode outside 0..9.
bool SetPlainStage(gfx::Device& device, int stage, int mode, int texture) {
  if (mode == 0) {
    device.SetTextureStageState(stage, StageState::kColorOp, gfx::kTopDisable);
    return true;
  }
  // Tested before the table is indexed and before the device is touched, so false means the stage
  // is still as it was.
  if (mode < 1 || mode > 9) return false;
  const StageMode& m = kStageModes[mode - 1];
  device.SetTexture(stage, texture);
  device.SetTextureStageState(stage, StageState::kColorOp, m.op);
  device.SetTextureStageState(stage, StageState::kTextureTransformFlags, gfx::kTtffCount2);
  device.SetTextureStageState(stage, StageState::kTexCoordIndex, m.texCoordIndex);
  return true;
}

// Stage 1's texture supplies offsets for the coordinates at which stage 2 reads its own texture;
// stage 2 then multiplies what it read by the diffuse colour.
void SetDisplace(gfx::Device& device, const Material& m) {
  device.SetTexture(1, m.stage1Texture);
  device.SetTexture(2, m.stage2Texture);
  device.SetTextureStageState(0, StageState::kColorOp, gfx::kTopModulate);
  device.SetTextureStageState(0, StageState::kColorArg1, gfx::kTaTexture);
  device.SetTextureStageState(0, StageState::kColorArg2, gfx::kTaDiffuse);
  // Stage 0 takes its alpha from the texture alone; the diffuse alpha plays no part in it.
  device.SetTextureStageState(0, StageState::kAlphaOp, gfx::kTopSelectArg1);
  device.SetTextureStageState(0, StageState::kAlphaArg1, gfx::kTaTexture);
  device.SetTextureStageState(1, StageState::kTexCoordIndex, 0);
  device.SetTextureStageState(1, StageState::kColorOp, gfx::kTopBumpEnvMap);
  device.SetTextureStageState(1, StageState::kColorArg1, gfx::kTaTexture);
  device.SetTextureStageState(1, StageState::kColorArg2, gfx::kTaCurrent);
  // The four values form the identity matrix, so an offset of (0.1, -0.2) is applied unscaled and
  // with its axes unmixed.
  device.SetTextureStageState(1, StageState::kBumpEnvMat00, gfx::StateFromFloat(1.0f));
  device.SetTextureStageState(1, StageState::kBumpEnvMat01, gfx::StateFromFloat(0.0f));
  device.SetTextureStageState(1, StageState::kBumpEnvMat10, gfx::StateFromFloat(0.0f));
  device.SetTextureStageState(1, StageState::kBumpEnvMat11, gfx::StateFromFloat(1.0f));
  device.SetTextureStageState(2, StageState::kTexCoordIndex, 0);
  device.SetTextureStageState(2, StageState::kColorOp, gfx::kTopModulate);
  device.SetTextureStageState(2, StageState::kColorArg1, gfx::kTaTexture);
  device.SetTextureStageState(2, StageState::kColorArg2, gfx::kTaDiffuse);
}

}  // namespace

void SetUpTextureStages(gfx::Device& device, int objectTexture, const Material& material) {
  device.SetTexture(0, objectTexture);
  // The material's stage2Mode is not consulted in this mode, although its stage2Texture is used.
  if (material.stage1Mode == kStageDisplace) {
    SetDisplace(device, material);
    return;
  }
  if (material.stage1Mode == kStageDisplace2) {
    device.SetSamplerState(gfx::kDisplacementMapSampler, gfx::SamplerState::kDmapOffset, 111);
    return;
  }
  SetPlainStage(device, 1, material.stage1Mode, material.stage1Texture);
  // Modes 10 and 11 have a meaning for stage 1 only. A stage2Mode of 10 gets false from
  // SetPlainStage, and the stage is switched off here.
  if (!SetPlainStage(device, 2, material.stage2Mode, material.stage2Texture)) {
    device.SetTextureStageState(2, StageState::kColorOp, gfx::kTopDisable);
  }
}

}  // namespace quob
