/*
 * Drives the texture view window with real Qt mouse, wheel and key events and reads back its zoom,
 * pan, size and the pixels it shows. The fixture paints a picture whose colours encode their own
 * row and column, so one pixel read tells which texel lies under it. The tests start from that
 * picture in a 300 by 300 window at zoom 64. The last one also goes through the main window, whose
 * entry and layout state must follow the close.
 */
#include "ui/texture_view_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "app/command_ids.h"
#include "support/test_support.h"
#include "texture/stages.h"
#include "texture/texture_view_mapping.h"
#include "ui/editor_fixture.h"

namespace quob {
namespace {

class TextureViewWindowTest : public ::testing::Test {
 protected:
  TextureViewWindowTest() {
    TextureStore& t = state().textures;
    t.textureSize = 256;
    t.viewStage = 1;
    // Picture: blue = column, green = row, red = 200.
    uint8_t* p = StagePointer(state(), 1);
    // p runs on through the rows at four bytes a texel, 256 * 256 * 4 bytes in all, matching the
    // textureSize set above. Column 20 of row 5 gets 20, 5, 200, 0; the tests expect alpha 255 on
    // screen although the stored byte is 0.
    for (int r = 0; r < 256; ++r) {
      for (int c = 0; c < 256; ++c, p += 4) {
        p[0] = uint8_t(c);
        p[1] = uint8_t(r);
        p[2] = 200;
        p[3] = 0;
      }
    }
    // Larger than the 256 picture, so a border of background stays visible and At(0, 0) reads it.
    view.resize(300, 300);
    view.show();
    view.UpdateView();
  }
  ProjectState& state() { return editor.state(); }

  // The shown pixel at view row i (from the bottom), column j, as 0xAARRGGBB.
  QRgb At(int i, int j) const { return view.image().pixel(j, view.image().height() - 1 - i); }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // For a move Qt reports no button of its own and lists the held ones in buttons; for a
    // release, buttons no longer holds the released one.
    QMouseEvent e(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(&view, &e);
  }
  void Wheel(int delta) {
    QWheelEvent e(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &e);
  }

  // Must stay declared before view: members are built in this order, and view is a reference taken
  // out of editor.
  test::EditorFixture editor{{Window::kMain, Window::kTextureView}};
  TextureViewWindow& view = editor.Get<TextureViewWindow>(Window::kTextureView);
};

TEST_F(TextureViewWindowTest, ShowsTheViewStageOneToOneAndNamesItInTheTitle) {
  EXPECT_EQ(view.windowTitle(), "1 texture stage");
  ASSERT_EQ(view.image().width(), 300);
  const TextureViewPlacement place = PlaceTextureView(256, 300, 300, 64, 0, 0);
  // The negated origin is where the picture starts inside the view; int() drops the fraction and +
  // 1 steps onto the first whole pixel inside.
  const int j0 = int(-place.u0) + 1, i0 = int(-place.v0) + 1;
  EXPECT_EQ(At(i0, j0), qRgba(200, 0, 0, 255));  // picture row 0 at the bottom
  EXPECT_EQ(At(i0 + 255, j0 + 255), qRgba(200, 255, 255, 255));
  EXPECT_EQ(At(0, 0), 0xFF808080u);  // grey background, shown opaque
}

TEST_F(TextureViewWindowTest, ZoomKeysAndBackgroundKey) {
  Wheel(120);
  EXPECT_EQ(view.zoom(), 74);
  Wheel(-120);
  Wheel(-120);
  EXPECT_EQ(view.zoom(), 54);
  QTest::keyClick(&view, Qt::Key_0);
  EXPECT_EQ(view.zoom(), 64);

  QTest::keyClick(&view, Qt::Key_W);
  EXPECT_TRUE(view.blackBackground());
  EXPECT_EQ(At(0, 0), 0xFF000000u);
  QTest::keyClick(&view, Qt::Key_W);
  EXPECT_EQ(At(0, 0), 0xFF808080u);

  // 9 fits the window to the picture plus its frame, then 8 picks the zoom for that size.
  QTest::keyClick(&view, Qt::Key_9);
  // The frame counts as 6 wide and 48 high, so the window itself becomes 270 by 268 and FitZoom
  // gets the outer 276 by 316.
  EXPECT_EQ(view.width() + 6, 256 + 20);
  EXPECT_EQ(view.height() + 48, 256 + 60);
  EXPECT_EQ(view.zoom(), FitZoom(256, 276, 316));
  view.resize(400, 300);
  QTest::keyClick(&view, Qt::Key_8);
  EXPECT_EQ(view.zoom(), FitZoom(256, 406, 348));
}

TEST_F(TextureViewWindowTest, WheelWithAParameterKeyHeldLeavesTheZoom) {
  QTest::keyPress(&view, Qt::Key_3);
  Wheel(120);
  EXPECT_EQ(view.zoom(), 64);
  QTest::keyRelease(&view, Qt::Key_3);
  Wheel(120);
  EXPECT_EQ(view.zoom(), 74);
}

TEST_F(TextureViewWindowTest, SpaceHeldLetsTheLeftButtonDragThePicture) {
  // Without move mode a drag does not pan.
  Mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(view.panX(), 0);
  EXPECT_EQ(view.panY(), 0);

  const QRgb before = At(150, 150);
  QTest::keyPress(&view, Qt::Key_Space);
  EXPECT_TRUE(view.moveMode());
  Mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {30, 5}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {30, 5}, Qt::LeftButton, Qt::NoButton);
  QTest::keyRelease(&view, Qt::Key_Space);
  EXPECT_FALSE(view.moveMode());
  // The pointer went from (10, 10) to (30, 5). Qt's y grows downwards, so moving up gives a
  // negative panY.
  EXPECT_EQ(view.panX(), 20);
  EXPECT_EQ(view.panY(), -5);
  // The picture moved right and up with the pointer: what was 20 columns left and 5 rows
  // below now shows here.
  EXPECT_EQ(qBlue(At(150, 150)), qBlue(before) - 20);
  EXPECT_EQ(qGreen(At(150, 150)), qGreen(before) - 5);

  // A second drag continues from the kept position.
  QTest::keyPress(&view, Qt::Key_Space);
  Mouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {60, 50}, Qt::LeftButton, Qt::NoButton);
  // 20 kept from the first drag plus 10 from this one, although the press was at another point.
  EXPECT_EQ(view.panX(), 30);
}

TEST_F(TextureViewWindowTest, CloseBoxHidesTheWindowAndUnchecksItsEntry) {
  view.close();
  EXPECT_FALSE(view.isVisible());
  editor.main().UpdateEntries();
  EXPECT_FALSE(editor.main().Action(kCmdToggleTextureView)->isChecked());
  EXPECT_EQ(state().layout.hidden[5], 1);
}

}  // namespace
}  // namespace quob
