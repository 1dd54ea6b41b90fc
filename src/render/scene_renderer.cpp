#include "render/scene_renderer.h"

#include "render/editing_aids.h"
#include "render/frame.h"
#include "render/instruction_objects.h"
#include "render/mesh_pipeline.h"
#include "render/object_drawing.h"
#include "scene/clone_expansion.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

using RS = gfx::RenderState;

constexpr int kBlendAlphaChannel = 6;

// The state the blended walk starts from.
void SetAdditiveWalkState(gfx::Device& device) {
  device.SetRenderState(RS::kZWriteEnable, 0);
  device.SetRenderState(RS::kAlphaBlendEnable, 1);
  device.SetRenderState(RS::kBlendOp, gfx::kBlendOpAdd);
  device.SetRenderState(RS::kSrcBlend, gfx::kBlendOne);
  device.SetRenderState(RS::kDestBlend, gfx::kBlendOne);
}

// The blend modes 1-5 choose the operation of the additive walk.
constexpr uint32_t kBlendOps[6] = {0,
                                   gfx::kBlendOpAdd,
                                   gfx::kBlendOpRevSubtract,
                                   gfx::kBlendOpSubtract,
                                   gfx::kBlendOpMin,
                                   gfx::kBlendOpMax};

void DrawBlendedObject(const ProjectState& state, gfx::Device& device, int index,
                       const MeshView& mesh) {
  const uint8_t blend = CurrentScene(state).objects[size_t(index)].blend;
  if (blend >= 1 && blend <= 5) {
    device.SetRenderState(RS::kBlendOp, kBlendOps[blend]);
  } else if (blend == kBlendAlphaChannel) {
    device.SetRenderState(RS::kZEnable, 1);
    device.SetRenderState(RS::kZWriteEnable, 1);
    device.SetRenderState(RS::kAlphaRef, 1);
    device.SetRenderState(RS::kAlphaTestEnable, 1);
    device.SetRenderState(RS::kAlphaFunc, gfx::kCmpGreaterEqual);
    device.SetRenderState(RS::kBlendOp, gfx::kBlendOpAdd);
    device.SetRenderState(RS::kSrcBlend, gfx::kBlendSrcAlpha);
    device.SetRenderState(RS::kDestBlend, gfx::kBlendInvSrcAlpha);
  }
  DrawObject(state, device, index, mesh);
  if (blend == kBlendAlphaChannel) {
    device.SetRenderState(RS::kAlphaTestEnable, 0);
    device.SetRenderState(RS::kBlendOp, gfx::kBlendOpAdd);
    device.SetRenderState(RS::kSrcBlend, gfx::kBlendOne);
    device.SetRenderState(RS::kDestBlend, gfx::kBlendOne);
    device.SetRenderState(RS::kZWriteEnable, 0);
  }
}

bool IsLandscape(int type) {
  return type == kObjLandscape || type == kObjLandscapeOnSphere || type == kObjLandscapeOnTube ||
         type == kObjLandscapeOnCubePlus || type == kObjLandscapeOnCubeMinus ||
         type == kObjLandscapeOnTorus;
}

// What the walk does with an object it reaches.
enum class Action {
  kSkip,        // filtered out
  kDeviceOnly,  // an instruction that touches only the device
  kStop,        // an instruction after which the next build cannot be foreseen
  kBuild,       // built and drawn
};

Action ActionOf(const ProjectState& state, const SceneObject& o, const SceneObject& selected,
                bool blended) {
  if (!WalksObject(state, o, selected, blended)) return Action::kSkip;
  switch (o.type) {
    case kObjSpline:
    case kObjSetTexFilter:
    case kObjSetShadeMode:
    case kObjFog:
      return Action::kDeviceOnly;
    case kObjFxBegin:  // opens a block in whose effect the following objects are drawn
    case kObjFxEnd:    // may send the walk back
      return blended ? Action::kBuild : Action::kStop;
    case kObjCamFlipY:  // changes the camera
      return Action::kStop;
    case kObjCalcTexture:  // changes textures, and may draw a frame of its own
      return state.textures.animationLock != 0 ? Action::kBuild : Action::kStop;
    default:
      return Action::kBuild;
  }
}

