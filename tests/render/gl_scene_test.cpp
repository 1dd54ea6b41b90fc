// What the renderer draws, on the OpenGL device: lighting, landscapes, postprocessors, blending,
// capture and RenderScene.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gl_scene_fixture.h"
#include "pack/pack_loading.h"
#include "platform/png_image.h"
#include "render/capture.h"
#include "render/effect_loading.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace quob {
namespace {

class GlRenderTest : public test::GlSceneTest {};

TEST_F(GlRenderTest, ALitSphereFromTheStartUpCameraSitsInTheCentre) {
  state().render.presentationMode = 1;
  Material& white = state().materials.records[1];
  white.diffuse = {1, 1, 1, 0};
  // A sun in front of the scene, shining along -z onto the faces that look at the camera.
  object(Add(0, kObjSun, 0, 0, 640)).material = 1;
  Add(0, kObjSphere, 0, 0, 0, 64, 1);
  Frame();
  const Pixel centre = At(400, 300);
  EXPECT_GT(centre.r, 200);
  EXPECT_EQ(centre.r, centre.g);
  EXPECT_EQ(centre.g, centre.b);
  // Radius 1 world unit at depth 4: a quarter of the half-width, 100 pixels.
  EXPECT_FALSE(At(400 + 90, 300).Grey());
  EXPECT_LT(At(400 + 90, 300).r, centre.r);  // the light grazes the rim
  EXPECT_TRUE(At(400 + 110, 300).Grey());
  EXPECT_TRUE(At(400, 300 + 140).Grey());
  EXPECT_TRUE(At(5, 595).Grey());
}

TEST_F(GlRenderTest, ALandscapeIsRaisedByItsMaterialsTexture) {
  state().render.presentationMode = 1;
  SetEmissive(2, 1, 1, 1);
  Material& land = state().materials.records[2];
  land.map = 3;
  land.depth = 64;
  // Seen from above and in front.
  state().cameras.current = CameraSlot{0, 0, 0, 0, -200, 200, 0, 1};
  const int k = Add(0, kObjLandscape, 0, 0, 0, 96, 2);
  object(k).sizeY = 96;
  // The lowest row on the screen that the landscape covers, for a map of one height.
  const auto lowestRow = [&](uint8_t height) {
    int pitch = 0;
    uint8_t* texels = state().services.deviceTextures->LockLevel0(3, &pitch);
    EXPECT_NE(texels, nullptr);
    for (int y = 0; y < 32; ++y) std::memset(texels + y * pitch, height, size_t(32) * 4);
    state().services.deviceTextures->UnlockLevel0(3);
    Frame();
    const std::vector<uint8_t> all = All();
    int lowest = -1;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (all[(size_t(y) * 800 + x) * 4] == 255) lowest = y;
      }
    }
    return lowest;
  };
  const int flat = lowestRow(0);
  const int raised = lowestRow(255);
  ASSERT_GT(flat, 0);
  ASSERT_GT(raised, 0);
  // depth x size x p / 16384 = 64 x 96 x 255 / 16384 raw units higher: closer to the top.
  EXPECT_LT(raised, flat - 20);
}

TEST_F(GlRenderTest, APostprocessorCoversTheWholeView) {
  state().render.presentationMode = 1;
  SetEmissive(3, 0, 1, 0);
  Add(0, kObjSphere, 0, 0, 0);
  Add(0, kObjPostprocessor, 0, 0, 0, 320, 3);
  Frame();
  const std::vector<uint8_t> all = All();
  for (size_t i = 0; i < all.size(); i += 4) {
    ASSERT_EQ(all[i + 1], 255) << "pixel " << i / 4;
    ASSERT_EQ(all[i + 2], 0) << "pixel " << i / 4;
  }
}

TEST_F(GlRenderTest, BlendedObjectsAddToWhatIsBehindThem) {
  state().render.presentationMode = 1;
  SetEmissive(4, 0.5f, 0, 0);
  object(Add(0, kObjSphere, 0, 0, 0, 64, 4)).blend = 1;
  Frame();
  const Pixel p = At(400, 300);
  EXPECT_NEAR(p.r, 120 + 128, 1);  // grey plus half red
  EXPECT_EQ(p.g, 120);
  EXPECT_EQ(p.b, 120);
  // "alpha -": subtracted from the grey behind it.
  object(0).blend = 2;
  Frame();
  EXPECT_EQ(At(400, 300).r, 0);
  EXPECT_EQ(At(400, 300).g, 120);
}

