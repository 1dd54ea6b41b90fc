// The 3D view's keys, pointer, wheel and popups on the real window with its OpenGL device.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <map>

#include "app/command_ids.h"
#include "pack/pack_loading.h"
#include "platform/clock.h"
#include "platform/desktop/undo_folder.h"
#include "render/dragging.h"
#include "render/effects.h"
#include "scene/scene_access.h"
#include "scene/undo_snapshots.h"
#include "ui/editor_fixture.h"
#include "ui/view3d_window.h"

namespace quob {
namespace {

// The main window, the 3D view (800 x 600, so one pixel is one back-buffer pixel) and plain
// stand-ins for the objects and the modifiers windows whose refreshes are counted; undo
// snapshots go to a folder of the test's own.
class View3dInputTest : public ::testing::Test {
 protected:
  View3dInputTest() {
    for (Window w : {Window::kObjects, Window::kModifiers}) {
      auto* stand_in = new QWidget(nullptr, Qt::Window);
      editor.windows.Add(w, stand_in, [this, w] { ++refreshes[w]; });
    }
    view.show();
    view.resize(800, 600);
    std::string error;
    state().undo.folder = PrepareUndoFolderIn(cache.path(), &error);
  }
  ProjectState& state() { return editor.state(); }
  CameraSlot& camera() { return state().cameras.current; }
  Scene& scene() { return CurrentScene(state()); }
  SceneObject& object() { return CurrentObject(state()); }
  ModifierStack& stack() { return CurrentStack(state()); }

  // A current object with `count` entries of type 20, P3 = 100 and P4 = 10; the last is current.
  void GiveEntries(int count) {
    stack().count = uint8_t(count);
    for (int i = 0; i < count; ++i) {
      stack().entries[size_t(i)] = Modifier{{0, 0, 0, 100, 10}, 20};
    }
    state().scenes.currentModifier = count - 1;
  }

  void Send(QEvent* e) { QApplication::sendEvent(&view, e); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    QKeyEvent e(QEvent::KeyPress, key, mods, QString(), repeat);
    Send(&e);
  }
  void Release(Qt::Key key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    QKeyEvent e(QEvent::KeyRelease, key, mods, QString(), repeat);
    Send(&e);
  }
  void Tap(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    Press(key, mods);
    Release(key, mods);
  }
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers mods = {}) {
    QMouseEvent e(type, QPointF(at), QPointF(view.mapToGlobal(at)), button, buttons, mods);
    Send(&e);
  }
  void Move(QPoint at, Qt::MouseButtons buttons = {}, Qt::KeyboardModifiers mods = {}) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, buttons, mods);
  }
  // A drag with the left button from `from` to `to`, in three moves.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
    Move(from, {}, mods);
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
    for (int k = 1; k <= 3; ++k) Move(from + (to - from) * k / 3, Qt::LeftButton, mods);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, {}, mods);
  }
  void RightClick(QPoint at, Qt::KeyboardModifiers mods = {}) {
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, mods);
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, {}, mods);
  }
  void Wheel(int delta, Qt::KeyboardModifiers mods = {}, Qt::MouseButtons buttons = {}) {
    const QPointF at(400, 300);
    QWheelEvent e(at, view.mapToGlobal(at), QPoint(), QPoint(0, delta), buttons, mods,
                  Qt::NoScrollPhase, false);
    Send(&e);
  }

  // The next popup menu that opens is handed to `answer`, which picks an entry or closes it.
  void AnswerPopup(std::function<void(QMenu&)> answer) {
    auto* poll = new QTimer(&view);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      answer(*menu);
    });
    poll->start();
  }
  static QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* a : menu.actions()) {
      if (!a->isSeparator()) texts << a->text();
    }
    return texts;
  }
  static QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  }
  static void Choose(QMenu& menu, const QString& text) {
    QAction* a = Entry(menu, text);
    ASSERT_NE(a, nullptr) << text.toStdString();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(a).center());
  }

  test::TempFolder cache;
  test::EditorFixture editor{{Window::kMain, Window::kView3d, Window::kTextureView}};
  View3dWindow& view = editor.Get<View3dWindow>(Window::kView3d);
  MainWindow& main = editor.main();
  std::map<Window, int> refreshes;
};