// The object after `from` that the walk builds next, when nothing before it can change what the
// builder reads: -1 otherwise. Landscapes read their heights through the device's context and
// are built on the walk's own thread.
int NextBuild(const ProjectState& state, const SceneObject& selected, bool blended, int from) {
  const Scene& scene = CurrentScene(state);
  for (int k = from; k < scene.objectCount; ++k) {
    const SceneObject& o = scene.objects[size_t(k)];
    const Action action = ActionOf(state, o, selected, blended);
    if (action == Action::kStop) return -1;
    if (action == Action::kBuild) return IsLandscape(o.type) ? -1 : k;
  }
  return -1;
}

// One walk over the scene's objects. An "fx:End" may send it back to its block's "fx:Begin".
void WalkObjects(ProjectState& state, gfx::Device& device, const SceneObject& selected,
                 bool blended) {
  MeshPipeline meshes(state);
  Scene& scene = CurrentScene(state);
  for (int i = 0; i < scene.objectCount; ++i) {
    const SceneObject& o = scene.objects[size_t(i)];
    switch (ActionOf(state, o, selected, blended)) {
      case Action::kSkip:
        continue;
      case Action::kDeviceOnly:
        if (o.type == kObjSpline) {
          if (!state.render.presentationMode) DrawSplineCurve(state, device, i, blended);
        } else if (o.type == kObjSetTexFilter) {
          ApplyTextureFilters(state, device, i);
        } else if (o.type == kObjSetShadeMode) {
          ApplyShadeMode(state, device, i);
        } else if (o.type == kObjFog) {
          ApplyFog(state, device, i);
        }
        continue;
      case Action::kStop:
        scene.currentObject = uint8_t(i);
        if (o.type == kObjFxBegin) {
          OpenEffectBlock(state, device, i);
        } else if (o.type == kObjFxEnd) {
          i = EndEffectBlockPass(state, device, i);
        } else if (o.type == kObjCamFlipY) {
          FlipCameraY(state);
        } else {
          const gfx::Viewport viewport = device.GetViewport();
          if (RunCalcTexture(state, i)) {
            ResumeScenePass(state, device, viewport);
            if (blended) SetAdditiveWalkState(device);
          }
        }
        continue;
      case Action::kBuild:
        break;
    }
    // The builds that come next, as far as they can be foreseen, run while earlier objects
    // are drawn.
    for (int from = meshes.Busy() ? meshes.LastQueued() + 1 : i;;) {
      const int next = NextBuild(state, selected, blended, from);
      if (next < 0 || !meshes.BuildAhead(next)) break;
      from = next + 1;
    }
    const MeshView mesh = meshes.Take(i);
    if (blended) {
      DrawBlendedObject(state, device, i, mesh);
    } else {
      DrawObject(state, device, i, mesh);
    }
  }
}

}  // namespace

bool IsolatedAway(const ProjectState& state, const SceneObject& o, const SceneObject& selected) {
  return state.render.isolateGroup != 0 &&
         (o.ctrlObject != selected.ctrlObject || selected.ctrlMode == 0);
}

bool WalksObject(const ProjectState& state, const SceneObject& o, const SceneObject& selected,
                 bool blendedWalk) {
  if (IsolatedAway(state, o, selected)) return false;
  if ((o.blend != 0) != blendedWalk) return false;
  return !(state.render.presentationMode && (o.type == kObjSun || o.type == kObjLamp));
}

void DrawScene(ProjectState& state, gfx::Device& device) {
  device.SetTransform(gfx::TransformType::kWorld, gfx::kIdentity);
  ExpandClonesOfCurrentScene(state);
  Scene& scene = CurrentScene(state);
  const uint8_t selectedIndex = scene.currentObject;
  // The selected object as the walks start; the walks themselves change no object record.
  const SceneObject selected = scene.objects[selectedIndex];

  WalkObjects(state, device, selected, false);
  SetAdditiveWalkState(device);
  WalkObjects(state, device, selected, true);

  device.SetRenderState(RS::kZWriteEnable, 1);
  device.SetRenderState(RS::kAlphaBlendEnable, 0);
  device.SetRenderState(RS::kAlphaTestEnable, 0);
  scene.currentObject = selectedIndex;

  if (state.render.presentationMode) return;
  DrawModifierMarker(state, device);
  DrawCurrentObjectBox(state, device);
  DrawGrid(state, device);
  DrawControlLinks(state, device);
  DrawAxisCross(state, device);
  device.SetRenderState(RS::kZWriteEnable, 1);
  device.SetRenderState(RS::kZEnable, 1);
  device.SetRenderState(RS::kAlphaBlendEnable, 0);
  device.SetRenderState(RS::kAlphaTestEnable, 0);
}

}  // namespace quob
