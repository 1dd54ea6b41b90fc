#include "render/frame.h"

#include <cstdio>

#include "platform/gfx/fixed_matrices.h"
#include "scene/camera_transform.h"
#include "render/capture.h"
#include "render/lights.h"
#include "render/scene_renderer.h"

namespace quob {

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Steps of the frame from the projection to the samplers: the states every scene pass starts
// from, the clears, and the scene begun.
void BeginFrameDrawing(ProjectState& state, gfx::Device& device) {
  const RenderSettings& r = state.render;
  device.SetTransform(gfx::TransformType::kProjection,
                      r.orthographic ? gfx::kOrthographicProjection : gfx::kPerspectiveProjection);
  device.SetRenderState(gfx::RenderState::kFillMode,
                        r.wireframe ? gfx::kFillWireframe : gfx::kFillSolid);
  device.SetRenderState(gfx::RenderState::kZEnable, 1);
  device.SetRenderState(gfx::RenderState::kZWriteEnable, 1);
  device.Clear(gfx::kClearTarget | gfx::kClearZBuffer, kFrameClearColor, 1.0f);
  device.SetRenderState(gfx::RenderState::kShadeMode, gfx::kShadeGouraud);
  device.BeginScene();
  for (int sampler = 0; sampler < 3; ++sampler) {
    device.SetSamplerState(sampler, gfx::SamplerState::kMagFilter, gfx::kFilterLinear);
    device.SetSamplerState(sampler, gfx::SamplerState::kMinFilter, gfx::kFilterLinear);
  }
}

// The camera turn and the lights of a scene pass.
void BeginScenePass(ProjectState& state, gfx::Device& device) {
  ComputeCameraRotation(state);
  SetUpLights(state, device);
}

}  // namespace

void DrawFramesPerSecond(ProjectState& state, gfx::Device& device) {
  const std::array<char, 16> text = CountFrame(state.render, state.services.clock->NowMs());
  const std::string_view s(text.data());
  // White text with a black outline: four black copies around the white one.
  const gfx::Rect outline[] = {{3, 3, 400, 50}, {7, 7, 400, 50}, {3, 7, 400, 50}, {7, 3, 400, 50}};
  for (const gfx::Rect& r : outline) device.DrawText(s, r, kBlack);
  device.DrawText(s, {5, 5, 398, 48}, kWhite);
}

void EnterQuadView(ProjectState& state, const QuadViewFrame& view, int32_t ownViewMode) {
  // Each view turns the camera as the previous one left it (a playing timeline moves it).
  if (view.turn) {
    CameraSlot& camera = state.cameras.current;
    camera.dirX = camera.centerX + view.dx;
    camera.dirY = camera.centerY + view.dy;
    camera.dirZ = camera.centerZ + view.dz;
    camera.roll = 0;
  }
  state.render.viewMode = view.forcedViewMode >= 0 ? view.forcedViewMode : ownViewMode;
}

RenderScenePassList BuildRenderScenePasses(const ProjectState& state) {
  RenderScenePassList list;
  const Scene& scene = state.scenes.scenes[state.scenes.currentScene];
  const int objects = scene.objectCount < 255 ? scene.objectCount : 255;
  for (int i = 0; i < objects; ++i) {
    const SceneObject& o = scene.objects[i];
    if (o.type != kObjRenderScene || o.posX < 0 || o.posX >= kSceneCapacity) continue;
    RenderScenePass& pass = list.passes[size_t(list.count++)];
    pass.scene = o.posX;
    // A camera number outside the stored cameras draws with CurrentCamera, like 255 does.
    pass.camera = o.posY >= 0 && o.posY <= 255 ? o.posY : kFrameSaveCamera;
  }
  return list;
}

void AdvanceFrameClocks(ProjectState& state, uint32_t nowMs) {
  RenderSettings& r = state.render;
  if (!r.animationFrozen) {
    r.animationTime = ((double(nowMs) * r.timeScale) * 0.00390625 - r.animationTimeOrigin) *
                      0.0030679618939757347;
  }
  r.frameClock = double(nowMs);
}

