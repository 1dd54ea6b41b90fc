#include "render/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/fixed_matrices.h"
#include "platform/gfx/recording_device.h"
#include "support/test_support.h"

namespace quob {
namespace {

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    state().services.clock = &clock;
    PrepareDevice(state(), device);
    device.ClearLog();
  }
  ProjectState& state() { return fixture.state(); }

  // The calls whose text starts with `prefix`, in order.
  std::vector<std::string> Calls(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& c : device.CallTexts()) {
      if (c.rfind(prefix, 0) == 0) found.push_back(c);
    }
    return found;
  }

  test::StateFixture fixture;
  ManualClock clock{5000};
  gfx::RecordingDevice device;
};

TEST_F(FrameTest, OneFrameSetsStatesClearsDrawsTheRateAndPresents) {
  Redraw(state(), device);
  const std::vector<std::string> calls = device.CallTexts();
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
      "DrawText(\"FPS:   1\", 3, 3, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 7, 7, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 3, 7, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 7, 3, 400, 50, 0xFF000000)",
      "DrawText(\"FPS:   1\", 5, 5, 398, 48, 0xFFFFFFFF)",
      "EndScene()",
      "Present()",
  };
  ASSERT_EQ(calls.size(), expectedStarts.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].rfind(expectedStarts[i], 0), 0u) << calls[i];
    EXPECT_TRUE(device.calls()[i].accepted) << calls[i];
  }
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
    device.ClearLog();
    Redraw(state(), device);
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
  Redraw(state(), device);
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

}  // namespace
}  // namespace quob
