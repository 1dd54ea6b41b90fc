#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/device_types.h"
#include "platform/gfx/mesh_vertex.h"

namespace quob::gfx {

// The graphics device of the 3D view, as the renderer, the texture upload, picking and capture
// use it. It draws into its own 800 x 600 back buffer (A8R8G8B8 with a 16-bit depth buffer).
//
// Calls with arguments outside what the device supports (a slot, stage, light or sampler index,
// a texture size, a state value) are refused: they return false (or nothing) and change nothing.
// Device textures exist for slots 0..255 from creation on, of type normal and size 32, slot 253
// opaque white; every other state starts at Direct3D 9's defaults.
class Device {
 public:
  virtual ~Device() = default;

  // --- Device textures -------------------------------------------------------------------------
  // Replaces the slot's texture by a new one of the type and size (32..1024), level 0 zeroed.
  virtual bool CreateTexture(int slot, TextureType type, int size) = 0;
  // Level 0 for writing: row y at y * *pitch bytes, 4 bytes per texel blue, green, red, alpha,
  // row 0 at texture coordinate v = 0. nullptr for a render target, a bad slot or a second lock.
  // The bytes are the device's copy of level 0: what an upload leaves unwritten keeps its value.
  virtual uint8_t* LockLevel0(int slot, int* pitch) = 0;
  // Makes the written level 0 the texture's content.
  virtual void UnlockLevel0(int slot) = 0;
  // Level 0 as the device holds it (render targets included): size * size * 4 bytes.
  virtual bool ReadTextureLevel0(int slot, uint8_t* out) = 0;
  // Type and size of the slot's texture; size 0 for a bad slot.
  virtual int TextureSize(int slot) const = 0;
  virtual TextureType GetTextureType(int slot) const = 0;
  // Binds the slot's texture to a stage 0..2; kNoTexture unbinds (the stage then reads white).
  virtual bool SetTexture(int stage, int slot) = 0;

  // --- Frame -----------------------------------------------------------------------------------
  virtual bool SetViewport(const Viewport& viewport) = 0;
  virtual Viewport GetViewport() const = 0;
  // Clears the viewport: the colour (0xAARRGGBB) with kClearTarget, the depth with kClearZBuffer.
  virtual void Clear(uint32_t flags, uint32_t color, float z) = 0;
  virtual void BeginScene() = 0;
  virtual void EndScene() = 0;
  // The end of a frame: the back buffer is complete and may be shown.
  virtual void Present() = 0;

  // --- States ----------------------------------------------------------------------------------
  virtual bool SetTransform(TransformType type, const Matrix& m) = 0;
  // Float-valued states (fog start and end, the bump matrix) take StateFromFloat(value).
  virtual bool SetRenderState(RenderState state, uint32_t value) = 0;
  virtual bool SetTextureStageState(int stage, StageState state, uint32_t value) = 0;
  // Samplers 0..2 (filters) and kDisplacementMapSampler (its offset).
  virtual bool SetSamplerState(int sampler, SamplerState state, uint32_t value) = 0;
  virtual bool SetLight(int index, const Light& light) = 0;
  virtual bool LightEnable(int index, bool enable) = 0;
  virtual bool SetMaterial(const Material& material) = 0;

  // --- Draws -----------------------------------------------------------------------------------
  // Triangle lists, line lists and line strips of primitiveCount primitives.
  virtual bool Draw(PrimitiveType type, int primitiveCount, const MeshVertex* vertices) = 0;
  virtual bool Draw(PrimitiveType type, int primitiveCount, const PositionVertex* vertices) = 0;
  // A triangle list given as its distinct vertices and three indices per triangle (Direct3D's
  // DrawIndexedPrimitiveUP): the pixels of the list of the vertices the indices name. Refused
  // when an index names no vertex.
  virtual bool DrawIndexed(int triangleCount, const MeshVertex* vertices, int vertexCount,
                           const uint32_t* indices) = 0;

  // --- Back buffer -----------------------------------------------------------------------------
  // The pixels of `area` (within the back buffer): rows from the top, 4 bytes each blue, green,
  // red, alpha, (right - left) * 4 bytes per row.
  virtual bool ReadBackBuffer(const Rect& area, uint8_t* out) = 0;
  // Copies the whole back buffer, scaled with point sampling, into level 0 of a render-target
  // texture; its top row becomes row 0. Refused for a slot of another type.
  virtual bool CopyBackBufferToTexture(int slot) = 0;

  // --- Effects ---------------------------------------------------------------------------------
  // Compiles an effect file's text; a handle >= 0, or -1 with the reason in *error.
  virtual int LoadEffect(std::string_view source, std::string* error) = 0;
  virtual void ReleaseEffect(int handle) = 0;
  // Sets "MatWorldView" or "MatProj" (row-vector matrices).
  virtual bool SetEffectMatrix(int handle, std::string_view name, const Matrix& m) = 0;
  virtual bool SetEffectTechnique(int handle, std::string_view name) = 0;
  // Starts the technique; the number of passes, 0 when it cannot start.
  virtual int BeginEffect(int handle) = 0;
  // Between BeginEffectPass and EndEffectPass every draw runs the pass's programs.
  virtual bool BeginEffectPass(int handle, int pass) = 0;
  virtual void EndEffectPass(int handle) = 0;
  virtual void EndEffect(int handle) = 0;

  // --- Text ------------------------------------------------------------------------------------
  // Draws text (Latin-1; a newline starts a line) left and top aligned in `rect` (relative to
  // the viewport), clipped to it, in colour 0xAARRGGBB. Render states are left as they were.
  virtual bool DrawText(std::string_view text, const Rect& rect, uint32_t color) = 0;
};

// Creates the slots' textures as device creation does: every slot normal at `size`, slot 253
// filled with opaque white.
void CreateSlotTextures(Device& device, int size);

}  // namespace quob::gfx
