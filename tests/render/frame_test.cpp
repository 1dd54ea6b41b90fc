#include "render/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx/fixed_matrices.h"
#include "platform/gfx/recording_device.h"
#include "render_fixture.h"

namespace quob {
namespace {

class FrameTest : public test::RenderTest {};

TEST_F(FrameTest, OneFrameSetsStatesClearsDrawsTheRateAndPresents) {
  Frame();
  // The frame's own calls, in this order, with the scene pass's calls between them.
  const std::vector<std::string> expectedStarts = {
      "SetViewport(0, 0, 800, 600, 0, 1)",
      "SetRenderState(FOGENABLE, 0)",
      "SetTransform(PROJECTION,",
      "SetRenderState(FILLMODE, 3)",
      "SetRenderState(ZENABLE, 1)",
      "SetRenderState(ZWRITEENABLE, 1)",
      "Clear(3, 0x00787878, 1)",
      "SetRenderState(SHADEMODE, 2)",
      "BeginScene()",
      "SetSamplerState(0, MAGFILTER, 2)",
      "SetSamplerState(0, MINFILTER, 2)",
      "SetSamplerState(1, MAGFILTER, 2)",
      "SetSamplerState(1, MINFILTER, 2)",
      "SetSamplerState(2, MAGFILTER, 2)",
      "SetSamplerState(2, MINFILTER, 2)",
      "SetRenderState(LIGHTING, 1)",
      "DrawText(\"FPS:   1\", 3, 3, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 7, 7, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 3, 7, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 7, 3, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 5, 5, 398, 48, 0xFFFFFFFF)",
      "EndScene()",
      "Present()",
  };
  int at = 0;
  for (const std::string& prefix : expectedStarts) {
    const int found = Find(prefix, at);
    ASSERT_GE(found, at) << prefix;
    at = found + 1;
  }
  for (const auto& c : device.calls()) EXPECT_TRUE(c.accepted) << c.text;
  EXPECT_EQ(device.state().projection, gfx::kPerspectiveProjection);
  // The back buffer is the grey of the clear.
  const uint8_t* px = device.backBuffer();
  EXPECT_EQ(px[0], 120);
  EXPECT_EQ(px[1], 120);
  EXPECT_EQ(px[2], 120);
}

TEST_F(FrameTest, SwitchesChooseProjectionFillAndText) {
  struct Case {
    int32_t orthographic, wireframe, presentation;
    const gfx::Matrix* projection;
    uint32_t fill;
    size_t texts;
  };
  const Case cases[] = {
      {0, 0, 0, &gfx::kPerspectiveProjection, gfx::kFillSolid, 5},
      {1, 0, 0, &gfx::kOrthographicProjection, gfx::kFillSolid, 5},
      {0, 1, 0, &gfx::kPerspectiveProjection, gfx::kFillWireframe, 5},
      {1, 1, 1, &gfx::kOrthographicProjection, gfx::kFillWireframe, 0},
  };
  for (const Case& c : cases) {
    state().render.orthographic = c.orthographic;
    state().render.wireframe = c.wireframe;
    state().render.presentationMode = c.presentation;
    Frame();
    EXPECT_EQ(device.state().projection, *c.projection) << c.orthographic;
    EXPECT_EQ(device.state().fillMode, c.fill) << c.wireframe;
    EXPECT_EQ(Calls("DrawText(").size(), c.texts) << c.presentation;
    EXPECT_EQ(device.presentCount() > 0, true);
  }
}

TEST_F(FrameTest, QuadViewDrawsFourCompleteFramesInTheirViewportsAndRestoresTheView) {
  state().render.quadView = 1;
  state().render.viewMode = 2;
  CameraSlot& camera = state().cameras.current;
  camera = CameraSlot{10, 20, 30, 40, 50, 60, 0.5, 2};
  const CameraSlot before = camera;
  const int presentsBefore = device.presentCount();
  Frame();
  EXPECT_EQ(Calls("SetViewport("),
            (std::vector<std::string>{
                "SetViewport(401, 301, 399, 299, 0, 1)", "SetViewport(0, 0, 400, 300, 0, 1)",
                "SetViewport(401, 0, 399, 300, 0, 1)", "SetViewport(0, 301, 400, 299, 0, 1)"}));
  EXPECT_EQ(device.presentCount() - presentsBefore, 4);
  EXPECT_EQ(Calls("Clear(").size(), 4u);
  EXPECT_EQ(Calls("DrawText(").size(), 20u);
  // Each frame presents before the next viewport is set.
  std::string order;
  for (const std::string& c : device.CallTexts()) {
    if (c.rfind("SetViewport(", 0) == 0) order += 'V';
    if (c == "Present()") order += 'P';
  }
  EXPECT_EQ(order, "VPVPVPVP");
  EXPECT_EQ(state().render.viewMode, 2);
  EXPECT_EQ(camera.dirX, before.dirX);
  EXPECT_EQ(camera.dirZ, before.dirZ);
  EXPECT_EQ(camera.roll, before.roll);

  // The frames turn the camera: the second, third and fourth look from the centre along -z, +x
  // and -z, the fourth in upview.
  const auto frames = QuadViewFrames();
  EXPECT_FALSE(frames[0].turn);
  EXPECT_EQ((std::array<double, 3>{frames[1].dx, frames[1].dy, frames[1].dz}),
            (std::array<double, 3>{0, 0, -100}));
  EXPECT_EQ((std::array<double, 3>{frames[2].dx, frames[2].dy, frames[2].dz}),
            (std::array<double, 3>{100, 0, 0}));
  EXPECT_EQ(frames[3].dz, -100);
  EXPECT_EQ(frames[3].forcedViewMode, 1);
  EXPECT_EQ(frames[1].forcedViewMode, -1);
}

TEST_F(FrameTest, ClocksFollowTheTickUnlessFrozen) {
  state().render.animationFrozen = 0;
  state().render.timeScale = 256;
  state().render.animationTimeOrigin = 1000;
  AdvanceFrameClocks(state(), 2000);
  EXPECT_DOUBLE_EQ(state().render.animationTime, 1000 * 0.0030679618939757347);
  EXPECT_EQ(state().render.frameClock, 2000);
  state().render.timeScale = 512;  // double speed
  AdvanceFrameClocks(state(), 2000);
  EXPECT_DOUBLE_EQ(state().render.animationTime, 3000 * 0.0030679618939757347);
  state().render.animationFrozen = 1;
  AdvanceFrameClocks(state(), 9000);
  EXPECT_DOUBLE_EQ(state().render.animationTime, 3000 * 0.0030679618939757347);
  EXPECT_EQ(state().render.frameClock, 9000);
}

TEST_F(FrameTest, FramesPerSecondCountsFramesOfEachSecond) {
  RenderSettings r;
  r.fpsBase = 100;
  std::string shown;
  // 30 frames spread over the first second after the base, then one more second of 45.
  for (uint32_t t = 0; t < 30; ++t) shown = CountFrame(r, 100 + t * 30).data();
  EXPECT_EQ(shown, "FPS:   0");
  shown = CountFrame(r, 1100).data();  // elapsed 1000: the 31 frames become the rate
  EXPECT_EQ(shown, "FPS:  31");
  for (uint32_t t = 0; t < 44; ++t) shown = CountFrame(r, 1110 + t * 20).data();
  EXPECT_EQ(shown, "FPS:  31");
  shown = CountFrame(r, 2100).data();
  EXPECT_EQ(shown, "FPS:  45");
}

TEST_F(FrameTest, RenderSceneObjectsMakeThePassList) {
  Scene& scene = state().scenes.scenes[0];
  struct Obj {
    uint8_t type;
    int16_t scene, camera;
  };
  const Obj objects[] = {{kObjRenderScene, 3, 7},   {kObjSphere, 4, 0},
                         {kObjRenderScene, 64, 1},  {kObjRenderScene, -1, 1},
                         {kObjRenderScene, 5, 255}, {kObjRenderScene, 6, 300}};
  scene.objectCount = 6;
  for (int i = 0; i < 6; ++i) {
    scene.objects[i].type = objects[i].type;
    scene.objects[i].posX = objects[i].scene;
    scene.objects[i].posY = objects[i].camera;
  }
  const RenderScenePassList list = BuildRenderScenePasses(state());
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.passes[0].scene, 3);
  EXPECT_EQ(list.passes[0].camera, 7);
  EXPECT_EQ(list.passes[1].scene, 5);
  EXPECT_EQ(list.passes[1].camera, 255);  // the current camera
  EXPECT_EQ(list.passes[2].scene, 6);
  EXPECT_EQ(list.passes[2].camera, 255);  // out of range: the current camera too

