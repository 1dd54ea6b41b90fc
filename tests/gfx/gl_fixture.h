#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/headless_context.h"
#include "platform/gfx/opengl_device.h"

namespace quob::gfx::test {

// One headless context for the whole test program (made on first use) and a fresh device per
// test. Without a context the test skips, or fails where QUOB_REQUIRE_GL=1 demands GL.
class GlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { device_.reset(); }
  OpenGlDevice& device() { return *device_; }

  struct Pixel {
    uint8_t b, g, r, a;
  };
  // The back-buffer pixel at (x, y), row 0 the top row.
  Pixel ReadPixel(int x, int y);
  std::vector<uint8_t> ReadAll();

  // Draws a triangle list of mesh vertices inside a scene.
  void DrawTriangles(const std::vector<MeshVertex>& vertices);
  // Fills level 0 of a slot's texture texel by texel: texel(x, y) returns 0xAARRGGBB.
  template <typename F>
  void FillTexture(int slot, F texel) {
    const int size = device_->TextureSize(slot);
    int pitch = 0;
    uint8_t* level0 = device_->LockLevel0(slot, &pitch);
    ASSERT_NE(level0, nullptr);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const uint32_t c = texel(x, y);
        uint8_t* p = level0 + y * pitch + x * 4;
        p[0] = uint8_t(c), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c >> 16), p[3] = uint8_t(c >> 24);
      }
    }
    device_->UnlockLevel0(slot);
  }
  // Lighting off, no culling, stage 0 showing its texture only: what is drawn is the texture.
  void ShowTextureUnlit(int slot);

 private:
  std::unique_ptr<OpenGlDevice> device_;
};

// A vertex at clip position (x, y, z, 1) with the transforms left at identity.
MeshVertex Vertex(float x, float y, float z = 0.5f, float u = 0, float v = 0,
                  uint32_t diffuse = 0xFFFFFFFF, float nx = 0, float ny = 0, float nz = -1);
// Two triangles covering the clip rectangle [x0, x1] x [y0, y1], wound clockwise on screen.
// A material with the given colours (the rest zero).
Material MaterialOf(ColorValue diffuse, ColorValue ambient = {}, ColorValue specular = {},
                    ColorValue emissive = {}, float power = 0);

// Four quarters of a texture, 32 x 32 texels: red 64 * (u quarter) + 32, green 64 * (v quarter)
// + 32, blue 0, alpha 255.
uint32_t QuarterBands(int x, int y);
// A channel value expected within one step of rounding.
#define EXPECT_CHANNEL(actual, expected) EXPECT_NEAR(double(actual), double(expected), 1.0)
#define EXPECT_RGB(pixel, r_, g_, b_) \
  do {                                \
    EXPECT_CHANNEL((pixel).r, r_);    \
    EXPECT_CHANNEL((pixel).g, g_);    \
    EXPECT_CHANNEL((pixel).b, b_);    \
  } while (0)

std::vector<MeshVertex> Quad(float x0, float y0, float x1, float y1, float z = 0.5f,
                             uint32_t diffuse = 0xFFFFFFFF);

}  // namespace quob::gfx::test
