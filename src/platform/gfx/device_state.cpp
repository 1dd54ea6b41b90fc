/*
 * Checks the arguments of device calls and keeps the accepted values in a DeviceState. The setters
 * store only after their checks have passed, so a refused call returns false and leaves the state
 * as it was. Integer render states go through IntegerField, which pairs the place of a value with
 * its check and serves both setting and reading; fog start and end are floats and are handled
 * ahead of it. The last functions judge rectangles and draw arguments and touch no state.
 */
#include "platform/gfx/device_state.h"

#include <cmath>

namespace quob::gfx {

namespace {

bool IsBool(uint32_t v) {
  return v <= 1;
}
bool InRange(uint32_t v, uint32_t lo, uint32_t hi) {
  return v >= lo && v <= hi;
}
bool IsFinite(float f) {
  return std::isfinite(f);
}
bool IsFinite(const ColorValue& c) {
  return IsFinite(c.r) && IsFinite(c.g) && IsFinite(c.b) && IsFinite(c.a);
}
bool IsFinite(const Vector3& v) {
  return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}

// Other Direct3D blend factors are refused, so blending code that reads factors set through
// SetRenderState has four cases to handle.
bool IsBlendFactor(uint32_t v) {
  return v == kBlendZero || v == kBlendOne || v == kBlendSrcAlpha || v == kBlendInvSrcAlpha;
}

// The field that keeps an integer render state and the check its values must pass.
struct IntegerState {
  // Points into the DeviceState passed to IntegerField, so it must not outlive that object; null
  // when the state has no integer field.
  uint32_t* field;
  bool (*valid)(uint32_t);
};

// A new integer render state needs a case here, and SetRenderState and GetRenderState then both
// handle it. The lambdas capture nothing, which is what lets them convert to the plain function
// pointer.
IntegerState IntegerField(DeviceState& s, RenderState state) {
  using RS = RenderState;
  switch (state) {
    case RS::kZEnable:
      return {&s.zEnable, IsBool};
    case RS::kFillMode:
      return {&s.fillMode, [](uint32_t v) { return InRange(v, 1, 3); }};
    case RS::kShadeMode:
      return {&s.shadeMode, [](uint32_t v) { return InRange(v, 1, 3); }};
    case RS::kZWriteEnable:
      return {&s.zWriteEnable, IsBool};
    case RS::kAlphaTestEnable:
      return {&s.alphaTestEnable, IsBool};
    case RS::kSrcBlend:
      return {&s.srcBlend, IsBlendFactor};
    case RS::kDestBlend:
      return {&s.destBlend, IsBlendFactor};
    case RS::kCullMode:
      return {&s.cullMode, [](uint32_t v) { return InRange(v, 1, 3); }};
    case RS::kAlphaRef:
      return {&s.alphaRef, [](uint32_t v) { return v <= 255; }};
    case RS::kAlphaFunc:
      return {&s.alphaFunc, [](uint32_t v) { return InRange(v, 1, 8); }};
    case RS::kAlphaBlendEnable:
      return {&s.alphaBlendEnable, IsBool};
    case RS::kFogEnable:
      return {&s.fogEnable, IsBool};
    case RS::kSpecularEnable:
      return {&s.specularEnable, IsBool};
    case RS::kFogColor:
      // Any 32-bit word is a colour, so there is nothing to refuse.
      return {&s.fogColor, [](uint32_t) { return true; }};
    case RS::kLighting:
      return {&s.lighting, IsBool};
    case RS::kAmbient:
      return {&s.ambient, [](uint32_t) { return true; }};
    case RS::kFogVertexMode:
      return {&s.fogVertexMode, [](uint32_t v) { return v == kFogNone || v == kFogLinear; }};
    case RS::kNormalizeNormals:
      return {&s.normalizeNormals, IsBool};
    case RS::kDiffuseMaterialSource:
      return {&s.diffuseMaterialSource, [](uint32_t v) { return v <= 2; }};
    case RS::kSpecularMaterialSource:
      return {&s.specularMaterialSource, [](uint32_t v) { return v <= 2; }};
    case RS::kBlendOp:
      return {&s.blendOp, [](uint32_t v) { return InRange(v, 1, 5); }};
    // These have no integer field; both callers deal with them before they come here.
    case RS::kFogStart:
    case RS::kFogEnd:
      break;
  }
  return {nullptr, nullptr};
}

// The bump mapping operation is accepted for colour alone; as an alpha operation it is refused.
bool IsStageOp(uint32_t v, bool color) {
  switch (v) {
    case kTopDisable:
    case kTopSelectArg1:
    case kTopSelectArg2:
    case kTopModulate:
    case kTopAdd:
    case kTopSubtract:
      return true;
    case kTopBumpEnvMap:
      return color;
    default:
      return false;
  }
}

// The word is split in two: the low half must name a set from 0 to 7, and the high half must equal
// one of the three modes exactly, so stray high bits are refused.
bool IsTexCoordIndex(uint32_t v) {
  const uint32_t set = v & 0xFFFF;
  const uint32_t mode = v & 0xFFFF0000u;
  return set < 8 &&
         (mode == kTciPassThru || mode == kTciCameraSpaceReflectionVector || mode == kTciSphereMap);
}

}  // namespace

// Starts from the initial values of StageSettings, then lets stage i read coordinate set i. Stage
// 0 alone gets operations of its own here; the later stages keep the initial ones.
std::array<StageSettings, kTextureStages> DeviceState::DefaultStages() {
  std::array<StageSettings, kTextureStages> stages{};
  for (int i = 0; i < kTextureStages; ++i) stages[i].texCoordIndex = uint32_t(i);
  stages[0].colorOp = kTopModulate;
  stages[0].alphaOp = kTopSelectArg1;
  return stages;
}

bool SetRenderState(DeviceState& s, RenderState state, uint32_t value) {
  if (state == RenderState::kFogStart || state == RenderState::kFogEnd) {
    const float f = FloatFromState(value);
    // NaN and infinities stop here, so they cannot reach the fog arithmetic through this call.
    if (!IsFinite(f)) return false;
    (state == RenderState::kFogStart ? s.fogStart : s.fogEnd) = f;
    return true;
  }
  const IntegerState field = IntegerField(s, state);
  if (!field.field || !field.valid(value)) return false;
  *field.field = value;
  return true;
}

// A return of 0 can be a stored value or an unknown state; *known tells them apart, and may be
// left null by a caller that does not care. Fog distances come back packed in the form
// SetRenderState takes.
uint32_t GetRenderState(const DeviceState& s, RenderState state, bool* known) {
  if (known) *known = true;
  if (state == RenderState::kFogStart) return StateFromFloat(s.fogStart);
  if (state == RenderState::kFogEnd) return StateFromFloat(s.fogEnd);
  // The cast lets the setter's lookup be shared; the pointer is only read through here, so the
  // const state stays unchanged.
  const IntegerState field = IntegerField(const_cast<DeviceState&>(s), state);
  if (!field.field) {
    if (known) *known = false;
    return 0;
  }
  return *field.field;
}

bool SetTextureStageState(DeviceState& s, int stage, StageState state, uint32_t value) {
  if (stage < 0 || stage >= kTextureStages) return false;
  StageSettings& st = s.stages[stage];
  switch (state) {
    case StageState::kColorOp:
    case StageState::kAlphaOp: {
      const bool color = state == StageState::kColorOp;
      if (!IsStageOp(value, color)) return false;
      (color ? st.colorOp : st.alphaOp) = value;
      return true;
    }
    case StageState::kColorArg1:
    case StageState::kColorArg2:
    case StageState::kAlphaArg1:
    case StageState::kAlphaArg2: {
      if (value > kTaTexture) return false;
      if (state == StageState::kColorArg1) st.colorArg1 = value;
      if (state == StageState::kColorArg2) st.colorArg2 = value;
      if (state == StageState::kAlphaArg1) st.alphaArg1 = value;
      if (state == StageState::kAlphaArg2) st.alphaArg2 = value;
      return true;
    }
    case StageState::kBumpEnvMat00:
    case StageState::kBumpEnvMat01:
    case StageState::kBumpEnvMat10:
    case StageState::kBumpEnvMat11: {
      const float f = FloatFromState(value);
      if (!IsFinite(f)) return false;
      // The subtraction needs the four enumerators to stay consecutive in the order 00, 01, 10,
      // 11; kBumpEnvMat10 then lands in entry 2.
      st.bumpEnvMat[uint32_t(state) - uint32_t(StageState::kBumpEnvMat00)] = f;
      return true;
    }
    case StageState::kTexCoordIndex:
      if (!IsTexCoordIndex(value)) return false;
      st.texCoordIndex = value;
      return true;
    case StageState::kTextureTransformFlags:
      // Without a texture matrix (never set, so identity) the count only says how many of the
      // generated coordinates reach the sampler; a 2D lookup uses the first two either way.
      if (value > 4) return false;
      st.transformFlags = value;
      return true;
  }
  return false;
}

// The displacement sampler is tested first because its number is not one of the texture stages. It
// takes its offset and nothing else, while the stage samplers take the two filters and refuse the
// offset.
bool SetSamplerState(DeviceState& s, int sampler, SamplerState state, uint32_t value) {
  if (sampler == kDisplacementMapSampler) {
    if (state != SamplerState::kDmapOffset) return false;
    s.dmapOffset = value;
    return true;
  }
  if (sampler < 0 || sampler >= kTextureStages) return false;
  if (state != SamplerState::kMagFilter && state != SamplerState::kMinFilter) return false;
  if (value > kFilterLinear) return false;
  (state == SamplerState::kMagFilter ? s.stages[sampler].magFilter : s.stages[sampler].minFilter) =
      value;
  return true;
}

bool SetTransform(DeviceState& s, TransformType type, const Matrix& m) {
  switch (type) {
    case TransformType::kWorld:
      s.world = m;
      return true;
    case TransformType::kView:
      s.view = m;
      return true;
    case TransformType::kProjection:
      s.projection = m;
      return true;
  }
  return false;
}

bool SetViewport(DeviceState& s, const Viewport& v) {
  if (v.width == 0 || v.height == 0) return false;
  // This must come before the size test: with x below the back buffer's width, the unsigned
  // subtraction on the next line cannot wrap. At x = 700 of 800, a width of 100 passes and 101 is
  // refused.
  if (v.x >= uint32_t(kBackBufferWidth) || v.y >= uint32_t(kBackBufferHeight)) return false;
  if (v.width > kBackBufferWidth - v.x || v.height > kBackBufferHeight - v.y) return false;
  // Written as a negated condition so that a NaN depth, for which every comparison is false, is
  // refused too. Equal minZ and maxZ are accepted.
  if (!(v.minZ >= 0 && v.minZ <= v.maxZ && v.maxZ <= 1)) return false;
  s.viewport = v;
  return true;
}

// Beyond the colours, the checks cover just the fields that the light's type uses, yet the whole
// light is stored. A reader must therefore go by the type: the position of a directional light has
// not been checked.
bool SetLight(DeviceState& s, int index, const Light& l) {
  if (index < 0 || index >= kMaxLights) return false;
  if (!IsFinite(l.diffuse) || !IsFinite(l.specular) || !IsFinite(l.ambient)) return false;
  if (l.type == LightType::kDirectional) {
    // A direction of length zero names no direction at all.
    if (!IsFinite(l.direction)) return false;
    if (l.direction.x == 0 && l.direction.y == 0 && l.direction.z == 0) return false;
  } else if (l.type == LightType::kPoint) {
    // A range of zero is accepted.
    if (!IsFinite(l.position) || !IsFinite(l.range) || l.range < 0) return false;
    const float a[3] = {l.attenuation0, l.attenuation1, l.attenuation2};
    for (float x : a) {
      if (!IsFinite(x) || x < 0) return false;
    }
    // 1 / (a0 + a1 d + a2 d^2) must stay finite.
    if (a[0] == 0 && a[1] == 0 && a[2] == 0) return false;
  } else {
    // Light types other than directional and point are refused.
    return false;
  }
  s.lights[index] = l;
  return true;
}

// Independent of SetLight: a light can be switched on before it is set, and setting it does not
// switch it on.
bool LightEnable(DeviceState& s, int index, bool enable) {
  if (index < 0 || index >= kMaxLights) return false;
  s.lightEnabled[index] = enable;
  return true;
}

bool SetMaterial(DeviceState& s, const Material& m) {
  if (!IsFinite(m.diffuse) || !IsFinite(m.ambient) || !IsFinite(m.specular) ||
      !IsFinite(m.emissive) || !IsFinite(m.power)) {
    return false;
  }
  s.material = m;
  return true;
}

bool SetTexture(DeviceState& s, int stage, int slot) {
  if (stage < 0 || stage >= kTextureStages) return false;
  // kNoTexture is let through ahead of the range test, as it is how a stage is unbound.
  if (slot != kNoTexture && (slot < 0 || slot >= kTextureSlots)) return false;
  s.stages[stage].texture = slot;
  return true;
}

// Right and bottom are exclusive, so the full 0, 0, 800, 600 passes, while an empty or reversed
// rectangle does not.
bool IsBackBufferArea(const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= kBackBufferWidth &&
         r.bottom <= kBackBufferHeight && r.left < r.right && r.top < r.bottom;
}

bool IsIndexedTriangleList(int triangleCount, const void* vertices, int vertexCount,
                           const uint32_t* indices) {
  if (triangleCount < 0 || triangleCount > kMaxPrimitiveCount) return false;
  // Three vertices per triangle are the most that a list of the largest allowed size can name.
  if (vertexCount < 0 || vertexCount > 3 * kMaxPrimitiveCount) return false;
  // An empty list is valid even with null pointers, so this comes before the pointer test.
  if (triangleCount == 0) return true;
  if (!vertices || !indices) return false;
  for (size_t k = 0; k < size_t(triangleCount) * 3; ++k) {
    // The count is known not to be negative by now, so the cast keeps its value; with no vertices,
    // the first index already fails.
    if (indices[k] >= uint32_t(vertexCount)) return false;
  }
  return true;
}

// Returns -1 for a refused count or type, which a caller must tell apart from 0, the valid answer
// for an empty draw.
int VertexCount(PrimitiveType type, int primitiveCount) {
  if (primitiveCount < 0 || primitiveCount > kMaxPrimitiveCount) return -1;
  switch (type) {
    case PrimitiveType::kLineList:
      return primitiveCount * 2;
    case PrimitiveType::kLineStrip:
      // Neighbouring lines of a strip share a vertex, so 5 lines take 6 vertices; without the
      // special case an empty strip would ask for one.
      return primitiveCount == 0 ? 0 : primitiveCount + 1;
    case PrimitiveType::kTriangleList:
      return primitiveCount * 3;
  }
  return -1;
}

}  // namespace quob::gfx
