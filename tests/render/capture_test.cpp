#include "render/capture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "render_fixture.h"

namespace quob {
namespace {

class CaptureTest : public test::RenderTest {
 protected:
  // Every back-buffer pixel names its own column (blue, green) and row (red, alpha).
  void NumberThePixels() {
    uint8_t* px = device.backBuffer();
    for (int y = 0; y < kBackBufferHeight; ++y) {
      for (int x = 0; x < kBackBufferWidth; ++x) {
        uint8_t* p = px + (size_t(y) * kBackBufferWidth + x) * 4;
        p[0] = uint8_t(x), p[1] = uint8_t(x >> 8), p[2] = uint8_t(y), p[3] = uint8_t(y >> 8);
      }
    }
  }
  // The back-buffer column and row the capture put at buffer pixel (x, row) of size s.
  std::pair<int, int> Source(int s, int x, int row) {
    const uint8_t* p = state().buffers.captureBuffer.data() + (size_t(row) * s + x) * 4;
    return {p[0] | p[1] << 8, p[2] | p[3] << 8};
  }
};

TEST_F(CaptureTest, ReducesTheBackBufferByNearestNeighbourUpsideDown) {
  NumberThePixels();
  state().textures.currentTexture = 4;
  state().render.captureTexture = 4;
  struct Case {
    int size;
    std::vector<int> columns;  // source columns of the first reduced pixels
    int lastRow;               // source row of the reduction's last row
  };
  const Case cases[] = {
      {256, {0, 3, 6, 9, 12, 15, 18, 21, 25}, 255 * 600 / 256},
      {32, {0, 25, 50, 75}, 31 * 600 / 32},
      {1024, {0, 0, 1, 2, 3, 3}, 1023 * 150 / 256},
  };
  for (const Case& c : cases) {
    state().textures.textureSize = c.size;
    CaptureBackBuffer(state(), device);
    for (size_t x = 0; x < c.columns.size(); ++x) {
      // The reduction's top row (back-buffer row 0) is the buffer's last row.
      EXPECT_EQ(Source(c.size, int(x), c.size - 1), std::make_pair(c.columns[x], 0)) << c.size;
    }
    EXPECT_EQ(Source(c.size, 0, 0).second, c.lastRow) << c.size;
  }
}

TEST_F(CaptureTest, TheCaptureTexturesSizeDecidesAndAnUnsetSizeCapturesNothing) {
  NumberThePixels();
  TextureStore& t = state().textures;
  t.currentTexture = 0;
  t.textureSize = 1024;
  t.slots[9].storedSize = 64;  // not current: its stored size counts
  state().render.captureTexture = 9;
  EXPECT_EQ(CaptureSize(state()), 64);
  t.slots[9].storedSize = 0;
  EXPECT_EQ(CaptureSize(state()), 0);
  std::memset(state().buffers.captureBuffer.data(), 0xAB, 16);
  CaptureBackBuffer(state(), device);
  EXPECT_EQ(state().buffers.captureBuffer.data()[0], 0xAB);
}

TEST_F(CaptureTest, AFrameCapturesWhatItPresentedWhileCaptureIsActive) {
  state().render.captureTexture = state().textures.currentTexture;
  state().textures.textureSize = 32;
  std::memset(state().buffers.captureBuffer.data(), 0, 32 * 32 * 4);
  Frame();
  EXPECT_EQ(state().buffers.captureBuffer.data()[0], 0);  // no capture asked for
  state().flags.captureActive = 1;
  Frame();
  const uint8_t* p = state().buffers.captureBuffer.data() + (31 * 32 + 31) * 4;
  EXPECT_EQ(p[0], 120);  // the frame's grey, bottom-right corner of the reduction
  EXPECT_EQ(p[1], 120);
  EXPECT_EQ(p[2], 120);
}

}  // namespace
}  // namespace quob