  // The passes leave the current scene and camera as they were.
  state().cameras.stored[7].centerX = 99;
  state().cameras.current.centerX = 1;
  Redraw(state(), device);
  EXPECT_EQ(state().scenes.currentScene, 0);
  EXPECT_EQ(state().cameras.current.centerX, 1);
}

// Each scene holds one object whose material's diffuse red names the scene; which scenes a frame
// draws, and with which camera, shows in its draws.
class ScenePassTest : public test::RenderTest {
 protected:
  void AddMarkedSphere(int s) {
    const int k = Add(s, kObjSphere);
    object(k, s).material = uint8_t(10 + s);
    test::MarkMaterial(state(), 10 + s, float(s) / 64);
  }
  std::vector<int> DrawnScenes() const {
    std::vector<int> scenes;
    for (const auto* d : MeshDraws())
      scenes.push_back(int(d->state.material.diffuse.r * 64 + 0.5f));
    return scenes;
  }
  void AddRenderScene(int sceneNumber, int camera) {
    const int k = Add(0, kObjRenderScene);
    object(k).posX = int16_t(sceneNumber);
    object(k).posY = int16_t(camera);
  }
};

TEST_F(ScenePassTest, RenderSceneObjectsChooseTheScenesAndCamerasDrawn) {
  for (int s : {0, 3, 5}) AddMarkedSphere(s);
  state().scenes.sceneCount = 6;
  Frame();
  EXPECT_EQ(DrawnScenes(), (std::vector<int>{0}));  // no "render scene" objects: one pass
  const std::vector<MeshVertex> ownCamera = MeshDraws()[0]->meshVertices;

  // Scenes 3 and 5 one over the other, not the current scene; numbers outside the scene store
  // add no pass.
  AddRenderScene(3, 7);
  AddRenderScene(64, 0);
  AddRenderScene(-1, 0);
  AddRenderScene(5, 255);
  state().cameras.stored[7] = CameraSlot{0, 0, 0, 100, 0, 0, 0, 1};  // looking along -x
  Frame();
  EXPECT_EQ(DrawnScenes(), (std::vector<int>{3, 5}));
  EXPECT_EQ(Calls("Clear(").size(), 1u);  // one target and depth buffer for both passes
  // Camera 255 is CurrentCamera: scene 5's sphere stands where the current scene's stood.
  EXPECT_EQ(MeshDraws()[1]->meshVertices.size(), ownCamera.size());
  EXPECT_TRUE(std::equal(ownCamera.begin(), ownCamera.end(), MeshDraws()[1]->meshVertices.begin(),
                         [](const MeshVertex& a, const MeshVertex& b) {
                           return a.x == b.x && a.y == b.y && a.z == b.z;
                         }));
  EXPECT_NE(MeshDraws()[0]->meshVertices[0].x, ownCamera[0].x);  // camera 7 turned the view
  EXPECT_EQ(state().scenes.currentScene, 0);
}

TEST_F(FrameTest, QuadViewRunsTheTimelineStepOncePerQuarter) {
  static int steps;
  steps = 0;
  state().render.timelineStep = [](ProjectState&) { ++steps; };
  state().render.timelinePlaying = 1;
  Frame();
  EXPECT_EQ(steps, 1);
  state().render.quadView = 1;
  Frame();
  EXPECT_EQ(steps, 5);
  state().render.timelinePlaying = 0;
  Frame();
  EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace quob
