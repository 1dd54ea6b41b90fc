// Device textures: creation, level-0 locks and uploads, render targets and copies into them.

#include <numeric>

#include "gl_fixture.h"
#include "texture/texture_types.h"
#include "texture/upload.h"

namespace quob::gfx::test {
namespace {

// Puts known texels into the device's textures, by creating a slot, by locking and converting into
// it or by copying the back buffer, then reads level 0 back and compares bytes, or draws with the
// texture and reads pixels. Bytes come in blue, green, red, alpha order. The fixture makes a fresh
// device for each test, so a slot number used in one test does not affect another. ReadTexture
// takes the size from the slot itself and expects square, tightly packed rows of four bytes a
// texel.
std::vector<uint8_t> ReadTexture(Device& device, int slot) {
  const int size = device.TextureSize(slot);
  std::vector<uint8_t> texels(size_t(size) * size * 4);
  EXPECT_TRUE(device.ReadTextureLevel0(slot, texels.data()));
  return texels;
}

TEST_F(GlDeviceTest, CreationMakesEverySlotAndAWhiteSlot253) {
  for (int slot : {0, 1, 252, 253, 254, 255}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(device().TextureSize(slot), 32);
    EXPECT_EQ(device().GetTextureType(slot), TextureType::kNormal);
    const std::vector<uint8_t> texels = ReadTexture(device(), slot);
    const uint8_t expected = slot == kWhiteTextureSlot ? 0xFF : 0x00;
    // All four bytes of a texel share the expected value, so a count of 4096 covers the whole
    // level, alpha included.
    EXPECT_EQ(std::count(texels.begin(), texels.end(), expected), 32 * 32 * 4);
  }
  // Drawn unlit, slot 253 shows opaque white.
  device().Clear(kClearTarget, 0, 1);
  ShowTextureUnlit(kWhiteTextureSlot);
  DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f));
  const Pixel p = ReadPixel(400, 300);
  // The channels add up to 1020 only if each of them is 255.
  EXPECT_EQ(p.r + p.g + p.b + p.a, 4 * 255);
}

TEST_F(GlDeviceTest, DmapTextureReceivesTheConvertedBytesAndKeepsByte3) {
  constexpr int kSlot = 40;
  ASSERT_TRUE(device().CreateTexture(kSlot, TextureType::kDmap, 32));
  // The byte the conversion does not write keeps what the level held before.
  FillTexture(kSlot, [](int, int) { return 0x5A000000u; });
  std::vector<uint8_t> picture(32 * 32 * 4);
  // Only byte 0 of a texel is set, to 7 times its index modulo 256: texel 1 holds 7, texel 37
  // holds 259 - 256 = 3.
  for (size_t i = 0; i < picture.size(); i += 4) picture[i] = uint8_t(i * 7 / 4);  // heights
  int pitch = 0;
  uint8_t* level0 = device().LockLevel0(kSlot, &pitch);
  ASSERT_NE(level0, nullptr);
  ConvertPictureForDevice(kTextureDmap, picture.data(), 32, level0, pitch);
  device().UnlockLevel0(kSlot);

  const std::vector<uint8_t> texels = ReadTexture(device(), kSlot);
  for (int i = 0; i < 32 * 32; ++i) {
    const uint8_t h = picture[size_t(i) * 4];
    // Neighbours wrap over the whole picture, not within a row: texel 31 looks at texel 32, and
    // texel 1023 at texel 0.
    const uint8_t next = picture[size_t((i + 1) % 1024) * 4];
    const uint8_t up = picture[size_t((i + 32) % 1024) * 4];
    // The difference wraps to a byte as well. Texel 36 holds 252 and the next one 3, so 3 - 252 +
    // 128 = -121 is stored as 135, the same as for a plain step of 7.
    ASSERT_EQ(texels[size_t(i) * 4 + 0], uint8_t(next - h + 128)) << i;
    ASSERT_EQ(texels[size_t(i) * 4 + 1], uint8_t(up - h + 128)) << i;
    ASSERT_EQ(texels[size_t(i) * 4 + 2], h) << i;
    ASSERT_EQ(texels[size_t(i) * 4 + 3], 0x5A) << i;
  }
}

