/*
 * Checks that texture calls made through the adapter reach the graphics device, and that each is
 * enclosed by the adapter's enter and leave callbacks. The callbacks only count here. A successful
 * lock keeps the context entered until its unlock, whereas a create or a failed lock has left it
 * again on return.
 */
#include "render/device_textures_adapter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/recording_device.h"
#include "support/test_support.h"
#include "texture/stages.h"
#include "texture/upload.h"

namespace quob {
namespace {

class DeviceTexturesAdapterTest : public ::testing::Test {
 protected:
  gfx::RecordingDevice device;
  int depth = 0;  // how deep inside the device's context the calls are
  int entered = 0;
  // Comes after the device and the counters, which its arguments and callbacks use.
  DeviceTexturesAdapter adapter{device,
                                [this] {
                                  ++depth;
                                  ++entered;
                                },
                                [this] { --depth; }};
};

TEST_F(DeviceTexturesAdapterTest, CreatesTexturesOfTheStoresTypesInsideTheContext) {
  struct Case {
    int32_t type;
    gfx::TextureType expected;
  };
  const Case cases[] = {{kTextureNormal, gfx::TextureType::kNormal},
                        {kTextureRenderTarget, gfx::TextureType::kRenderTarget},
                        {kTextureDmap, gfx::TextureType::kDmap}};
  for (const Case& c : cases) {
    adapter.Create(7, c.type, 64);
    EXPECT_EQ(device.GetTextureType(7), c.expected);
    EXPECT_EQ(device.TextureSize(7), 64);
    EXPECT_EQ(depth, 0);
  }
  // A depth of 0 alone would also hold if the context were never entered; this shows one entry per
  // Create.
  EXPECT_EQ(entered, 3);
}

TEST_F(DeviceTexturesAdapterTest, LockStaysInTheContextUntilUnlockAndAFailedLockLeavesAtOnce) {
  int pitch = 0;
  ASSERT_NE(adapter.LockLevel0(3, &pitch), nullptr);
  EXPECT_EQ(depth, 1);
  adapter.UnlockLevel0(3);
  EXPECT_EQ(depth, 0);

  adapter.Create(4, kTextureRenderTarget, 32);
  EXPECT_EQ(adapter.LockLevel0(4, &pitch), nullptr);
  // A caller that got a null pointer has nothing to unlock, so the failed lock itself must leave
  // the context.
  EXPECT_EQ(depth, 0);
}

TEST_F(DeviceTexturesAdapterTest, TheTextureViewsUploadReachesTheSlotsTexture) {
  test::StateFixture fixture;
  ProjectState& state = fixture.state();
  state.services.deviceTextures = &adapter;
  state.textures.currentTexture = 5;
  state.textures.viewStage = 1;
  uint8_t* stage = StagePointer(state, 1);
  for (size_t i = 0; i < PictureBytes(32); ++i) stage[i] = uint8_t(i * 7);
  // The upload finds the adapter through the state's services and writes to slot 5, the current
  // texture.
  UpdateTextureView(state);
  std::vector<uint8_t> level0(PictureBytes(32));
  ASSERT_TRUE(device.ReadTextureLevel0(5, level0.data()));
  EXPECT_EQ(0, std::memcmp(level0.data(), stage, level0.size()));
  EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace quob
