/*
 * Clears to grey 0x78, which is 120, then draws one unlit red quad over the centre and checks both
 * pixels and that the text font loaded.
 */
#include "gl_fixture.h"

namespace quob::gfx::test {
namespace {

TEST_F(GlDeviceTest, Smoke) {
  device().Clear(kClearTarget | kClearZBuffer, 0x787878, 1.0f);
  Pixel p = ReadPixel(10, 10);
  EXPECT_EQ(p.r, 120);
  device().SetRenderState(RenderState::kLighting, 0);
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0xFFFF0000));
  p = ReadPixel(400, 300);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(device().TextError(), "");
}

}  // namespace
}  // namespace quob::gfx::test
