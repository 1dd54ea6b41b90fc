// The objects and modifiers windows edit the stores the 3D view draws from: the next frame shows
// each edit.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/desktop/undo_folder.h"
#include "scene/geometry_text.h"
#include "scene/modifier_table.h"
#include "scene/scene_access.h"
#include "scene/undo_snapshots.h"
#include "ui/editor_fixture.h"
#include "ui/modifiers_window.h"
#include "ui/number_field.h"
#include "ui/view3d_window.h"
#include "ui/window_controls.h"

namespace quob {
namespace {

using test::Control;
using test::TypeInto;

TEST(SceneWindows, EditsInTheObjectsAndModifiersWindowsShowAtTheNextFrame) {
  test::EditorFixture editor{
      {Window::kMain, Window::kView3d, Window::kTextureView, Window::kObjects, Window::kModifiers}};
  auto& view = editor.Get<View3dWindow>(Window::kView3d);
  view.show();
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  // A point just above and right of the centre: inside the start-up sphere, away from the
  // axes the editing aids draw through the origin.
  auto centre = [&view] {
    view.RedrawNow();
    const QImage shot = view.grabFramebuffer();
    return shot.pixel(shot.width() / 2 + shot.width() / 25, shot.height() / 2 - shot.height() / 25);
  };
  const QRgb grey = qRgb(120, 120, 120);
  ASSERT_NE(centre(), grey);  // the start-up sphere covers the centre

  // Moved aside by its position field: the centre shows the clear colour.
  QWidget* objects = editor.windows.widget(Window::kObjects);
  TypeInto(Control<NumberField>(objects, "x"), "400");
  EXPECT_EQ(CurrentObject(editor.state()).posX, 400);
  EXPECT_EQ(centre(), grey);

  // A "move" entry chosen from the popup menu and given x = -400 brings it back.
  QWidget* modifiers = editor.windows.widget(Window::kModifiers);
  Control<QPushButton>(modifiers, "Create")->click();
  Control<QPushButton>(modifiers, "F")->click();
  auto& window = editor.Get<ModifiersWindow>(Window::kModifiers);
  QMenu* form = window.openedMenu();
  ASSERT_NE(form, nullptr);
  for (QAction* item : form->actions()) {
    if (item->text() == "move") item->trigger();
  }
  form->hide();
  ASSERT_EQ(CurrentStack(editor.state()).entries[0].type, kModMove);
  TypeInto(Control<NumberField>(modifiers, "x"), "-400");
  EXPECT_EQ(CurrentStack(editor.state()).entries[0].p[0], -400);
  EXPECT_NE(centre(), grey);
}

// Create, Copy and Delete and the position fields take their snapshots; Backspace in the 3D view
// then steps back through exactly those states, one per press.
TEST(SceneWindows, BackspaceInTheThreeDViewUndoesCreateCopyDeleteAndAPositionEdit) {
  test::TempFolder cache;
  test::EditorFixture editor{
      {Window::kMain, Window::kView3d, Window::kTextureView, Window::kObjects, Window::kModifiers}};
  ProjectState& state = editor.state();
  std::string error;
  state.undo.folder = PrepareUndoFolderIn(cache.path(), &error);
  RestartUndo(state);
  auto& view = editor.Get<View3dWindow>(Window::kView3d);
  view.show();
  QWidget* objects = editor.windows.widget(Window::kObjects);
  auto press = [objects](const char* name) { Control<QPushButton>(objects, name)->click(); };

  std::vector<std::string> states{WriteGeometryText(state.scenes)};
  press("Create");
  states.push_back(WriteGeometryText(state.scenes));
  press("Copy");
  states.push_back(WriteGeometryText(state.scenes));
  press("Delete");
  states.push_back(WriteGeometryText(state.scenes));
  auto* x = Control<NumberField>(objects, "x");
  TypeInto(x, "5");  // one key: one edit
  states.push_back(WriteGeometryText(state.scenes));
  EXPECT_EQ(CurrentScene(state).objectCount, 2);
  EXPECT_EQ(CurrentObject(state).posX, 5);

  for (size_t i = states.size() - 1; i > 0; --i) {
    QTest::keyClick(&view, Qt::Key_Backspace);
    EXPECT_EQ(WriteGeometryText(state.scenes), states[i - 1]) << i;
    EXPECT_EQ(x->text().toInt(), CurrentObject(state).posX) << i;  // the window shows it
  }
  QTest::keyClick(&view, Qt::Key_Backspace);  // nothing older
  EXPECT_EQ(WriteGeometryText(state.scenes), states[0]);
}

// The 3D view's keys and its plain right click reach the real objects and modifiers windows
// through their command scopes and the registry's popup opener, and the windows show the result.
TEST(SceneWindows, TheThreeDViewsKeysAndPopupReachTheObjectsAndModifiersWindows) {
  test::EditorFixture editor{
      {Window::kMain, Window::kView3d, Window::kTextureView, Window::kObjects, Window::kModifiers}};
  ProjectState& state = editor.state();
  auto& view = editor.Get<View3dWindow>(Window::kView3d);
  view.show();
  QUOB_REQUIRE_DEVICE(view.EnsureDevice());
  QWidget* modifiers = editor.windows.widget(Window::kModifiers);
  while (CurrentStack(state).count < 3) Control<QPushButton>(modifiers, "Create")->click();
  auto* index = modifiers->findChild<QLineEdit*>("index");
  ASSERT_NE(index, nullptr);
  const int start = state.scenes.currentModifier;

  // E and R are the modifiers window's "<" and ">": the entry steps and the window shows it.
  QTest::keyClick(&view, Qt::Key_E);
  EXPECT_EQ(state.scenes.currentModifier, start - 1);
  EXPECT_EQ(index->text().toInt(), state.scenes.currentModifier);
  QTest::keyClick(&view, Qt::Key_R);
  EXPECT_EQ(state.scenes.currentModifier, start);
  EXPECT_EQ(index->text().toInt(), state.scenes.currentModifier);

  // X is the objects window's normal-mode button: its text follows the object.
  auto* normal = Control<QPushButton>(editor.windows.widget(Window::kObjects), "normal");
  const QString before = normal->text();
  const int mode = CurrentObject(state).normalMode;
  QTest::keyClick(&view, Qt::Key_X);
  EXPECT_NE(CurrentObject(state).normalMode, mode);
  EXPECT_NE(normal->text(), before);

  // A plain right click opens the modifiers window's own "modifers" popup at the pointer.
  auto& window = editor.Get<ModifiersWindow>(Window::kModifiers);
  QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(120, 80));
  QTRY_VERIFY(window.openedMenu() != nullptr && window.openedMenu()->isVisible());
  EXPECT_EQ(window.openedAt(), view.mapToGlobal(QPoint(120, 80)));
  window.openedMenu()->hide();
}

}  // namespace
}  // namespace quob