TEST_F(GlRenderTest, ACaptureReducesTheFrameItDrew) {
  SetEmissive(5, 1, 1, 1);
  Add(0, kObjSphere, 64, 0, 0, 64, 5);  // left of the centre
  TextureStore& t = state().textures;
  t.textureSize = 256;
  state().render.captureTexture = t.currentTexture;
  state().flags.captureActive = 1;
  Frame();
  state().flags.captureActive = 0;
  const std::vector<uint8_t> all = All();
  const uint8_t* capture = state().buffers.captureBuffer.data();
  for (int y = 0; y < 256; y += 17) {
    for (int x = 0; x < 256; x += 13) {
      const uint8_t* from = &all[(size_t(y * 600 / 256) * 800 + size_t(x * 800 / 256)) * 4];
      ASSERT_EQ(std::memcmp(capture + (size_t(255 - y) * 256 + x) * 4, from, 4), 0)
          << x << ", " << y;
    }
  }
}

TEST_F(GlRenderTest, RenderSceneDrawsAProjectSceneIntoTheTexture) {
  state().scenes.sceneCount = 2;
  SetEmissive(6, 1, 1, 1);
  Add(1, kObjSphere, 0, -96, 0, 48, 6);  // above the centre of scene 1
  Add(0, kObjSphere, 0, 0, 0, 64, 6);    // the current scene's own, not drawn here
  TextureStore& t = state().textures;
  t.currentTexture = 7;
  t.textureSize = 64;
  t.currentStage = 2;
  TextureSlot& slot = t.slots[7];
  slot.program[1].command = kRowRenderScene;
  slot.program[1].params = {1, 0};
  RegenerateTexture(state(), ReplayMode::kPlain);
  const uint8_t* picture = StagePointer(state(), 1);
  const auto px = [&](int x, int row) { return picture + (size_t(row) * 64 + x) * 4; };
  // Row 0 is the bottom of the picture: the sphere shows in the upper half, the centre and the
  // lower half are the grey of the frame (presentation mode: no text, no aids).
  EXPECT_EQ(px(32, 32 + 12)[0], 255);
  EXPECT_EQ(px(32, 32)[0], 120);
  EXPECT_EQ(px(32, 10)[0], 120);
  EXPECT_EQ(px(1, 62)[0], 120);
  EXPECT_EQ(state().flags.captureActive, 0);
  EXPECT_EQ(state().render.presentationMode, 0);
  EXPECT_EQ(state().scenes.currentScene, 0);
}

// `scene render` draws the frame with which a load ends in the editor before its picture: only
// from that frame on do the clone copies exist that a save stored cleared. Its picture is the
// next frame drawn here after the same load.
TEST_F(GlRenderTest, SceneRenderShowsTheFrameAfterTheLoadsLastOne) {
  const std::string demo = std::string(QUOB_SOURCE_DATA_DIR) + "/examples/demo.psc";
  DeviceEffectLoader effects(device());
  ASSERT_TRUE(LoadPackFrom(state(), demo, true, effects).ok);
  state().render.animationFrozen = 0;
  Frame();
  state().render.presentationMode = 1;
  state().render.animationFrozen = 1;
  state().render.animationTime = 0;
  Frame();
  const std::vector<uint8_t> here = All();  // blue, green, red, alpha; top row first

  test::TempFolder dir;
  const test::CommandResult r = test::RunCommand(
      {test::CliPath(), "scene", "render", demo, (dir / "demo.png").string(), "--presentation"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadPngRgba(dir / "demo.png", &w, &h, &rgba).ok);
  ASSERT_EQ(size_t(w) * size_t(h) * 4, here.size());
  int differing = 0;
  for (size_t i = 0; i < here.size(); i += 4) {
    differing += here[i] != rgba[i + 2] || here[i + 1] != rgba[i + 1] || here[i + 2] != rgba[i];
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace quob
