#include "ui/window_behaviour.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QTest>
#include <QWheelEvent>
#include <map>

#include "app/command_ids.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"

namespace quob {
namespace {

// Every window of the table, the real main window and a plain stand-in for each of the others,
// each with the behaviour of its row; the refreshes of the two views are counted.
class WindowBehaviourTest : public ::testing::Test {
 protected:
  WindowBehaviourTest() {
    for (const WindowRow& row : kWindowRows) {
      if (row.window == Window::kMain) continue;
      auto* w = new QWidget(nullptr, Qt::Window);
      w->resize(200, 150);
      const Window window = row.window;
      editor.windows.Add(window, w, [this, window] { ++refreshes[window]; });
      w->show();
    }
  }
  ProjectState& state() { return editor.state(); }
  QWidget* Of(Window w) { return editor.windows.widget(w); }
  void Send(QWidget* w, QEvent* e) { QApplication::sendEvent(w, e); }

  test::EditorFixture editor{{Window::kMain}};
  std::map<Window, int> refreshes;
};

// The shared behaviour of each window as the original program has it, written out against the
// window table: what its close box sends, which pinned flag its minimize box toggles, which
// focus owner the pointer makes it, whether moving it redraws the views.
TEST_F(WindowBehaviourTest, EachWindowClosesMinimizesTakesThePointerAndRedrawsTheViewsByItsRow) {
  struct Expected {
    Window window;
    int toggle;  // 0: the close box is not the frame's
    int hiddenByte;
    int pinnedByte;  // -1: the minimize box minimizes
    int focusOwner;  // -1: the pointer changes nothing
    bool redrawsViews;
  };
  const Expected expected[] = {
      {Window::kView3d, 32820, 0, -1, 0, true},
      {Window::kTextureView, 32822, 5, -1, 1, true},
      {Window::kTextureEditor, 32828, 4, 1, 2, true},
      {Window::kMaterialEditor, 32823, 6, 6, 6, true},
      {Window::kObjects, 32826, 1, 5, 3, true},
      {Window::kModifiers, 32827, 2, 7, 4, true},
      {Window::kTracker, 32829, 8, -1, 7, true},
      {Window::kSampleGenerator, 33030, 9, -1, -1, false},
  };
  MainWindow& main = editor.main();
  for (const Expected& e : expected) {
    QWidget* w = Of(e.window);
    SCOPED_TRACE(RowOf(e.window).title);

    // Close box: hidden through the main window's toggle, whose entry is unchecked.
    main.UpdateEntries();
    ASSERT_TRUE(main.Action(e.toggle)->isChecked());
    w->close();
    main.UpdateEntries();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(main.Action(e.toggle)->isChecked());
    EXPECT_EQ(state().layout.hidden[size_t(e.hiddenByte)], 1);
    main.Action(e.toggle)->trigger();
    EXPECT_TRUE(w->isVisible());

    // Minimize box: the pinned flag, and the window comes back.
    const auto pinnedBefore = state().layout.pinned;
    w->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    auto pinned = pinnedBefore;
    if (e.pinnedByte >= 0) {
      pinned[size_t(e.pinnedByte)] = 1;
      EXPECT_FALSE(w->isMinimized());
    }
    EXPECT_EQ(state().layout.pinned, pinned);
    w->setWindowState(Qt::WindowNoState);
    w->show();
    state().layout.pinned = pinnedBefore;

    // Pointer entry: the focus owner, unless autofocus is off.
    state().layout.focusOwner = 99;
    state().flags.autofocusOff = 1;
    QEvent enter(QEvent::Enter);
    Send(w, &enter);
    EXPECT_EQ(state().layout.focusOwner, 99);
    state().flags.autofocusOff = 0;
    Send(w, &enter);
    EXPECT_EQ(state().layout.focusOwner, e.focusOwner >= 0 ? e.focusOwner : 99);

    // Moving: the 3D view drawn again and the texture view updated.
    refreshes.clear();
    QMoveEvent move(QPoint(30, 40), QPoint(20, 40));
    Send(w, &move);
    EXPECT_EQ(refreshes[Window::kView3d], e.redrawsViews ? 1 : 0);
    EXPECT_EQ(refreshes[Window::kTextureView], e.redrawsViews ? 1 : 0);
  }
}

TEST_F(WindowBehaviourTest, ThePointerOverTheMainWindowMakesItTheFocusOwner) {
  editor.main().show();
  state().layout.focusOwner = 3;
  QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(50, 50), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  Send(&editor.main(), &move);
  EXPECT_EQ(state().layout.focusOwner, 255);
}

TEST_F(WindowBehaviourTest, ALeftPressOnTheBackgroundMovesAToolWindowButNotTheViews) {
  for (Window window : {Window::kObjects, Window::kTracker, Window::kView3d}) {
    QWidget* w = Of(window);
    w->move(100, 100);
    const QPoint start = w->pos();
    const QPoint at(20, 20);
    const QPoint global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    Send(w, &press);
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(35, 12)),
                     QPointF(global + QPoint(35, 12)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    Send(w, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(global + QPoint(35, 12)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    Send(w, &release);
    // Without a window manager the window follows the pointer itself.
    const QPoint moved = window == Window::kView3d ? QPoint() : QPoint(35, 12);
    EXPECT_EQ(w->pos(), start + moved) << RowOf(window).title;
  }
}

TEST_F(WindowBehaviourTest, FunctionKeysLoadSchemesFromTheViewsButNotFromToolWindows) {
  for (Window window : {Window::kView3d, Window::kTextureView, Window::kObjects}) {
    state().layout.schemeIndex = 0;
    QTest::keyClick(Of(window), Qt::Key_F4);
    EXPECT_EQ(state().layout.schemeIndex, window == Window::kObjects ? 0 : 3)
        << RowOf(window).title;
  }
  // Tab cycles schemes only in the main window.
  state().layout.schemeIndex = 0;
  QTest::keyClick(Of(Window::kTextureView), Qt::Key_Tab);
  EXPECT_EQ(state().layout.schemeIndex, 0);
}

TEST_F(WindowBehaviourTest, ActivatingAnyOfTheWindowsSetsAppActive) {
  state().flags.appActive = 0;
  QApplication::setActiveWindow(Of(Window::kTracker));
  QApplication::processEvents();
  EXPECT_EQ(state().flags.appActive, 1);
  QApplication::setActiveWindow(nullptr);
  QApplication::processEvents();
  EXPECT_EQ(state().flags.appActive, 0);
}

// The wheel over any control of a window steps the window's focused number field, as typing
// would, and leaves it alone when the field holds no number.
TEST_F(WindowBehaviourTest, TheWheelOverTheWindowStepsItsFocusedNumberField) {
  QWidget* objects = Of(Window::kObjects);
  auto* grid = new NumberField("grid", {false, 8, 1, 255}, objects);
  auto* rows = new NumberField("grid rows", {false, 8, 1, 255}, objects);
  auto* label = new QLabel("size:", objects);
  grid->setPartner(rows);
  grid->move(0, 0);
  label->move(0, 60);
  for (QWidget* child :
       {static_cast<QWidget*>(grid), static_cast<QWidget*>(rows), static_cast<QWidget*>(label)}) {
    child->show();
  }
  std::vector<QString> typed;
  QObject::connect(grid, &QLineEdit::textEdited, [&](const QString& t) { typed.push_back(t); });
  QApplication::processEvents();  // the activations of the windows shown
  QApplication::setActiveWindow(objects);
  grid->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), grid);
  grid->setValue(250);
  rows->setValue(7);

  auto wheel = [&](QWidget* over, int delta, Qt::KeyboardModifiers mods,
                   Qt::MouseButtons buttons = Qt::NoButton) {
    QWheelEvent e(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                  buttons, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &e);
  };
  wheel(label, 120, Qt::NoModifier);  // over another control of the window
  EXPECT_EQ(grid->text(), "251");
  wheel(label, 120, Qt::ControlModifier);
  EXPECT_EQ(grid->text(), "255");  // 261 kept within 1..255
  wheel(grid, -120, Qt::ShiftModifier);
  EXPECT_EQ(grid->text(), "155");
  wheel(grid, -240, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(grid->text(), "1");
  EXPECT_EQ(rows->text(), "7");
  wheel(grid, 60, Qt::NoModifier);  // half a notch of a fine wheel: nothing yet
  EXPECT_EQ(grid->text(), "1");
  wheel(grid, 60, Qt::NoModifier, Qt::LeftButton);  // with the left button: the partner too
  EXPECT_EQ(grid->text(), "2");
  EXPECT_EQ(rows->text(), "2");
  EXPECT_EQ(typed, (std::vector<QString>{"251", "255", "155", "1", "2"}));

  grid->setText("many");
  wheel(grid, 120, Qt::NoModifier);
  EXPECT_EQ(grid->text(), "many");
  // A field of another window does not take this window's wheel.
  wheel(Of(Window::kModifiers), 120, Qt::NoModifier);
  EXPECT_EQ(grid->text(), "many");
}

}  // namespace
}  // namespace quob
