/*
 * Builds the table of calls that a device must refuse. The entries take the Device interface, so
 * one table serves every implementation. A caller runs them in order on one device and expects
 * false from each with the state unchanged; an entry that got through could therefore disturb the
 * ones after it. Entries that need an open scene go through a helper that opens and closes it
 * around the call.
 */
#include "refusal_cases.h"

#include <limits>

namespace quob::gfx::test {

namespace {

// Real storage for three vertices, so a refused draw that uses it cannot be blamed on a missing
// pointer.
const MeshVertex kTriangle[3] = {};

// Builds a point light from the values under test and leaves the other fields at their defaults.
// With attenuation 0, 0, 0 the divisor a0 + a1 * d + a2 * d * d would be zero at every distance.
Light PointLight(float a0, float a1, float a2, float range) {
  Light l;
  l.type = LightType::kPoint;
  l.attenuation0 = a0, l.attenuation1 = a1, l.attenuation2 = a2;
  l.range = range;
  return l;
}

// Runs the call inside a scene and hands back its result. The result is held until EndScene has
// run, because a scene left open would spoil the later entry that draws text outside one.
bool Scene(Device& d, const std::function<bool(Device&)>& call) {
  d.BeginScene();
  const bool ok = call(d);
  d.EndScene();
  return ok;
}

}  // namespace

// The table is built on the first call and lives until the program ends; callers get a reference
// to that one copy.
const std::vector<RefusalCase>& RefusalCases() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Entries whose call does not return a bool turn the result into one: a lock counts as accepted
  // when its pointer is not null, an effect when its pass count is not 0. Lambdas that need the
  // NaN capture it by value, since the table outlives the local variable.
  static const std::vector<RefusalCase> cases = {
      {"texture slot 256",
       [](Device& d) { return d.CreateTexture(256, TextureType::kNormal, 32); }},
      {"texture slot -1", [](Device& d) { return d.CreateTexture(-1, TextureType::kNormal, 32); }},
      {"texture size 48", [](Device& d) { return d.CreateTexture(0, TextureType::kNormal, 48); }},
      {"texture size 2048",
       [](Device& d) { return d.CreateTexture(0, TextureType::kNormal, 2048); }},
      {"texture size 16", [](Device& d) { return d.CreateTexture(0, TextureType::kDmap, 16); }},
      {"texture type 3", [](Device& d) { return d.CreateTexture(0, TextureType(3), 32); }},
      {"lock slot 256", [](Device& d) { return d.LockLevel0(256, nullptr) != nullptr; }},
      {"bind on stage 3", [](Device& d) { return d.SetTexture(3, 0); }},
      {"bind slot 256", [](Device& d) { return d.SetTexture(0, 256); }},
      {"stage 3 state",
       [](Device& d) { return d.SetTextureStageState(3, StageState::kColorOp, kTopModulate); }},
      {"stage -1 state",
       [](Device& d) { return d.SetTextureStageState(-1, StageState::kColorOp, kTopModulate); }},
      {"unknown colour op",
       [](Device& d) { return d.SetTextureStageState(0, StageState::kColorOp, 99); }},
      {"bump mapping as alpha op",
       [](Device& d) { return d.SetTextureStageState(0, StageState::kAlphaOp, kTopBumpEnvMap); }},
      {"argument modifier",
       [](Device& d) { return d.SetTextureStageState(0, StageState::kColorArg1, 0x12); }},
      {"camera-space normal coordinates",
       [](Device& d) { return d.SetTextureStageState(0, StageState::kTexCoordIndex, 0x10000); }},
      {"coordinate set 8",
       [](Device& d) { return d.SetTextureStageState(0, StageState::kTexCoordIndex, 8); }},
      {"unknown stage state",
       [](Device& d) { return d.SetTextureStageState(0, StageState(99), 0); }},
      {"bump matrix NaN",
       [nan](Device& d) {
         // The state value is a plain 32-bit number, so the NaN travels as its bit pattern and the
         // device has to look at it as a float.
         return d.SetTextureStageState(1, StageState::kBumpEnvMat00, StateFromFloat(nan));
       }},
      {"sampler 3", [](Device& d) { return d.SetSamplerState(3, SamplerState::kMagFilter, 2); }},
      {"anisotropic filter",
       [](Device& d) { return d.SetSamplerState(0, SamplerState::kMinFilter, 3); }},
      {"filter on the displacement sampler",
       [](Device& d) {
         // This entry and the next are a pair: a filter state on the displacement sampler, then
         // the displacement offset on an ordinary sampler.
         return d.SetSamplerState(kDisplacementMapSampler, SamplerState::kMagFilter, 2);
       }},
      {"displacement offset on sampler 0",
       [](Device& d) { return d.SetSamplerState(0, SamplerState::kDmapOffset, 111); }},
      {"light 8", [](Device& d) { return d.SetLight(8, Light{}); }},
      {"light -1", [](Device& d) { return d.SetLight(-1, Light{}); }},
      {"enable light 8", [](Device& d) { return d.LightEnable(8, true); }},
      {"point light without attenuation",
       [](Device& d) { return d.SetLight(0, PointLight(0, 0, 0, 10)); }},
      {"point light with negative attenuation",
       [](Device& d) { return d.SetLight(0, PointLight(1, -1, 0, 10)); }},
      {"point light with negative range",
       [](Device& d) { return d.SetLight(0, PointLight(1, 0, 0, -1)); }},
      {"directional light without direction",
       [](Device& d) {
         Light l;
         // A zero vector has no direction and cannot be normalized.
         l.direction = {0, 0, 0};
         return d.SetLight(0, l);
       }},
      {"spot light",
       [](Device& d) {
         Light l;
         // The cast passes a raw number as the light type, which the enum's type alone does not
         // prevent.
         l.type = LightType(2);
         return d.SetLight(0, l);
       }},
      {"material NaN",
       [nan](Device& d) {
         Material m;
         // The power is the one field changed, so the NaN check must reach it and not just the
         // colours.
         m.power = nan;
         return d.SetMaterial(m);
       }},
      {"unknown render state", [](Device& d) { return d.SetRenderState(RenderState(200), 0); }},
      {"shade mode 0", [](Device& d) { return d.SetRenderState(RenderState::kShadeMode, 0); }},
      {"shade mode 4", [](Device& d) { return d.SetRenderState(RenderState::kShadeMode, 4); }},
      {"cull mode 0", [](Device& d) { return d.SetRenderState(RenderState::kCullMode, 0); }},
      {"fill mode 4", [](Device& d) { return d.SetRenderState(RenderState::kFillMode, 4); }},
      {"blend op 6", [](Device& d) { return d.SetRenderState(RenderState::kBlendOp, 6); }},
      {"source colour blend",
       [](Device& d) { return d.SetRenderState(RenderState::kSrcBlend, 3); }},
      {"alpha function 9", [](Device& d) { return d.SetRenderState(RenderState::kAlphaFunc, 9); }},
      {"alpha reference 256",
       [](Device& d) { return d.SetRenderState(RenderState::kAlphaRef, 256); }},
      {"exponential fog",
       [](Device& d) { return d.SetRenderState(RenderState::kFogVertexMode, 1); }},
      {"w-buffer", [](Device& d) { return d.SetRenderState(RenderState::kZEnable, 2); }},
      {"fog start NaN",
       [nan](Device& d) { return d.SetRenderState(RenderState::kFogStart, StateFromFloat(nan)); }},
      {"viewport wider than the back buffer",
       [](Device& d) {
         // The fields are x, y, width, height and the depth range. The back buffer is 800 wide, so
         // this is one pixel too many.
         return d.SetViewport({0, 0, 801, 600, 0, 1});
       }},
      {"viewport past the right edge",
       [](Device& d) {
         // The width of 101 would fit by itself, but 700 + 101 = 801 passes the edge by one, so
         // the sum has to be checked.
         return d.SetViewport({700, 0, 101, 10, 0, 1});
       }},
      {"empty viewport",
       [](Device& d) {
         // The position and the height are fine; a width of 0 is enough for refusal.
         return d.SetViewport({0, 0, 0, 10, 0, 1});
       }},
      {"depth range reversed",
       [](Device& d) {
         // The near depth 1 is greater than the far depth 0.
         return d.SetViewport({0, 0, 8, 8, 1, 0});
       }},
      {"draw outside a scene",
       [](Device& d) { return d.Draw(PrimitiveType::kTriangleList, 1, kTriangle); }},
      {"negative primitive count",
       [](Device& d) {
         // The scene is open and the vertices exist, which leaves the count of -1 as the reason
         // for refusal.
         return Scene(
             d, [](Device& d) { return d.Draw(PrimitiveType::kTriangleList, -1, kTriangle); });
       }},
      {"no vertices",
       [](Device& d) {
         return Scene(d, [](Device& d) {
           // The cast gives the null pointer a vertex type, which a bare nullptr would lack.
           return d.Draw(PrimitiveType::kLineList, 1, static_cast<const PositionVertex*>(nullptr));
         });
       }},
      {"unknown primitive type",
       [](Device& d) {
         return Scene(d, [](Device& d) { return d.Draw(PrimitiveType(5), 1, kTriangle); });
       }},
      {"read past the back buffer",
       [](Device& d) {
         // Two pixels of four bytes fit in these 8 bytes, so the buffer suffices even if a device
         // wrongly accepts the read. Columns end at 799, and the rectangle reaches into column
         // 800.
         uint8_t p[8];
         return d.ReadBackBuffer({799, 0, 801, 1}, p);
       }},
      {"copy into a normal texture", [](Device& d) { return d.CopyBackBufferToTexture(0); }},
      {"copy into slot 256", [](Device& d) { return d.CopyBackBufferToTexture(256); }},
      {"effect that is not loaded", [](Device& d) { return d.BeginEffect(7) != 0; }},
      {"text outside a scene",
       [](Device& d) {
         // Called without the scene helper on purpose; the missing scene is the point of this
         // entry.
         return d.DrawText("x", {0, 0, 9, 9}, ~0u);
       }},
  };
  return cases;
}

}  // namespace quob::gfx::test
