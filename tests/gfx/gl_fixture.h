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

 private:
  std::unique_ptr<OpenGlDevice> device_;
};

// A vertex at clip position (x, y, z, 1) with the transforms left at identity.
MeshVertex Vertex(float x, float y, float z = 0.5f, float u = 0, float v = 0,
                  uint32_t diffuse = 0xFFFFFFFF, float nx = 0, float ny = 0, float nz = -1);
// Two triangles covering the clip rectangle [x0, x1] x [y0, y1], wound clockwise on screen.
std::vector<MeshVertex> Quad(float x0, float y0, float x1, float y1, float z = 0.5f,
                             uint32_t diffuse = 0xFFFFFFFF);

}  // namespace quob::gfx::test
