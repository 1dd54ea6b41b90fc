// "calc texture" objects: the texture program run inside the frame, and a program that renders a
// scene from there.

#include <gtest/gtest.h>

#include "render/device_frontend.h"
#include "render/device_textures_adapter.h"
#include "render_fixture.h"
#include "texture/texture_types.h"

namespace quob {
namespace {

class CalcTextureTest : public test::RenderTest {
 protected:
  CalcTextureTest()
      : textures(
            device, [] {}, [] {}),
        frontend(state(), device) {
    state().services.deviceTextures = &textures;
    state().services.frontend = &frontend;
    device.CreateTexture(5, gfx::TextureType::kNormal, 32);
    TextureSlot& slot = state().textures.slots[5];
    slot.storedSize = 32;
    slot.stageCount = 2;
    slot.program[1].command = kRowChessField;
    slot.program[1].params = {0, 0};  // one-pixel cells
    const int calc = Add(0, kObjCalcTexture);
    object(calc).texture = 5;
    Add(0, kObjSphere);
  }
  // Texel (x, y) of slot 5's device texture, blue byte.
  uint8_t Texel(int x, int y) {
    std::vector<uint8_t> level0(32 * 32 * 4);
    device.ReadTextureLevel0(5, level0.data());
    return level0[(size_t(y) * 32 + x) * 4];
  }
  DeviceTexturesAdapter textures;
  DeviceFrontend frontend;
};

TEST_F(CalcTextureTest, RunsTheSlotsProgramEveryFrameWhileAnimationIsUnlocked) {
  TextureStore& t = state().textures;
  t.currentTexture = 2;
  t.textureSize = 64;
  t.currentStage = 1;
  t.animationLock = 1;  // drawn as an ordinary object: it has no mesh
  Frame();
  EXPECT_EQ(Texel(1, 0), 0);
  EXPECT_EQ(MeshDraws().size(), 1u);

  t.animationLock = 0;
  Frame();
  EXPECT_EQ(Texel(0, 0), 0);  // the chessboard
  EXPECT_EQ(Texel(1, 0), 255);
  EXPECT_EQ(MeshDraws().size(), 1u);
  EXPECT_EQ(t.currentTexture, 2);
  EXPECT_EQ(t.textureSize, 64);
  EXPECT_EQ(t.currentStage, 1);
}

TEST_F(CalcTextureTest, AProgramThatRendersASceneLeavesTheFrameToStartAgain) {
  TextureSlot& slot = state().textures.slots[5];
  slot.program[1].command = kRowRenderScene;
  slot.program[1].params = {1, 0};  // scene 1, camera 0
  state().scenes.sceneCount = 2;
  Add(1, kObjSphere);
  state().textures.animationLock = 0;
  Frame();
  // The frame, the capture frame inside it, and the frame again from the calc object on.
  EXPECT_EQ(Calls("BeginScene()").size(), 3u);
  EXPECT_EQ(Calls("Present()").size(), 2u);
  EXPECT_EQ(Calls("Clear(3,").size(), 3u);
  const int resumed = Find("BeginScene()", Find("Present()") + 1);
  ASSERT_GT(resumed, 0);
  // The current scene's sphere is drawn inside the resumed scene, after the capture frame's.
  const auto draws = MeshDraws();
  ASSERT_EQ(draws.size(), 2u);
  for (const auto& c : device.calls()) EXPECT_TRUE(c.accepted) << c.text;
  EXPECT_FALSE(state().flags.captureActive);
  EXPECT_EQ(state().scenes.currentScene, 0);
}

}  // namespace
}  // namespace quob
