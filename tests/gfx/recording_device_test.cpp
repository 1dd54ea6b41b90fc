// The recording device logs every call and keeps the state of every draw for renderer tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gfx/recording_device.h"

namespace quob::gfx::test {
namespace {

using ::testing::ElementsAre;

// Refused calls are logged beside accepted ones, so the indexes into calls() below count every
// call made on the device.
TEST(RecordingDevice, LogsEveryCallWithItsArgumentsAndOutcome) {
  RecordingDevice device;
  EXPECT_TRUE(device.calls().empty()) << "creation is not logged";
  device.SetRenderState(RenderState::kZWriteEnable, 0);
  // The state carries the bits of a float; the log prints the number 2.5 instead of those bits.
  device.SetRenderState(RenderState::kFogStart, StateFromFloat(2.5f));
  // Shade mode 7 is refused, yet its text must still show up in the log.
  device.SetRenderState(RenderState::kShadeMode, 7);
  device.SetTextureStageState(1, StageState::kTexCoordIndex, kTciSphereMap);
  device.SetSamplerState(kDisplacementMapSampler, SamplerState::kDmapOffset, 111);
  device.Clear(kClearTarget | kClearZBuffer, 0x787878, 1);
  device.LightEnable(8, true);
  // Flags appear as one decimal number, so target and z-buffer together read 3. Colours and
  // texture coordinate modes appear as eight hex digits.
  EXPECT_THAT(device.CallTexts(),
              ElementsAre("SetRenderState(ZWRITEENABLE, 0)", "SetRenderState(FOGSTART, 2.5)",
                          "SetRenderState(SHADEMODE, 7)",
                          "SetTextureStageState(1, TEXCOORDINDEX, 0x00040000)",
                          "SetSamplerState(256, DMAPOFFSET, 111)", "Clear(3, 0x00787878, 1)",
                          "LightEnable(8, 1)"));
  // Entry 2 is the bad shade mode and entry 6 the light with index 8; their accepted flag is what
  // tells them from the rest.
  EXPECT_FALSE(device.calls()[2].accepted);
  EXPECT_FALSE(device.calls()[6].accepted);
  EXPECT_EQ(device.state().dmapOffset, 111u);
}

TEST(RecordingDevice, KeepsEachDrawWithItsVerticesStateAndEffectPass) {
  RecordingDevice device;
  // The last two vertices are zero. The first has distinct values, so u = 0.5 shows that fields
  // are kept in place.
  const MeshVertex triangle[3] = {{1, 2, 3, 0, 0, -1, 0xFFFFFFFF, 0.5f, 0.25f}, {}, {}};
  const PositionVertex line[2] = {{0, 0, 0}, {1, 1, 1}};
  // Technique t0 has two passes, which makes pass index 1 valid below.
  const int effect = device.LoadEffect(
      "@technique t0\n@pass\n@vertex\nx\n@fragment\ny\n@pass\n@vertex\nx\n@fragment\ny\n", nullptr);
  ASSERT_GE(effect, 0);

  device.BeginScene();
  device.SetRenderState(RenderState::kAlphaBlendEnable, 1);
  device.SetTexture(0, 12);
  // BeginEffect returns the number of passes, here 2.
  ASSERT_EQ(device.BeginEffect(effect), 2);
  device.BeginEffectPass(effect, 1);
  device.Draw(PrimitiveType::kTriangleList, 1, triangle);
  device.EndEffectPass(effect);
  device.EndEffect(effect);
  // This change comes after the first draw. That record must still show blending as 1, so a draw
  // has to keep its own copy of the state.
  device.SetRenderState(RenderState::kAlphaBlendEnable, 0);
  device.Draw(PrimitiveType::kLineList, 1, line);
  device.EndScene();

  ASSERT_EQ(device.draws().size(), 2u);
  const RecordingDevice::DrawRecord& first = device.draws()[0];
  EXPECT_EQ(first.meshVertices.size(), 3u);
  EXPECT_EQ(first.meshVertices[0].u, 0.5f);
  EXPECT_EQ(first.state.alphaBlendEnable, 1u);
  EXPECT_EQ(first.state.stages[0].texture, 12);
  EXPECT_EQ(first.effect, effect);
  EXPECT_EQ(first.effectPass, 1);
  const RecordingDevice::DrawRecord& second = device.draws()[1];
  EXPECT_EQ(second.type, PrimitiveType::kLineList);
  EXPECT_EQ(second.positions.size(), 2u);
  EXPECT_EQ(second.state.alphaBlendEnable, 0u);
  // A draw made after EndEffect has effect -1.
  EXPECT_EQ(second.effect, -1);
}

// Loading fails without a technique t0, and also when t0 has no pass. The failed load is still
// logged, as not accepted.
TEST(RecordingDevice, RefusesEffectsTheOpenGlDeviceRefusesToLoad) {
  RecordingDevice device;
  std::string error;
  EXPECT_EQ(device.LoadEffect("@technique t1\n@pass\n@vertex\n@fragment\n", &error), -1);
  EXPECT_NE(error.find("t0"), std::string::npos);
  EXPECT_EQ(device.LoadEffect("@technique t0\n", &error), -1);
  EXPECT_FALSE(device.calls().back().accepted);
}

TEST(RecordingDevice, BackBufferTakesClearsAndFeedsCopiesAndReads) {
  RecordingDevice device;
  device.Clear(kClearTarget, 0xFF0000FF, 1);
  device.SetViewport({0, 0, 800, 300, 0, 1});
  // A clear is limited to the viewport, so rows 0 to 299 turn red and rows 300 to 599 stay blue.
  device.Clear(kClearTarget, 0xFFFF0000, 1);
  uint8_t pixel[4];
  // Right and bottom are exclusive, so this rectangle is one pixel of four bytes in the order
  // blue, green, red, alpha. Row 299 is the last one inside the viewport.
  ASSERT_TRUE(device.ReadBackBuffer({5, 299, 6, 300}, pixel));
  EXPECT_EQ(pixel[2], 255);  // red in the upper half
  ASSERT_TRUE(device.ReadBackBuffer({5, 300, 6, 301}, pixel));
  EXPECT_EQ(pixel[0], 255);  // blue below

  ASSERT_TRUE(device.CreateTexture(30, TextureType::kRenderTarget, 32));
  // The copy shrinks the whole back buffer to 32 by 32 texels, keeping the top row first.
  ASSERT_TRUE(device.CopyBackBufferToTexture(30));
  std::vector<uint8_t> texels(32 * 32 * 4);
  ASSERT_TRUE(device.ReadTextureLevel0(30, texels.data()));
  EXPECT_EQ(texels[2], 255);                // row 0 from the top
  EXPECT_EQ(texels[31 * 32 * 4 + 0], 255);  // the last row from the bottom
}

TEST(RecordingDevice, StartsWithTheSlotTexturesAndAWhiteSlot253) {
  RecordingDevice device;
  std::vector<uint8_t> texels(32 * 32 * 4);
  ASSERT_TRUE(device.ReadTextureLevel0(kWhiteTextureSlot, texels.data()));
  // Alpha is counted too: 32 * 32 * 4 = 4096 bytes must be 0xFF.
  EXPECT_EQ(std::count(texels.begin(), texels.end(), 0xFF), 32 * 32 * 4);
  EXPECT_EQ(device.TextureSize(255), 32);
}

}  // namespace
}  // namespace quob::gfx::test
