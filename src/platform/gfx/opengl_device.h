#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/device_state.h"
#include "platform/gfx/effect_table.h"
#include "platform/gfx/fixed_function_block.h"
#include "platform/gfx/gl_text.h"
#include "platform/gfx/gl_vertex_stream.h"
#include "platform/gfx/texture_table.h"
#include "platform/shared_vertices.h"

namespace quob::gfx {

struct DeviceOptions {
  // The text font; empty: Liberation Sans from the places it is usually installed.
  std::filesystem::path fontFile;
  int initialTextureSize = kInitialTextureSize;
};

// The device over OpenGL 3.3 core. It never makes a window or a context: it is created, used and
// destroyed while the caller's context is current (a headless one for tests and the command-line
// tool, the 3D view's widget context in the editor), and draws into its own back buffer, a
// framebuffer with an RGBA8 colour texture and a 16-bit depth buffer.
class OpenGlDevice final : public Device {
 public:
  // nullptr with the reason when the context is not OpenGL 3.3 core or the device's programs do
  // not build. A missing font leaves text unavailable (see TextError) but makes a device.
  static std::unique_ptr<OpenGlDevice> Create(const DeviceOptions& options, std::string* error);
  ~OpenGlDevice() override;

  bool CreateTexture(int slot, TextureType type, int size) override;
  uint8_t* LockLevel0(int slot, int* pitch) override;
  void UnlockLevel0(int slot) override;
  bool ReadTextureLevel0(int slot, uint8_t* out) override;
  int TextureSize(int slot) const override;
  TextureType GetTextureType(int slot) const override;
  bool SetTexture(int stage, int slot) override;

  bool SetViewport(const Viewport& viewport) override;
  Viewport GetViewport() const override { return state_.viewport; }
  void Clear(uint32_t flags, uint32_t color, float z) override;
  void BeginScene() override;
  void EndScene() override;
  void Present() override;

  bool SetTransform(TransformType type, const Matrix& m) override;
  bool SetRenderState(RenderState state, uint32_t value) override;
  bool SetTextureStageState(int stage, StageState state, uint32_t value) override;
  bool SetSamplerState(int sampler, SamplerState state, uint32_t value) override;
  bool SetLight(int index, const Light& light) override;
  bool LightEnable(int index, bool enable) override;
  bool SetMaterial(const Material& material) override;

  bool Draw(PrimitiveType type, int primitiveCount, const MeshVertex* vertices) override;
  bool Draw(PrimitiveType type, int primitiveCount, const PositionVertex* vertices) override;
  bool DrawIndexed(int triangleCount, const MeshVertex* vertices, int vertexCount,
                   const uint32_t* indices) override;

  bool ReadBackBuffer(const Rect& area, uint8_t* out) override;
  bool CopyBackBufferToTexture(int slot) override;

  int LoadEffect(std::string_view source, std::string* error) override;
  void ReleaseEffect(int handle) override;
  bool SetEffectMatrix(int handle, std::string_view name, const Matrix& m) override;
  bool SetEffectTechnique(int handle, std::string_view name) override;
  int BeginEffect(int handle) override;
  bool BeginEffectPass(int handle, int pass) override;
  void EndEffectPass(int handle) override;
  void EndEffect(int handle) override;

  bool DrawText(std::string_view text, const Rect& rect, uint32_t color) override;

  // --- For the window that shows the device ----------------------------------------------------
  // Draws the back buffer scaled to width x height into framebuffer `target` (0: the default).
  void DrawBackBufferTo(GLuint target, int width, int height);
  // Called at the end of every Present, e.g. to schedule the widget's repaint.
  void SetPresentHandler(std::function<void()> handler) { presentHandler_ = std::move(handler); }
  uint64_t presentedFrames() const { return presentedFrames_; }
  // Why text cannot be drawn; empty when it can.
  const std::string& TextError() const { return textError_; }
  const DeviceState& state() const { return state_; }

 private:
  struct EffectPass {
    GLuint program = 0;
    GLint worldView = -1, projection = -1, pixelOffset = -1, alphaFunc = -1, alphaRef = -1;
  };

  OpenGlDevice();
  bool Init(const DeviceOptions& options, std::string* error);
  bool DrawVertices(PrimitiveType type, int primitiveCount, const void* vertices, bool mesh);
  bool DrawSharedTriangles(int triangleCount, const MeshVertex* distinct, size_t distinctCount,
                           const uint32_t* indices);
  // The program, uniforms, raster state and stage textures of a draw.
  void PrepareDraw(bool mesh);
  bool InvisibleMesh(const MeshVertex* vertices, int count) const;
  void BindBackBuffer();
  void ApplyRasterState();
  void BindStageTextures();
  void UpdateSampler(int stage);

  DeviceState state_;
  TextureTable textures_{false};
  std::array<GLuint, kTextureSlots> glTextures_{};
  std::array<GLuint, kTextureStages> samplers_{};
  GLuint backBuffer_ = 0, colorTexture_ = 0, depthBuffer_ = 0, copyFramebuffer_ = 0;
  GLuint gouraudProgram_ = 0, flatProgram_ = 0, fixedBlock_ = 0, presentProgram_ = 0;
  GLuint emptyVao_ = 0;
  GlVertexStream vertices_;
  SharedVertices shared_;
  std::vector<uint32_t> facing_;
  std::vector<double> faceScratch_;
  int trianglesSinceFlush_ = 0;
  FixedFunctionBlock lastBlock_{};
  bool blockValid_ = false;
  bool inScene_ = false;
  EffectTable effects_;
  std::vector<std::vector<EffectPass>> effectPrograms_;  // by handle
  GlText text_;
  std::string textError_;
  std::function<void()> presentHandler_;
  uint64_t presentedFrames_ = 0;
};

}  // namespace quob::gfx