void ExpectMoved(const CameraSlot& before, const CameraSlot& after, double dx, double dy,
                 double dz) {
  EXPECT_NEAR(after.centerX - before.centerX, dx, 1e-9);
  EXPECT_NEAR(after.centerY - before.centerY, dy, 1e-9);
  EXPECT_NEAR(after.centerZ - before.centerZ, dz, 1e-9);
  // The direction point moves with the centre: the view keeps its direction.
  EXPECT_NEAR(after.dirX - before.dirX, dx, 1e-9);
  EXPECT_NEAR(after.dirY - before.dirY, dy, 1e-9);
  EXPECT_NEAR(after.dirZ - before.dirZ, dz, 1e-9);
}

TEST_F(View3dInputTest, ArrowKeysMoveAcrossUpAndDownOrAlongTheDepthWithZ) {
  struct Case {
    Qt::Key key;
    bool z;
    double dx, dy, dz;
  };
  // ViewAngle 0, CameraStep 10: world +x is to the left, +y below.
  const Case cases[] = {
      {Qt::Key_Left, false, -10, 0, 0}, {Qt::Key_Right, false, 10, 0, 0},
      {Qt::Key_Up, false, 0, -10, 0},   {Qt::Key_Down, false, 0, 10, 0},
      {Qt::Key_Left, true, -10, 0, 0},  {Qt::Key_Up, true, 0, 0, -10},
      {Qt::Key_Down, true, 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " z " << c.z);
    state().view.cameraStep = 10;
    if (c.z) Press(Qt::Key_Z);
    const CameraSlot before = camera();
    Press(c.key);
    ExpectMoved(before, camera(), c.dx, c.dy, c.dz);
    Release(c.key);
    if (c.z) Release(Qt::Key_Z);
  }

  // At ViewAngle 90 Right moves along -z, up to the rounding of cos 90 degrees.
  Tap(Qt::Key_2);
  ASSERT_EQ(state().cameras.viewAngle, 90);
  state().view.cameraStep = 10;
  const CameraSlot before = camera();
  Press(Qt::Key_Right);
  ExpectMoved(before, camera(), 0, 0, -10);
  Release(Qt::Key_Right);
}

