// The objects and modifiers windows edit the stores the 3D view draws from: the next frame shows
// each edit.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPushButton>

#include "scene/modifier_table.h"
#include "scene/scene_access.h"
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

}  // namespace
}  // namespace quob
