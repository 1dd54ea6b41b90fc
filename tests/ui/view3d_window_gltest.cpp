#include "ui/view3d_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdlib>
#include <string_view>

#include "app/command_ids.h"
#include "platform/png_image.h"
#include "support/test_support.h"
#include "ui/editor_fixture.h"
#include "ui/idle_frame.h"

namespace quob {
namespace {

class View3dWindowTest : public ::testing::Test {
 protected:
  View3dWindowTest() { view.show(); }
  ProjectState& state() { return editor.state(); }

  test::EditorFixture editor{{Window::kMain, Window::kView3d, Window::kTextureView}};
  View3dWindow& view = editor.Get<View3dWindow>(Window::kView3d);
  MainWindow& main = editor.main();
};

TEST_F(View3dWindowTest, ShowsTheBackBufferScaledIntoTheWindow) {
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  EXPECT_EQ(view.windowTitle(), "3d view: normal mode");
  view.RedrawNow();
  const QImage shot = view.grabFramebuffer();
  ASSERT_EQ(shot.width(), view.width());
  EXPECT_EQ(shot.pixel(shot.width() - 10, shot.height() - 10), qRgb(120, 120, 120));
  // The current scene's first object, a sphere without lit colours, covers the centre.
  EXPECT_NE(shot.pixel(shot.width() / 2, shot.height() / 2), qRgb(120, 120, 120));
}

TEST_F(View3dWindowTest, ResizingKeepsTheBackBuffersAspect) {
  struct Case {
    int width, height, expectedHeight;
  };
  for (const Case& c : {Case{800, 100, 600}, Case{400, 900, 300}, Case{640, 480, 480}}) {
    view.resize(c.width, c.height);
    EXPECT_EQ(view.width(), c.width);
    EXPECT_EQ(view.height(), c.expectedHeight) << c.width;
  }
}

// The shared window behaviour on the OpenGL widget itself.
TEST_F(View3dWindowTest, CloseBoxMovesAndThePointerWorkOnTheOpenGlWindow) {
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  QAction* toggle = main.Action(kCmdToggleView3d);
  main.UpdateEntries();
  ASSERT_TRUE(toggle->isEnabled());
  EXPECT_TRUE(toggle->isChecked());
  view.close();
  main.UpdateEntries();
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_EQ(state().layout.hidden[0], 1);
  toggle->trigger();
  main.UpdateEntries();
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(toggle->isChecked());

  // Moving draws a frame at once; the pointer makes the view the focus owner 0.
  const int frames = view.framesDrawn();
  view.move(view.pos() + QPoint(15, 10));
  QApplication::processEvents();
  EXPECT_GT(view.framesDrawn(), frames);
  state().layout.focusOwner = 255;
  QMouseEvent pointer(QEvent::MouseMove, QPointF(40, 40), view.mapToGlobal(QPointF(40, 40)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &pointer);
  EXPECT_EQ(state().layout.focusOwner, 0);
}

TEST_F(View3dWindowTest, IdleFramesDrawOnlyWhileActiveAndNoSlideOrCaptureRuns) {
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  IdleFrame idle(state(), editor.frontend, 60);
  EXPECT_EQ(idle.intervalMs(), 17);
  struct Case {
    int32_t active, slide, capture;
    bool draws;
  };
  const Case cases[] = {
      {1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}, {1, 0, 0, true}};
  for (const Case& c : cases) {
    state().flags.appActive = c.active;
    state().flags.cameraSlideActive = c.slide;
    state().flags.captureActive = c.capture;
    const int before = view.framesDrawn();
    idle.Tick();
    EXPECT_EQ(view.framesDrawn() - before, c.draws ? 1 : 0) << c.active << c.slide << c.capture;
  }
}

// The editor as a user starts it, on the display of this suite: what its 3D view shows.
TEST(EditorStartup, ThreeDViewShowsTheSceneOnTheGreyClearAndTheFramesPerSecondText) {
  test::TempFolder home;
  // A font in the user's program folder keeps start-up quiet.
  test::WriteFileBytes(home / "quobrastine" / "micra.wbmp", std::string(1285, '\0'));
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  const std::filesystem::path png = home / "view.png";
  const test::CommandResult run =
      test::RunCommand({QUOB_EDITOR_PATH, "--grab-view3d", png.string()});
  if (run.exitCode != 0 && !test::GlRequired() &&
      run.err.find("cannot be made") != std::string::npos) {
    GTEST_SKIP() << run.err;
  }
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadPngRgba(png, &w, &h, &rgba).ok);
  // The view's client area, as large as the first layout leaves it on this screen (at most the
  // 640 x 480 it is built with), in the back buffer's proportions.
  ASSERT_GE(w, 320);
  ASSERT_LE(w, 640);
  ASSERT_EQ(w * 3, h * 4) << w << " x " << h;
  auto pixel = [&](int x, int y) { return &rgba[(size_t(y) * w + x) * 4]; };
  auto isGrey = [&](int x, int y) {
    const uint8_t* p = pixel(x, y);
    return p[0] == 120 && p[1] == 120 && p[2] == 120;
  };
  EXPECT_TRUE(isGrey(w - 1, h - 1));
  // The start-up scene's sphere in the centre.
  EXPECT_FALSE(isGrey(w / 2, h / 2));
  // "FPS:" in the top-left corner: white letters inside black outlines.
  int white = 0, black = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint8_t* p = pixel(x, y);
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++white;
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++black;
    }
  }
  EXPECT_GT(white, 50);
  EXPECT_GT(black, 50);
  // The editor registered the pack type for this user.
  EXPECT_TRUE(std::filesystem::exists(home / "applications" / "quobrastine.desktop"));
}

// With --grab-view3d nobody can click a message away: it goes to stderr and the exit code
// says that something was raised.
TEST(EditorStartup, GrabbingWithAPackThatRaisesAMessageWritesItToStderrAndExitsWith1) {
  test::TempFolder home;
  test::WriteFileBytes(home / "quobrastine" / "micra.wbmp", std::string(1285, '\0'));
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::string pack = test::ReadFileBytes(std::string(QUOB_SOURCE_DATA_DIR) + "/examples/demo.psc");
  const size_t step = pack.find("\nBlur(");
  ASSERT_NE(step, std::string::npos);
  pack.replace(step + 1, 4, "Blyr");
  test::WriteFileBytes(home / "odd.psc", pack);
  const test::CommandResult run =
      test::RunCommand({QUOB_EDITOR_PATH, "--grab-view3d", (home / "view.png").string(),
                        (home / "odd.psc").string()});
  if (run.exitCode != 0 && !test::GlRequired() && run.err.find("cannot be made") != std::string::npos) {
    GTEST_SKIP() << run.err;
  }
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("error: unknown command in \""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\"Blyr("), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(home / "view.png"));
}

}  // namespace
}  // namespace quob