TEST_F(GlDeviceTest, LocksHandOutLevel0OfLockableTexturesOnce) {
  struct Case {
    const char* name;
    TextureType type;
    bool lockable;
  };
  const Case cases[] = {{"normal", TextureType::kNormal, true},
                        {"dmap", TextureType::kDmap, true},
                        {"render target", TextureType::kRenderTarget, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(device().CreateTexture(5, c.type, 64));
    int pitch = 0;
    uint8_t* level0 = device().LockLevel0(5, &pitch);
    EXPECT_EQ(level0 != nullptr, c.lockable);
    // A refused lock leaves nothing to unlock.
    if (!level0) continue;
    EXPECT_EQ(pitch, 64 * 4);
    EXPECT_EQ(device().LockLevel0(5, &pitch), nullptr) << "a second lock";
    device().UnlockLevel0(5);
    EXPECT_NE(device().LockLevel0(5, &pitch), nullptr) << "locked again after the unlock";
    device().UnlockLevel0(5);
  }
}

TEST_F(GlDeviceTest, CopyIntoARenderTargetTexture) {
  // Top half red, bottom half blue; the texture's row 0 receives the top.
  ASSERT_TRUE(device().SetViewport({0, 0, 800, 300, 0, 1}));
  device().Clear(kClearTarget, 0xFFFF0000, 1);
  ASSERT_TRUE(device().SetViewport({0, 300, 800, 300, 0, 1}));
  device().Clear(kClearTarget, 0xFF0000FF, 1);
  constexpr int kSlot = 19;
  ASSERT_TRUE(device().CreateTexture(kSlot, TextureType::kRenderTarget, 32));
  // The viewport still covers only the lower half here, yet both halves must arrive: the copy
  // takes the whole back buffer.
  ASSERT_TRUE(device().CopyBackBufferToTexture(kSlot));
  const std::vector<uint8_t> texels = ReadTexture(device(), kSlot);
  const size_t lastRow = size_t(31) * 32 * 4;
  EXPECT_EQ(texels[2], 255);  // row 0: red
  EXPECT_EQ(texels[0], 0);
  EXPECT_EQ(texels[lastRow + 0], 255);  // row 31: blue
  EXPECT_EQ(texels[lastRow + 2], 0);
  // Only render targets receive copies.
  EXPECT_FALSE(device().CopyBackBufferToTexture(kWhiteTextureSlot));
  // The back buffer's top left is red, with a blue byte of 0, so 0xFF here shows that the refused
  // copy wrote nothing.
  EXPECT_EQ(ReadTexture(device(), kWhiteTextureSlot)[0], 0xFF);
}

TEST_F(GlDeviceTest, CopiedPictureIsSampledAsDrawn) {
  // A copy of the back buffer drawn back over the whole back buffer reproduces it.
  device().Clear(kClearTarget, 0xFF000000, 1);
  device().SetViewport({0, 0, 400, 600, 0, 1});
  device().Clear(kClearTarget, 0xFF00FF00, 1);
  // Back to the full back buffer; otherwise the next clear and the quad would stay in the left
  // half.
  device().SetViewport({});
  constexpr int kSlot = 20;
  device().CreateTexture(kSlot, TextureType::kRenderTarget, 256);
  device().CopyBackBufferToTexture(kSlot);
  // Wipes the original, so that green found afterwards can only come from the texture.
  device().Clear(kClearTarget, 0, 1);
  ShowTextureUnlit(kSlot);
  DrawTriangles(Quad(-1, -1, 1, 1));
  EXPECT_EQ(ReadPixel(100, 100).g, 255);
  EXPECT_EQ(ReadPixel(700, 500).g, 0);
}

}  // namespace
}  // namespace quob::gfx::test
