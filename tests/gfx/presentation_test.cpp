// Showing the back buffer in another framebuffer (the editor's view) and the end of a frame.

#include "gl_fixture.h"

namespace quob::gfx::test {
namespace {

TEST_F(GlDeviceTest, BackBufferIsShownScaledAndUprightInAnotherFramebuffer) {
  device().Clear(kClearTarget, 0xFF0000FF, 1);
  device().SetViewport({0, 0, 800, 150, 0, 1});  // the top quarter red
  device().Clear(kClearTarget, 0xFFFF0000, 1);

  // A window-sized target as a widget's framebuffer would be (OpenGL rows bottom up).
  GLuint texture = 0, framebuffer = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 400, 200, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  device().DrawBackBufferTo(framebuffer, 400, 200);

  auto red = [&](int x, int glRow) {
    uint8_t p[4] = {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(x, glRow, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return p[0] > 200 && p[2] < 50;
  };
  EXPECT_TRUE(red(200, 199));   // the window's top row
  EXPECT_TRUE(red(200, 160));   // within the top quarter (rows 150..199)
  EXPECT_FALSE(red(200, 140));  // below it
  EXPECT_FALSE(red(200, 0));
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);

  // The device's own drawing is unaffected by the detour.
  device().SetViewport({});
  device().Clear(kClearTarget, 0x00FF00, 1);
  EXPECT_EQ(ReadPixel(400, 300).g, 255);
}

TEST_F(GlDeviceTest, PresentEndsTheFrameAndTellsTheWindow) {
  int shown = 0;
  device().SetPresentHandler([&] { ++shown; });
  device().Present();
  device().Present();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(device().presentedFrames(), 2u);
}

}  // namespace
}  // namespace quob::gfx::test
