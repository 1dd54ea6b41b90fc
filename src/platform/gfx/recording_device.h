#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/device_state.h"
#include "platform/gfx/effect_table.h"
#include "platform/gfx/texture_table.h"

namespace quob::gfx {

// A device that draws nothing and records every call, for tests of the renderer's logic. It
// accepts and refuses exactly what the OpenGL device does (the same state checks, texture table
// and effect format), and keeps a back buffer of its own that clears fill and that tests may
// write, so that read-back, capture and copies have pixels to work on.
class RecordingDevice final : public Device {
 public:
  struct Call {
    std::string text;  // e.g. "SetRenderState(ZENABLE, 1)"
    bool accepted = true;
  };
  // A draw with the whole state it ran under.
  struct DrawRecord {
    PrimitiveType type = PrimitiveType::kTriangleList;
    int primitiveCount = 0;
    std::vector<MeshVertex> meshVertices;   // a draw of mesh vertices
    std::vector<PositionVertex> positions;  // a draw of position-only vertices
    DeviceState state;
    int effect = -1;  // running effect and pass, -1 when none
    int effectPass = -1;
  };

  // Made as the OpenGL device is (slot textures included); the log starts empty.
  explicit RecordingDevice(int initialTextureSize = kInitialTextureSize);

  const std::vector<Call>& calls() const { return calls_; }
  const std::vector<DrawRecord>& draws() const { return draws_; }
  // The call texts alone, in order.
  std::vector<std::string> CallTexts() const;
  void ClearLog();
  const DeviceState& state() const { return state_; }
  int presentCount() const { return presentCount_; }
  bool inScene() const { return inScene_; }
  // Back-buffer pixels, blue, green, red, alpha, row 0 at the top.
  uint8_t* backBuffer() { return backBuffer_.data(); }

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
  // Recorded as the triangle list of the vertices the indices name.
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

 private:
  bool Log(std::string text, bool accepted);
  // Keeps a draw with the state it ran under.
  void Keep(DrawRecord record);
  template <typename V>
  bool RecordDraw(PrimitiveType type, int primitiveCount, const V* vertices, const char* format);

  DeviceState state_;
  TextureTable textures_{true};
  EffectTable effects_;
  std::vector<uint8_t> backBuffer_;
  std::vector<Call> calls_;
  std::vector<DrawRecord> draws_;
  bool inScene_ = false;
  int presentCount_ = 0;
};

}  // namespace quob::gfx
