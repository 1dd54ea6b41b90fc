/*
 * Carries out scene objects that change how later objects are drawn instead of drawing a mesh.
 * Fog, filter and shade mode objects turn their own fields straight into device state, while the
 * camera flip edits the current camera. A texture recalculation replays a slot's program under
 * temporarily swapped working values. Effect blocks keep their progress in the shared effect
 * store: opening starts pass 0, each end moves to the next pass or finishes, and closing cuts the
 * block short.
 */
#include "render/instruction_objects.h"

#include "platform/truncate_int.h"
#include "render/object_drawing.h"
#include "scene/scene_access.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace quob {

namespace {

// The clamp keeps a channel inside its eight bits, so the shifts in FogColorOf cannot spill into a
// neighbour: 0.5 gives 128, while 1.0 gives 256 and is held at 255.
uint32_t FogChannel(float c) {
  const int32_t v = TruncateToInt32(double(c) * 256);
  return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

uint32_t FogColorOf(const Material& m) {
  return FogChannel(m.ambient.r) << 16 | FogChannel(m.ambient.g) << 8 | FogChannel(m.ambient.b);
}

void ApplyFog(const ProjectState& state, gfx::Device& device, int object) {
  using RS = gfx::RenderState;
  const SceneObject& o = CurrentScene(state).objects[size_t(object)];
  const double zoom = state.cameras.current.zoom;
  // With sizeX 30 and zoom 2 the fog starts at 20; scaling by the zoom keeps it in step with the
  // zoomed scene.
  const float start = float(o.sizeX * zoom / 3);
  const float end = float(o.sizeY * zoom / 3);
  device.SetRenderState(RS::kFogEnable, 1);
  device.SetRenderState(RS::kFogColor, FogColorOf(state.materials.records[o.material]));
  device.SetRenderState(RS::kFogVertexMode, gfx::kFogLinear);
  device.SetRenderState(RS::kFogStart, gfx::StateFromFloat(start));
  device.SetRenderState(RS::kFogEnd, gfx::StateFromFloat(end));
}

void ApplyTextureFilters(const ProjectState& state, gfx::Device& device, int object) {
  const SceneObject& o = CurrentScene(state).objects[size_t(object)];
  const int16_t filters[3] = {o.posX, o.posY, o.posZ};
  for (int sampler = 0; sampler < 3; ++sampler) {
    const uint32_t f = uint32_t(int32_t(filters[sampler]));
    device.SetSamplerState(sampler, gfx::SamplerState::kMagFilter, f);
    device.SetSamplerState(sampler, gfx::SamplerState::kMinFilter, f);
  }
}

void ApplyShadeMode(const ProjectState& state, gfx::Device& device, int object) {
  const int16_t mode = CurrentScene(state).objects[size_t(object)].posX;
  device.SetRenderState(gfx::RenderState::kShadeMode, uint32_t(int32_t(mode)));
}

void FlipCameraY(ProjectState& state) {
  state.cameras.current.dirX = -state.cameras.current.dirX;
}

bool RunCalcTexture(ProjectState& state, int object) {
  const int slot = CurrentScene(state).objects[size_t(object)].texture;
  if (slot >= kTextureSlotCount) return false;
  TextureStore& t = state.textures;
  const int32_t savedTexture = t.currentTexture, savedSize = t.textureSize;
  const int32_t savedStages = t.currentStage;
  // The current slot's size and stage count live in the working values while it is current.
  const bool current = slot == savedTexture;
  const int32_t size = current ? savedSize : t.slots[size_t(slot)].storedSize;
  const int32_t stages = current ? savedStages : t.slots[size_t(slot)].stageCount;
  // Refusal comes before any working value is changed, so nothing needs restoring. A stage count
  // of 1 passes as zero steps.
  if (!IsTextureSize(size) || stages < 1 || stages - 1 > MaxProgramSteps(size)) return false;
  // RenderFrame raises this counter, so a difference after the run reveals a nested frame.
  const uint32_t framesBefore = state.render.framesBegun;
  t.currentTexture = slot;
  t.textureSize = size;
  t.currentStage = stages;
  RegenerateTexture(state, ReplayMode::kCalcTexture);
  t.currentTexture = savedTexture;
  t.textureSize = savedSize;
  t.currentStage = savedStages;
  return state.render.framesBegun != framesBefore;
}

void OpenEffectBlock(ProjectState& state, gfx::Device& device, int object) {
  EffectStore& fx = state.effects;
  const int effect = CurrentScene(state).effects[size_t(object)];
  // Effect numbers start at 1, so the zero test must come before effect - 1 is used as an index.
  if (fx.block.open || effect == 0 || !fx.slots[size_t(effect - 1)].loaded) return;
  const int handle = fx.slots[size_t(effect - 1)].handle;
  const int passes = BeginEffectTechnique(state, device, handle);
  // Without a pass to run, the effect is ended at once and the block stays closed.
  if (passes <= 0) {
    device.EndEffect(handle);
    return;
  }
  fx.block = EffectBlock{true, effect - 1, passes, 0, object};
  device.BeginEffectPass(handle, 0);
}

int EndEffectBlockPass(ProjectState& state, gfx::Device& device, int object) {
  EffectBlock& block = state.effects.block;
  if (!block.open) return object;
  const int handle = state.effects.slots[size_t(block.slot)].handle;
  device.EndEffectPass(handle);
  // With two passes, the first end moves to pass 1 and returns the opening object; the second
  // reaches 2 and closes the block.
  ++block.pass;
  if (block.pass < block.passCount) {
    device.BeginEffectPass(handle, block.pass);
    return block.openingObject;
  }
  device.EndEffect(handle);
  block.open = false;
  return object;
}

void CloseEffectBlock(ProjectState& state, gfx::Device& device) {
  EffectBlock& block = state.effects.block;
  if (!block.open) return;
  // The handle is read from the slot, so ReleaseEffects must call this before clearing the slots.
  const int handle = state.effects.slots[size_t(block.slot)].handle;
  device.EndEffectPass(handle);
  device.EndEffect(handle);
  block.open = false;
}

}  // namespace quob
