#pragma once

#include <array>
#include <cstdint>

#include "platform/gfx/device_types.h"

namespace quob::gfx {

// Settings of one texture stage and its sampler.
struct StageSettings {
  uint32_t colorOp = kTopDisable;
  uint32_t colorArg1 = kTaTexture;
  uint32_t colorArg2 = kTaCurrent;
  uint32_t alphaOp = kTopDisable;
  uint32_t alphaArg1 = kTaTexture;
  uint32_t alphaArg2 = kTaCurrent;
  float bumpEnvMat[4] = {0, 0, 0, 0};  // 00, 01, 10, 11
  uint32_t texCoordIndex = 0;
  uint32_t transformFlags = kTtffDisable;
  uint32_t magFilter = kFilterPoint;
  uint32_t minFilter = kFilterPoint;
  int texture = kNoTexture;
  bool operator==(const StageSettings&) const = default;
};

// Everything a draw depends on, starting from Direct3D 9's defaults. Both devices keep it, so
// they accept and refuse exactly the same calls.
struct DeviceState {
  Matrix world = kIdentity;
  Matrix view = kIdentity;
  Matrix projection = kIdentity;
  Viewport viewport;

  uint32_t zEnable = 1;
  uint32_t fillMode = kFillSolid;
  uint32_t shadeMode = kShadeGouraud;
  uint32_t zWriteEnable = 1;
  uint32_t alphaTestEnable = 0;
  uint32_t srcBlend = kBlendOne;
  uint32_t destBlend = kBlendZero;
  uint32_t cullMode = kCullCcw;
  uint32_t alphaRef = 0;
  uint32_t alphaFunc = kCmpAlways;
  uint32_t alphaBlendEnable = 0;
  uint32_t fogEnable = 0;
  uint32_t specularEnable = 0;
  uint32_t fogColor = 0;
  float fogStart = 0;
  float fogEnd = 1;
  uint32_t lighting = 1;
  uint32_t ambient = 0;
  uint32_t fogVertexMode = kFogNone;
  uint32_t normalizeNormals = 0;
  uint32_t diffuseMaterialSource = kMcsColor1;
  uint32_t specularMaterialSource = kMcsColor2;
  uint32_t blendOp = kBlendOpAdd;

  std::array<StageSettings, kTextureStages> stages = DefaultStages();
  uint32_t dmapOffset = 0;  // accepted and kept; nothing here samples a displacement map

  Material material;
  std::array<Light, kMaxLights> lights{};
  std::array<bool, kMaxLights> lightEnabled{};

  static std::array<StageSettings, kTextureStages> DefaultStages();
  bool operator==(const DeviceState&) const = default;
};

// Each setter checks its arguments against what the device supports and stores them; a refused
// call returns false and changes nothing.
bool SetRenderState(DeviceState& s, RenderState state, uint32_t value);
bool SetTextureStageState(DeviceState& s, int stage, StageState state, uint32_t value);
bool SetSamplerState(DeviceState& s, int sampler, SamplerState state, uint32_t value);
bool SetTransform(DeviceState& s, TransformType type, const Matrix& m);
bool SetViewport(DeviceState& s, const Viewport& v);
bool SetLight(DeviceState& s, int index, const Light& light);
bool LightEnable(DeviceState& s, int index, bool enable);
bool SetMaterial(DeviceState& s, const Material& m);
bool SetTexture(DeviceState& s, int stage, int slot);

// The value a render state holds now; `known` is false for a state the device does not keep.
uint32_t GetRenderState(const DeviceState& s, RenderState state, bool* known = nullptr);

// The most primitives one draw may take (far above the mesh builder's 327,680 vertices).
constexpr int kMaxPrimitiveCount = 1 << 22;

// True for a non-empty rectangle inside the back buffer.
bool IsBackBufferArea(const Rect& r);

// True for an indexed triangle list the devices draw: counts in range, every index below
// vertexCount.
bool IsIndexedTriangleList(int triangleCount, const void* vertices, int vertexCount,
                           const uint32_t* indices);

// Number of vertices a draw of `primitiveCount` primitives reads; -1 for a bad count or type.
int VertexCount(PrimitiveType type, int primitiveCount);

}  // namespace quob::gfx
