#include "texture/upload.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_support.h"
#include "texture/stages.h"

namespace quob {
namespace {

std::vector<uint8_t> Picture(int size, uint8_t fill) {
  return std::vector<uint8_t>(size_t(size) * size * 4, fill);
}

TEST(ConvertPictureForDevice, DmapOfAConstantHeightIsFlat) {
  auto pic = Picture(32, 77);
  std::vector<uint8_t> level0(32 * 32 * 4, 0xEE);
  ConvertPictureForDevice(kTextureDmap, pic.data(), 32, level0.data(), 32 * 4);
  for (size_t i = 0; i < level0.size(); i += 4) {
    ASSERT_EQ(level0[i], 128);
    ASSERT_EQ(level0[i + 1], 128);
    ASSERT_EQ(level0[i + 2], 77);
    ASSERT_EQ(level0[i + 3], 0xEE);  // byte 3 is not written
  }
}

TEST(ConvertPictureForDevice, DmapSlopesWrapInRowMajorOrder) {
  const int s = 4;
  auto pic = Picture(s, 0);
  for (int i = 0; i < s * s; ++i) pic[i * 4] = uint8_t(i * 10);  // blue = 10 * index
  std::vector<uint8_t> level0(s * s * 4, 0);
  ConvertPictureForDevice(kTextureDmap, pic.data(), s, level0.data(), s * 4);
  // An inner pixel: next +10, one row up +40.
  EXPECT_EQ(level0[5 * 4 + 0], 138);
  EXPECT_EQ(level0[5 * 4 + 1], 168);
  // The last column takes its slope against the first pixel of the next row (still +10).
  EXPECT_EQ(level0[3 * 4 + 0], 138);
  // The very last pixel wraps to pixel 0 and, one row up, to row 0: 0 - 150 + 128 mod 256.
  EXPECT_EQ(level0[15 * 4 + 0], uint8_t(0 - 150 + 128));
  EXPECT_EQ(level0[15 * 4 + 1], uint8_t(30 - 150 + 128));
  EXPECT_EQ(level0[15 * 4 + 2], 150);
}

TEST(ConvertPictureForDevice, NormalCopiesRowsAtThePitchAndRenderTargetsGetNothing) {
  const int s = 32;
  auto pic = Picture(s, 0);
  for (int y = 0; y < s; ++y) pic[size_t(y) * s * 4] = uint8_t(y);
  const int pitch = s * 4 + 16;
  std::vector<uint8_t> level0(size_t(pitch) * s, 0xAB);
  ConvertPictureForDevice(kTextureNormal, pic.data(), s, level0.data(), pitch);
  for (int y = 0; y < s; ++y) EXPECT_EQ(level0[size_t(y) * pitch], y);
  EXPECT_EQ(level0[s * 4], 0xAB);  // the padding of the lock is left alone
  std::vector<uint8_t> untouched(size_t(pitch) * s, 0xAB);
  ConvertPictureForDevice(kTextureRenderTarget, pic.data(), s, untouched.data(), pitch);
  EXPECT_EQ(untouched, std::vector<uint8_t>(size_t(pitch) * s, 0xAB));
}

// A device whose level 0 is a plain buffer.
class BufferTextures : public DeviceTextures {
 public:
  std::vector<uint8_t> level0 = std::vector<uint8_t>(32 * 32 * 4, 0);
  bool failLock = false;
  int unlocks = 0;
  uint8_t* LockLevel0(int, int* pitch) override {
    *pitch = 32 * 4;
    return failLock ? nullptr : level0.data();
  }
  void UnlockLevel0(int) override { ++unlocks; }
};

TEST(UploadTexture, CopiesTheViewStageAndSkipsAFailedLock) {
  test::StateFixture fx;
  BufferTextures dev;
  fx.state().services.deviceTextures = &dev;
  fx.state().textures.viewStage = 3;
  StagePointer(fx.state(), 3)[0] = 42;
  UploadTexture(fx.state());
  EXPECT_EQ(dev.level0[0], 42);
  EXPECT_EQ(dev.unlocks, 1);
  dev.failLock = true;
  StagePointer(fx.state(), 3)[0] = 43;
  UploadTexture(fx.state());
  EXPECT_EQ(dev.level0[0], 42);
  EXPECT_EQ(dev.unlocks, 1);
}

}  // namespace
}  // namespace quob