std::array<char, 16> CountFrame(RenderSettings& render, uint32_t nowMs) {
  const uint32_t elapsed = nowMs - render.fpsBase;
  ++render.fpsFrames;
  if (elapsed >= render.fpsLast + 1000u) {
    render.fpsLast = elapsed;
    render.fpsShown = render.fpsFrames;
    render.fpsFrames = 0;
  }
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "FPS:%4d", render.fpsShown);
  return text;
}

void PrepareDevice(ProjectState& state, gfx::Device& device) {
  device.SetRenderState(gfx::RenderState::kCullMode, gfx::kCullNone);
  device.SetTransform(gfx::TransformType::kView, gfx::kViewMatrix);
  device.SetTransform(gfx::TransformType::kProjection, gfx::kPerspectiveProjection);
}

void RenderFrame(ProjectState& state, gfx::Device& device) {
  RenderSettings& r = state.render;
  ++r.framesBegun;
  device.SetRenderState(gfx::RenderState::kFogEnable, 0);
  if (r.timelinePlaying && r.timelineStep) r.timelineStep(state);

  const RenderScenePassList passes = BuildRenderScenePasses(state);
  AdvanceFrameClocks(state, state.services.clock->NowMs());
  BeginFrameDrawing(state, device);

  // Scene passes: the current scene with CurrentCamera, or one pass per "render scene" object
  // with the scene and stored camera it names, all into the same target and depth buffer.
  SceneStore& scenes = state.scenes;
  CameraStore& cameras = state.cameras;
  const uint8_t rememberedScene = scenes.currentScene;
  const int passCount = passes.count > 0 ? passes.count : 1;
  for (int i = 0; i < passCount; ++i) {
    if (passes.count > 0) scenes.currentScene = uint8_t(passes.passes[size_t(i)].scene);
    cameras.stored[kFrameSaveCamera] = cameras.current;
    if (passes.count > 0) cameras.current = cameras.stored[size_t(passes.passes[size_t(i)].camera)];
    BeginScenePass(state, device);
    DrawScene(state, device);
    cameras.current = cameras.stored[kFrameSaveCamera];
  }
  scenes.currentScene = rememberedScene;

  if (!r.presentationMode) DrawFramesPerSecond(state, device);
  device.EndScene();
  device.Present();
  if (state.flags.captureActive) CaptureBackBuffer(state, device);
}

void ResumeScenePass(ProjectState& state, gfx::Device& device, const gfx::Viewport& viewport) {
  device.SetViewport(viewport);
  BeginFrameDrawing(state, device);
  device.SetTransform(gfx::TransformType::kWorld, gfx::kIdentity);
  BeginScenePass(state, device);
}

std::array<QuadViewFrame, 4> QuadViewFrames() {
  constexpr uint32_t w = kBackBufferWidth;
  constexpr uint32_t h = kBackBufferHeight;
  // Viewport rows count from the top of the back buffer.
  return {{
      // Bottom right: the camera as it is.
      {{w / 2 + 1, h / 2 + 1, w / 2 - 1, h / 2 - 1, 0, 1}, false, 0, 0, 0, -1},
      // Top left: looking back along z.
      {{0, 0, w / 2, h / 2, 0, 1}, true, 0, 0, -100, -1},
      // Top right: looking along x.
      {{w / 2 + 1, 0, w / 2 - 1, h / 2, 0, 1}, true, 100, 0, 0, -1},
      // Bottom left: the upview of looking back along z.
      {{0, h / 2 + 1, w / 2, h / 2 - 1, 0, 1}, true, 0, 0, -100, 1},
  }};
}

void Redraw(ProjectState& state, gfx::Device& device) {
  RenderSettings& r = state.render;
  if (!r.quadView) {
    device.SetViewport(gfx::Viewport{0, 0, kBackBufferWidth, kBackBufferHeight, 0, 1});
    RenderFrame(state, device);
    return;
  }
  ForEachQuadView(state, QuadViewFrames(), [&](const QuadViewFrame& view) {
    device.SetViewport(view.viewport);
    RenderFrame(state, device);
  });
}

}  // namespace quob