TEST_F(View3dInputTest, AHeldArrowKeyAcceleratesAndTheNextPressStartsAtThree) {
  // The window system repeats a held key as a release and a press, both marked as repeats.
  const double expected[] = {10, 10.5, 11.025, 11.57625};
  bool first = true;
  for (double step : expected) {
    if (!first) Release(Qt::Key_Right, {}, true);
    const double x = camera().centerX;
    Press(Qt::Key_Right, {}, !first);
    EXPECT_NEAR(camera().centerX - x, step, 1e-12);
    first = false;
  }
  Release(Qt::Key_Right);
  const double x = camera().centerX;
  Press(Qt::Key_Right);
  EXPECT_NEAR(camera().centerX - x, 3, 1e-12);
  // A camera key with Ctrl accelerates too.
  Press(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_NEAR(state().view.cameraStep, 3 * 1.05 * 1.05, 1e-12);
}

TEST_F(View3dInputTest, CtrlAndThePointerTurnTheCameraAboutItsCentre) {
  camera().centerX = 50;
  camera().centerY = 20;
  state().view.rotationBase = 30;
  Move(QPoint(300, 300));  // no rotation: the reference of the next one
  Press(Qt::Key_Control, Qt::ControlModifier);
  Move(QPoint(400, 250), {}, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.viewAngle, 130);
  // The pointer 50 pixels above the centre raises the direction point by 50.
  const double a = 130 * 0.017453292519943295;
  EXPECT_DOUBLE_EQ(camera().dirX, 50 + 100 * std::sin(a));
  EXPECT_DOUBLE_EQ(camera().dirY, 20 + 50);
  EXPECT_DOUBLE_EQ(camera().dirZ, 100 * std::cos(a));
  EXPECT_EQ(view.windowTitle(), "3d view: angle xz: 130 scene:0 camera:0");
  EXPECT_EQ(main.statusBar()->currentMessage(), "camera slot 0, angle 130, zoom 1, roll 0.000");
  Release(Qt::Key_Control);
  EXPECT_EQ(state().view.rotationBase, 130);

  // Pressing 2 sets the angle but not the base: the next Ctrl move starts from the base again.
  Tap(Qt::Key_2);
  EXPECT_EQ(state().cameras.viewAngle, 90);
  Move(QPoint(500, 300));
  Move(QPoint(500, 300), {}, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.viewAngle, 130);
  // Past a whole turn the angle comes back by 360.
  Move(QPoint(790, 300), {}, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.viewAngle, 420 - 360);
}

TEST_F(View3dInputTest, OneWheelNotchZoomsRollsOrEditsTheCurrentEntry) {
  GiveEntries(3);
  struct Case {
    const char* what;
    Qt::KeyboardModifiers mods;
    Qt::MouseButtons buttons;
    Qt::Key held;  // 0: none
    double zoom, roll;
    int p3, p4, current;
  };
  const Case cases[] = {
      {"Ctrl", Qt::ControlModifier, {}, Qt::Key(0), 1.0146484375, 0, 100, 10, 2},
      {"Ctrl, Space held", Qt::ControlModifier, {}, Qt::Key_Space, 1.1171875, 0, 100, 10, 2},
      {"Ctrl, Z held", Qt::ControlModifier, {}, Qt::Key_Z, 1.1171875, 0, 100, 10, 2},
      {"D held", Qt::ControlModifier, {}, Qt::Key_D, 1, 0.1171875, 100, 10, 2},
      {"plain", {}, {}, Qt::Key(0), 1, 0, 107, 10, 2},
      {"left button", {}, Qt::LeftButton, Qt::Key(0), 1, 0, 160, 10, 2},
      {"Shift", Qt::ShiftModifier, {}, Qt::Key(0), 1, 0, 100, 17, 2},
      {"Shift and Ctrl", Qt::ShiftModifier | Qt::ControlModifier, {}, Qt::Key(0), 1, 0, 100, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GiveEntries(3);
    camera().zoom = 1;
    camera().roll = 0;
    if (c.held) Press(c.held);
    Wheel(120, c.mods, c.buttons);
    if (c.held) Release(c.held);
    EXPECT_DOUBLE_EQ(camera().zoom, c.zoom);
    EXPECT_DOUBLE_EQ(camera().roll, c.roll);
    EXPECT_EQ(stack().entries[2].p[3], c.p3);
    EXPECT_EQ(stack().entries[2].p[4], c.p4);
    EXPECT_EQ(state().scenes.currentModifier, c.current);
  }
  // The other way round, Shift and Ctrl select the next entry.
  GiveEntries(3);
  state().scenes.currentModifier = 0;
  Wheel(-120, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(state().scenes.currentModifier, 1);

  // Limits: the zoom stops at 3.984375, P4 at 127, and P3 stays when it would reach 32767.
  camera().zoom = 3.98;
  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(camera().zoom, 3.984375);
  stack().entries[2].p[4] = 125;
  stack().entries[2].p[3] = 32760;
  state().scenes.currentModifier = 2;
  Wheel(120, Qt::ShiftModifier);
  Wheel(120);
  EXPECT_EQ(stack().entries[2].p[4], 127);
  EXPECT_EQ(stack().entries[2].p[3], 32760);
  // Without entries the wheel edits nothing.
  const int before = refreshes[Window::kModifiers];
  stack().count = 0;
  Wheel(120);
  EXPECT_EQ(refreshes[Window::kModifiers], before);
}

TEST_F(View3dInputTest, KeyFiveCyclesTheViewModesAndTheTitleNamesEach) {
  const char* titles[] = {"3d view : upview", "3d view : bottomview", "3d view : normal mode"};
  for (int k = 0; k < 3; ++k) {
    Tap(Qt::Key_5);
    EXPECT_EQ(view.windowTitle(), titles[k]);
    EXPECT_EQ(state().render.viewMode, (k + 1) % 3);
  }
}

TEST_F(View3dInputTest, CentringResetsAndTheSwitchesOfTheKeyTable) {
  object().posX = 640;
  object().posY = -64;
  object().posZ = 128;
  camera() = CameraSlot{10, 20, 30, 10, 20, 130, 0, 1};
  // V without Ctrl centres on the object as C does.
  for (Qt::Key key : {Qt::Key_C, Qt::Key_V}) {
    camera() = CameraSlot{10, 20, 30, 10, 20, 130, 0, 1};
    Tap(key);
    EXPECT_EQ(camera().centerX, 640);
    EXPECT_EQ(camera().centerY, -64);
    EXPECT_EQ(camera().centerZ, 128);
    EXPECT_EQ(camera().dirX, 640);
    EXPECT_EQ(camera().dirY, -64);
    EXPECT_EQ(camera().dirZ, 228);
  }
  Tap(Qt::Key_7);
  EXPECT_EQ(camera().centerX, 0);
  EXPECT_EQ(camera().dirZ, 228);
  Tap(Qt::Key_6);
  EXPECT_EQ(camera().dirX, 0);
  EXPECT_EQ(camera().dirZ, 100);

  RenderSettings& r = state().render;
  struct Toggle {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int32_t* flag;
  };
  const Toggle toggles[] = {{Qt::Key_W, {}, &r.wireframe},
                            {Qt::Key_P, {}, &r.orthographic},
                            {Qt::Key_Q, {}, &r.presentationMode},
                            {Qt::Key_H, {}, &r.isolateGroup},
                            {Qt::Key_F6, {}, &r.quadView},
                            {Qt::Key_A, {}, &r.animationFrozen},
                            {Qt::Key_A, Qt::ControlModifier, &state().textures.animationLock}};
  for (const Toggle& t : toggles) {
    const int32_t was = *t.flag;
    Tap(t.key, t.mods);
    EXPECT_EQ(*t.flag, was ? 0 : 1) << t.key;
    Tap(t.key, t.mods);
    EXPECT_EQ(*t.flag, was) << t.key;
  }
  for (int expected : {1, 2, 3, 0}) {
    Tap(Qt::Key_G);
    EXPECT_EQ(r.gridPlane, expected);
  }
  // A restarts the animation time.
  ManualClock clock(12345);
  state().services.clock = &clock;
  r.animationTime = 5;
  Tap(Qt::Key_A);
  EXPECT_EQ(r.animationTime, 0);
  EXPECT_EQ(r.animationTimeOrigin, 12345);
}

TEST_F(View3dInputTest, CtrlCCopiesAndCtrlVAppendsTheCopyWithItsStack) {
  Scene& s = scene();
  s.objectCount = 3;
  s.currentObject = 1;
  s.objects[1].type = 8;
  s.objects[1].posX = 77;
  GiveEntries(4);
  s.clones[3].count = 9;  // what slot 3 holds stays
  s.effects[3] = 2;

  // Before any copy Ctrl+V pastes nothing; it copies, as Ctrl+C does.
  Tap(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(s.objectCount, 3);
  EXPECT_EQ(s.currentObject, 1);
  EXPECT_TRUE(state().view.clipboard.full);

  state().view.clipboard = ObjectClipboard{};
  Tap(Qt::Key_C, Qt::ControlModifier);
  s.objects[1].posX = 5;  // the copy keeps what it had
  const int objectRefreshes = refreshes[Window::kObjects];
  Tap(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(s.objectCount, 4);
  EXPECT_EQ(s.currentObject, 3);
  EXPECT_EQ(s.objects[3].type, 8);
  EXPECT_EQ(s.objects[3].posX, 77);
  EXPECT_EQ(s.stacks[3].count, 4);
  EXPECT_EQ(s.stacks[3].entries[3], (Modifier{{0, 0, 0, 100, 10}, 20}));
  EXPECT_EQ(s.clones[3].count, 9);
  EXPECT_EQ(s.effects[3], 2);
  EXPECT_EQ(state().scenes.currentModifier, 3);
  EXPECT_GT(refreshes[Window::kObjects], objectRefreshes);
  EXPECT_EQ(state().undo.counter, 1);

  // A scene of 255 objects takes no paste; the windows are refreshed all the same.
  s.objectCount = 255;
  const int modifierRefreshes = refreshes[Window::kModifiers];
  Tap(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(s.objectCount, 255);
  EXPECT_EQ(s.currentObject, 3);
  EXPECT_GT(refreshes[Window::kModifiers], modifierRefreshes);
  EXPECT_EQ(state().undo.counter, 1);
}

TEST_F(View3dInputTest, TwoDragsThenTwoBackspacesBringBackTheLoadedPositions) {
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  NoEffectLoader effects;
  const auto pack = std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "demo.psc";
  ASSERT_TRUE(LoadPackFrom(state(), pack, false, effects).ok);
  ASSERT_EQ(state().undo.counter, 1);
  // Right after the load there is nothing to undo.
  const int count = scene().objectCount;
  const std::vector<SceneObject> loaded(scene().objects.begin(), scene().objects.begin() + count);
  auto objects = [&] {
    return std::vector<SceneObject>(scene().objects.begin(), scene().objects.begin() + count);
  };
  Tap(Qt::Key_Backspace);
  EXPECT_EQ(objects(), loaded);

  // A pillar of the ring, made current as the objects window does, dragged with Shift along the
  // view and then up.
  scene().currentObject = 7;
  RefreshDragAnchors(state());
  Press(Qt::Key_Shift, Qt::ShiftModifier);
  Drag(QPoint(400, 300), QPoint(410, 300), Qt::ShiftModifier);
  EXPECT_EQ(object().posX, loaded[7].posX - 10);
  Drag(QPoint(300, 300), QPoint(300, 295), Qt::ShiftModifier);
  EXPECT_EQ(object().posY, loaded[7].posY - 5);
  Release(Qt::Key_Shift);
  EXPECT_EQ(state().undo.counter, 3);
  Tap(Qt::Key_Backspace);
  EXPECT_EQ(object().posY, loaded[7].posY);
  EXPECT_EQ(object().posX, loaded[7].posX - 10);
  Tap(Qt::Key_Backspace);
  EXPECT_EQ(objects(), loaded);

  // The next drag starts from where the undo put the pillar, not where the drags left it.
  Press(Qt::Key_Shift, Qt::ShiftModifier);
  Drag(QPoint(200, 200), QPoint(204, 200), Qt::ShiftModifier);
  Release(Qt::Key_Shift);
  EXPECT_EQ(object().posX, loaded[7].posX - 4);
}

TEST_F(View3dInputTest, ModifierCentreDragsMoveTheSameWayUpInBottomviewAsDownInTheNormalView) {
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  for (int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    state().render.viewMode = mode;
    GiveEntries(1);
    // Anchors of the new entry, as the modifiers window recomputes them.
    RefreshDragAnchors(state());
    const int pointerTravel = mode == 2 ? -6 : 6;
    Drag(QPoint(300, 300), QPoint(300, 300 + pointerTravel));
    EXPECT_EQ(stack().entries[0].p[1], 6);
    EXPECT_EQ(state().view.lastPointerY, mode == 2 ? -(300 + pointerTravel) : 300 + pointerTravel);
  }
}

TEST_F(View3dInputTest, DoubleClicksCreateDeleteAndNegateEntries) {
  GiveEntries(2);
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(stack().count, 3);
  EXPECT_EQ(state().scenes.currentModifier, 2);
  // Not while Space is held or Shift is down.
  Press(Qt::Key_Space);
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
  Release(Qt::Key_Space);
  Press(Qt::Key_Shift, Qt::ShiftModifier);
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton,
        Qt::ShiftModifier);
  Release(Qt::Key_Shift);
  EXPECT_EQ(stack().count, 3);

  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
  EXPECT_EQ(stack().entries[2].p[3], -100);
  // The right double click deletes, and the click's popup does not open.
  bool opened = false;
  editor.windows.SetModifierPopupOpener([&](QPoint, bool) { opened = true; });
  RightClick(QPoint(100, 100));
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::RightButton, {});
  EXPECT_EQ(stack().count, 2);
  QTest::qWait(QApplication::doubleClickInterval() * 2);
  EXPECT_FALSE(opened);
  // Double clicks on an object without entries: a left one makes the first entry.
  stack().count = 0;
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::MiddleButton, Qt::MiddleButton);
  EXPECT_EQ(stack().count, 0);
  Mouse(QEvent::MouseButtonDblClick, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(stack().count, 1);
}

TEST_F(View3dInputTest, TabStepsTheEntrysTypeWithinTheTypeList) {
  GiveEntries(1);
  struct Case {
    int from;
    Qt::KeyboardModifiers mods;
    int to;
  };
  // The last type stays the last: no row past the list is taken as a type.
  for (const Case& c : {Case{20, {}, 21}, Case{20, Qt::ControlModifier, 19}, Case{63, {}, 63},
                        Case{0, Qt::ControlModifier, 0}, Case{200, {}, 0}}) {
    stack().entries[0].type = uint8_t(c.from);
    Tap(Qt::Key_Tab, c.mods);
    EXPECT_EQ(stack().entries[0].type, c.to) << c.from;
  }
  const int before = refreshes[Window::kModifiers];
  stack().count = 0;
  Tap(Qt::Key_Tab);
  EXPECT_EQ(refreshes[Window::kModifiers], before);
}

TEST_F(View3dInputTest, KeysThatReachOtherWindowsSendTheirCommandsOrRunTheEngine) {
  GiveEntries(3);
  // No window binds them: the engine steps the entry and the normal mode.
  Tap(Qt::Key_E);
  EXPECT_EQ(state().scenes.currentModifier, 1);
  Tap(Qt::Key_R);
  EXPECT_EQ(state().scenes.currentModifier, 2);
  object().normalMode = 5;
  Tap(Qt::Key_X);
  EXPECT_EQ(object().normalMode, 0);

  // Once the windows bind them, the commands go there.
  std::vector<std::pair<Window, int>> sent;
  for (auto [w, id] : {std::pair{Window::kModifiers, 1101}, std::pair{Window::kModifiers, 1103},
                       std::pair{Window::kObjects, 1084}}) {
    editor.windows.commands().Bind(w, id, [&sent, w = w, id = id] { sent.push_back({w, id}); });
  }
  Tap(Qt::Key_E);
  Tap(Qt::Key_R);
  Tap(Qt::Key_X);
  Wheel(120, Qt::ShiftModifier | Qt::ControlModifier);
  Wheel(-120, Qt::ShiftModifier | Qt::ControlModifier);
  const std::vector<std::pair<Window, int>> expected = {{Window::kModifiers, 1101},
                                                        {Window::kModifiers, 1103},
                                                        {Window::kObjects, 1084},
                                                        {Window::kModifiers, 1101},
                                                        {Window::kModifiers, 1103}};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(state().scenes.currentModifier, 2);
  EXPECT_EQ(object().normalMode, 0);

  // T shows the object's material and texture, unless a texture step is being changed.
  object().material = 5;
  object().texture = 3;
  state().textures.changeMode = true;
  Tap(Qt::Key_T);
  EXPECT_EQ(state().materials.current, 0);
  state().textures.changeMode = false;
  Tap(Qt::Key_T);
  EXPECT_EQ(state().materials.current, 5);
  EXPECT_EQ(state().textures.currentTexture, 3);

  // Ctrl+S is the main window's "Save pack": a pack without a name asks for one.
  const size_t asked = editor.fixture.dialogs().filtersAsked.size();
  Tap(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(editor.fixture.dialogs().filtersAsked.size(), asked + 1);
}

TEST_F(View3dInputTest, CameraKeysUseTheSlotsZoomPresetsAndAnglePresets) {
  for (int slot = 0; slot < 3; ++slot) {
    state().cameras.stored[size_t(slot)].zoom = 1 + slot;
  }
  Tap(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.currentSlot, 1);
  EXPECT_EQ(camera().zoom, 2);
  EXPECT_EQ(view.windowTitle(), "3d view: angle xz: 0 scene:0 camera:1");
  Tap(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.currentSlot, 0);
  const int frames = view.framesDrawn();
  Tap(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.currentSlot, 1);
  EXPECT_EQ(view.framesDrawn() - frames, view.device() ? 20 : 0);
  Tap(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(state().cameras.currentSlot, 0);

  // M writes the camera into the slot, N into this one and the next, which becomes current.
  camera().centerX = 33;
  Tap(Qt::Key_M);
  EXPECT_EQ(state().cameras.stored[0].centerX, 33);
  Tap(Qt::Key_N);
  EXPECT_EQ(state().cameras.currentSlot, 1);
  EXPECT_EQ(state().cameras.stored[1].centerX, 33);

  const double zooms[] = {3.984375, 2, 1, 0.03125};
  const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
  for (int k = 0; k < 4; ++k) {
    Tap(digits[k], Qt::ControlModifier);
    EXPECT_EQ(camera().zoom, zooms[k]);
    Tap(digits[k]);
    EXPECT_EQ(state().cameras.viewAngle, 90 * k);
    EXPECT_EQ(view.windowTitle().toStdString(), "3d view | angle xz: " + std::to_string(90 * k));
  }
  EXPECT_EQ(main.statusBar()->currentMessage(),
            "camera slot 1, angle 270, zoom 0.03125, roll 0.000");
}

TEST_F(View3dInputTest, DeleteRemovesTheObjectAndBackspaceUndoesIt) {
  scene().objectCount = 2;
  scene().objects[1].type = 8;
  scene().currentObject = 1;
  RestartUndo(state());
  Tap(Qt::Key_Delete);
  EXPECT_EQ(scene().objectCount, 1);
  EXPECT_EQ(state().undo.counter, 2);
  Tap(Qt::Key_Backspace);
  EXPECT_EQ(scene().objectCount, 2);
  EXPECT_EQ(scene().objects[1].type, 8);
}

TEST_F(View3dInputTest, TheCursorFollowsShiftZAndTheControlObjectPick) {
  struct Step {
    Qt::Key key;
    bool down;
    View3dCursor shown;
  };
  const Step steps[] = {{Qt::Key_Shift, true, View3dCursor::kObject},
                        {Qt::Key_Z, true, View3dCursor::kObjectDepth},
                        {Qt::Key_Shift, false, View3dCursor::kDepth},
                        {Qt::Key_Z, false, View3dCursor::kNormal}};
  for (const Step& s : steps) {
    if (s.down) {
      Press(s.key);
    } else {
      Release(s.key);
    }
    EXPECT_EQ(view.shownCursor(), s.shown) << s.key << s.down;
  }
  EXPECT_EQ(state().view.dragTarget, kDragModifier);
  // "Set control object" (the objects window's) and a pointer move.
  state().view.controlPickPending = 1;
  state().view.cursorState = 2;
  Move(QPoint(50, 50));
  EXPECT_EQ(view.shownCursor(), View3dCursor::kControlPick);
  EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
}

TEST_F(View3dInputTest, CtrlRightClickOpensTheCameraMenuAndItsChoiceRunsAfterIt) {
  QStringList texts;
  AnswerPopup([&](QMenu& menu) {
    texts = Texts(menu);
    Choose(menu, "next cam");
  });
  state().view.cursorState = 1;
  RightClick(QPoint(200, 200), Qt::ControlModifier);
  QTRY_COMPARE(state().cameras.currentSlot, 1);
  EXPECT_EQ(texts,
            QStringList({"write cam to slot", "next cam", "previous cam", "slide to next cam",
                         "slide to previos cam", "zoom: max (ctrl+1)", "zoom: middle (ctrl+2)",
                         "zoom 25% (ctrl+3)", "zoom: min (ctrl+4)"}));
  EXPECT_EQ(state().view.cursorState, 0);
  EXPECT_EQ(view.shownCursor(), View3dCursor::kNormal);
}

TEST_F(View3dInputTest, ShiftRightClickOpensTheObjectsMenuWhoseEntriesActHere) {
  // "Set control object" reaches the objects window's button as from the main menu.
  int setControl = 0;
  editor.windows.commands().Bind(Window::kObjects, kObjectsSetControlObject, [&] { ++setControl; });
  QStringList texts;
  bool resetEnabled = true;
  AnswerPopup([&](QMenu& menu) {
    texts = Texts(menu);
    resetEnabled = Entry(menu, "Reset control object")->isEnabled();
    Choose(menu, "Set control object");
  });
  RightClick(QPoint(200, 200), Qt::ShiftModifier);
  QTRY_COMPARE(setControl, 1);
  EXPECT_EQ(texts, QStringList({"Create object", "Delete object", "Copy object",
                                "Clone group (current level)", "Set control object",
                                "Reset control object", "Ungroup"}));
  EXPECT_FALSE(resetEnabled);  // nothing binds it

  AnswerPopup([&](QMenu& menu) { Choose(menu, "Copy object"); });
  RightClick(QPoint(200, 200), Qt::ShiftModifier);
  QTRY_COMPARE(scene().objectCount, 2);
  EXPECT_EQ(scene().currentObject, 1);

  // Shift and Ctrl: no menu, the current entry goes.
  GiveEntries(2);
  RightClick(QPoint(200, 200), Qt::ShiftModifier | Qt::ControlModifier);
  QTRY_COMPARE(stack().count, 1);
}

TEST_F(View3dInputTest, APlainRightClickOrTheMenuKeyOpensTheModifiersWindowsMenu) {
  std::vector<std::pair<QPoint, bool>> opened;
  editor.windows.SetModifierPopupOpener([&](QPoint at, bool byMenuKey) {
    opened.push_back({at, byMenuKey});
  });
  state().view.cursorState = 1;
  RightClick(QPoint(120, 80));
  QTRY_COMPARE(opened.size(), size_t(1));
  EXPECT_EQ(opened[0].first, view.mapToGlobal(QPoint(120, 80)));
  EXPECT_FALSE(opened[0].second);
  EXPECT_EQ(state().view.cursorState, 0);
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), view.mapToGlobal(QPoint(0, 0)));
  Send(&key);
  ASSERT_EQ(opened.size(), size_t(2));
  EXPECT_TRUE(opened[1].second);

  // Without a modifiers window nothing opens; the status bar says why.
  editor.windows.SetModifierPopupOpener(nullptr);
  RightClick(QPoint(120, 80));
  QTRY_VERIFY(main.statusBar()->currentMessage().contains("modifiers window"));
}

}  // namespace
}  // namespace quob
