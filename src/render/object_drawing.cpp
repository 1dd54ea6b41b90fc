/*
 * Turns one already built mesh into device calls. DrawObject sets culling, texture stages and
 * material first, then branches on the object's type; the mesh cases go on to DrawMeshTriangles,
 * which draws once or loops over the passes of the object's effect. The triangles reach the device
 * through DrawPlain in both cases. The project state is only read here; what changes is the
 * device, whose render states carry over from one object to the next.
 */
#include "render/object_drawing.h"

#include "platform/gfx/fixed_matrices.h"
#include "render/texture_stages.h"
#include "render/view_space.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

constexpr int kNormalModeUniversal = 5;

void DrawPlain(gfx::Device& device, const MeshView& mesh) {
  // Such a view carries no vertices or indices, so it must not reach DrawIndexed.
  if (mesh.outsideView) return;
  device.DrawIndexed(mesh.triangleCount, mesh.vertices, mesh.vertexCount, mesh.indices);
}

}  // namespace

bool CullModeOf(int normalMode, uint32_t* cullMode) {
  switch (normalMode) {
    case 0:
      *cullMode = gfx::kCullCcw;
      return true;
    case 2:
      *cullMode = gfx::kCullCw;
      return true;
    case 1:
    case 3:
    case 4:
    case kNormalModeUniversal:
      *cullMode = gfx::kCullNone;
      return true;
    default:
      return false;
  }
}

// The technique is selected before BeginEffect because the pass count returned is that
// technique's. The caller has to close with EndEffect, as DrawMeshTriangles does even when the
// count is 0.
int BeginEffectTechnique(const ProjectState& state, gfx::Device& device, int handle) {
  // The world matrix is the identity in every pass, so world x view is the view matrix.
  device.SetEffectMatrix(
      handle, "MatProj",
      state.render.orthographic ? gfx::kOrthographicProjection : gfx::kPerspectiveProjection);
  device.SetEffectMatrix(handle, "MatWorldView", gfx::kViewMatrix);
  device.SetEffectTechnique(handle, "t0");
  return device.BeginEffect(handle);
}

void DrawMeshTriangles(const ProjectState& state, gfx::Device& device, int effect,
                       const MeshView& mesh) {
  if (mesh.triangleCount <= 0) return;
  const EffectStore& fx = state.effects;
  // Effect numbers are one-based: 1 means slots[0], 256 the last slot and 0 no effect. An open
  // block already has a pass running on the device, so the object's own effect is not begun inside
  // it.
  if (fx.block.open || effect <= 0 || effect > int(fx.slots.size()) ||
      !fx.slots[size_t(effect - 1)].loaded) {
    DrawPlain(device, mesh);
    return;
  }
  const int handle = fx.slots[size_t(effect - 1)].handle;
  const int passes = BeginEffectTechnique(state, device, handle);
  for (int p = 0; p < passes; ++p) {
    device.BeginEffectPass(handle, p);
    DrawPlain(device, mesh);
    device.EndEffectPass(handle);
  }
  device.EndEffect(handle);
}

void DrawObject(const ProjectState& state, gfx::Device& device, int index, const MeshView& mesh) {
  using RS = gfx::RenderState;
  const Scene& scene = CurrentScene(state);
  const SceneObject& o = scene.objects[size_t(index)];
  // Returns before any device state is set, so the next object finds the device as the one before
  // this left it.
  if (o.normalMode == kNormalModeUniversal && state.render.presentationMode) return;
  uint32_t cull = 0;
  if (CullModeOf(o.normalMode, &cull)) device.SetRenderState(RS::kCullMode, cull);

  const Material& material = state.materials.records[o.material];
  SetUpTextureStages(device, o.texture, material);
  device.SetMaterial(DeviceMaterial(material));

  const int effect = scene.effects[size_t(index)];
  switch (o.type) {
    case kObjZbufCleaner:
      // Only the depth flag is passed, so the colour 0 has no effect. Depth 1.0 is the far end:
      // objects drawn later cover the earlier picture whatever their distance.
      device.Clear(gfx::kClearZBuffer, 0, 1.0f);
      break;
    case kObjRenderScene:
      break;  // the frame draws the scenes these objects name
    case kObjCopyToTexture:
      device.CopyBackBufferToTexture(o.texture);
      break;
    case kObjPostprocessor:
      device.SetRenderState(RS::kZWriteEnable, 0);
      device.SetRenderState(RS::kZEnable, 0);
      DrawMeshTriangles(state, device, effect, mesh);
      device.SetRenderState(RS::kZEnable, 1);
      device.SetRenderState(RS::kZWriteEnable, 1);
      break;
    default:
      DrawMeshTriangles(state, device, effect, mesh);
      break;
  }
}

}  // namespace quob
