#include "ui/modifiers_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/command_ids.h"
#include "render/view_editing.h"
#include "scene/modifier_table.h"
#include "scene/scene_access.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"
#include "ui/window_controls.h"

namespace quob {
namespace {

using test::Control;
using test::TypeInto;

class ModifiersWindowTest : public ::testing::Test {
 protected:
  ModifiersWindowTest() { editor.Create({Window::kObjects, Window::kModifiers}); }
  ~ModifiersWindowTest() override {
    auto* w = qobject_cast<ModifiersWindow*>(window());
    if (QMenu* menu = w ? w->openedMenu() : nullptr) menu->hide();
  }
  ProjectState& state() { return editor.state(); }
  QWidget* window() { return editor.windows.widget(Window::kModifiers); }
  ModifiersWindow& modifiers() { return editor.Get<ModifiersWindow>(Window::kModifiers); }
  ModifierStack& Stack() { return CurrentStack(state()); }
  Modifier& Entry(int k) { return Stack().entries[size_t(k)]; }
  NumberField* Param(int p) {
    return window()->findChild<NumberField*>(QString("P") + QString::number(p));
  }
  QLineEdit* Shown(const QString& name) { return Control<QLineEdit>(window(), name); }
  void Send(int32_t id) { ASSERT_TRUE(editor.windows.Command(Window::kModifiers, id)); }
  // Entries 0 ... count - 1 of types move, twist x, gl.zoom y, ...; entry k has P0 = k.
  void MakeEntries(int count) {
    const uint8_t types[] = {kModMove, kModTwistX, kModGlZoomY, kModTWaves};
    Stack().count = uint8_t(count);
    for (int k = 0; k < count; ++k) {
      Entry(k) = Modifier{};
      Entry(k).type = types[k % 4];
      Entry(k).p[0] = int16_t(k);
    }
    // As after selecting the object: its last entry is current.
    state().scenes.currentModifier = count - 1;
    editor.windows.Refresh(Window::kModifiers);
  }

  test::EditorFixture editor{{Window::kMain}};
};

TEST_F(ModifiersWindowTest, TheLogListsTheLastEntryFirstWithTheCurrentOneSelected) {
  MakeEntries(3);
  state().scenes.currentModifier = 1;
  editor.windows.Refresh(Window::kModifiers);
  auto* log = Control<QListWidget>(window(), "Log:");
  ASSERT_EQ(log->count(), 3);
  EXPECT_EQ(log->item(0)->text(), "2   gl.zoom y");
  EXPECT_EQ(log->item(1)->text(), "1   twist x");
  EXPECT_EQ(log->item(2)->text(), "0   move");
  EXPECT_EQ(log->currentRow(), 1);
  EXPECT_EQ(Shown("№")->text(), "1");
  EXPECT_EQ(Shown("count")->text(), "3");
  EXPECT_EQ(Control<QComboBox>(window(), "type")->currentIndex(), kModTwistX);
  // The parameter labels are the type's, and name their fields.
  EXPECT_EQ(Param(4)->accessibleName(), "force");
  EXPECT_EQ(Param(3)->accessibleName(), "rad");

  log->setCurrentRow(0);  // a click on the top entry
  EXPECT_EQ(state().scenes.currentModifier, 2);
  EXPECT_EQ(Param(4)->accessibleName(), "force");
  EXPECT_EQ(Param(3)->accessibleName(), "n/u");
}

TEST_F(ModifiersWindowTest, TypeListNamesTheGroupsAndSetsTheType) {
  auto* types = Control<QComboBox>(window(), "type");
  ASSERT_EQ(types->count(), kModifierTypeCount);
  EXPECT_EQ(types->itemText(0), QString::fromUtf8("•breath/exhalation"));
  EXPECT_EQ(types->itemText(1), "  limiter");
  EXPECT_EQ(types->itemText(39), QString::fromUtf8("•selection +"));
  EXPECT_EQ(types->itemText(46), QString::fromUtf8("•tx.rotate"));
  EXPECT_EQ(types->itemText(57), "  empty");
  EXPECT_EQ(types->itemText(58), QString::fromUtf8("•anima-speed"));
  EXPECT_EQ(types->itemText(63), "  time scaller");

  MakeEntries(2);
  Q_EMIT types->activated(kModBendZ);
  EXPECT_EQ(Entry(1).type, kModBendZ);
  EXPECT_EQ(Entry(0).type, kModMove);
  // The 3D view's Tab and Ctrl+Tab (through the engine, which refreshes the window), and its E
  // and R (this window's commands).
  StepCurrentEntryType(state(), 1);
  EXPECT_EQ(types->currentIndex(), kModBendZ + 1);
  StepCurrentEntryType(state(), -1);
  StepCurrentEntryType(state(), -1);
  EXPECT_EQ(Entry(1).type, kModBendZ - 1);
  EXPECT_EQ(types->currentIndex(), kModBendZ - 1);
  Send(kModifiersPreviousEntry);
  EXPECT_EQ(state().scenes.currentModifier, 0);
  Send(kModifiersNextEntry);
  Send(kModifiersNextEntry);
  EXPECT_EQ(state().scenes.currentModifier, 1);
}

// Typed parameters are stored only within their ranges, and not at all without an entry; the
// plus and minus buttons stop at their ends.
TEST_F(ModifiersWindowTest, TypedParametersKeepToTheirRanges) {
  Stack().count = 0;
  editor.windows.Refresh(Window::kModifiers);
  const Modifier before = Entry(0);
  TypeInto(Param(4), "12");
  TypeInto(Param(0), "7");
  EXPECT_EQ(Entry(0), before);

  MakeEntries(1);
  Entry(0).p[4] = 5;
  editor.windows.Refresh(Window::kModifiers);
  TypeInto(Param(4), "200");  // 2 and 20 are taken on the way, 200 is not
  EXPECT_EQ(Entry(0).p[4], 20);
  TypeInto(Param(4), "-128");
  EXPECT_EQ(Entry(0).p[4], -128);
  Control<QPushButton>(window(), "-")->click();  // P4's
  EXPECT_EQ(Entry(0).p[4], -128);
  Send(kModifiersP4Plus);
  EXPECT_EQ(Entry(0).p[4], -127);
  TypeInto(Param(0), "12700");
  EXPECT_EQ(Entry(0).p[0], 1270);
  TypeInto(Param(3), "-32766");
  EXPECT_EQ(Entry(0).p[3], -32766);
  Send(kModifiersP3Minus);
  EXPECT_EQ(Entry(0).p[3], -32767);
  Send(kModifiersP3Minus);
  EXPECT_EQ(Entry(0).p[3], -32767);
  Entry(0).p[3] = 32767;
  Send(kModifiersP3Plus);
  EXPECT_EQ(Entry(0).p[3], 32767);
  // Once the field is left it shows what is stored.
  TypeInto(Param(4), "300");
  Q_EMIT Param(4)->editingFinished();
  EXPECT_EQ(Param(4)->text(), "30");
}

TEST_F(ModifiersWindowTest, TheWheelOverP3StopsAt32000AndStoresIt) {
  MakeEntries(1);
  Entry(0).p[3] = 31500;
  editor.windows.Refresh(Window::kModifiers);
  test::FocusField(window(), Param(3));
  test::TurnWheel(Param(3), 120, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Param(3)->text(), "32000");
  EXPECT_EQ(Entry(0).p[3], 32000);
  test::FocusField(window(), Param(4));
  test::TurnWheel(Param(4), 360, Qt::ShiftModifier);
  EXPECT_EQ(Entry(0).p[4], 127);
}

TEST_F(ModifiersWindowTest, DeletingTheOnlyEntryLeavesTheIndexAndCountBlank) {
  MakeEntries(1);
  state().scenes.currentModifier = 0;
  Control<QPushButton>(window(), "Delete")->click();
  EXPECT_EQ(Stack().count, 0);
  EXPECT_EQ(state().scenes.currentModifier, -1);
  EXPECT_EQ(Shown("№")->text(), "");
  EXPECT_EQ(Shown("count")->text(), "");
  EXPECT_EQ(Control<QListWidget>(window(), "Log:")->count(), 0);
  EXPECT_EQ(Param(4)->accessibleName(), "p1");
  Control<QPushButton>(window(), "Create")->click();
  EXPECT_EQ(Stack().count, 1);
  EXPECT_EQ(Shown("№")->text(), "0");
  EXPECT_EQ(Param(3)->text(), "100");
}

// "A" opens the anima sub-menu beside its button; a right click opens it there again; a
// modifier command of the menu gives the current entry its type; "..." opens the whole menu.
TEST_F(ModifiersWindowTest, TheGroupButtonsOpenTheirSubMenuAndARightClickReopensIt) {
  window()->show();
  MakeEntries(2);
  auto* anima = Control<QPushButton>(window(), "A");
  QContextMenuEvent nothingChosen(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  window()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(window(), &nothingChosen);
  EXPECT_EQ(modifiers().openedMenu(), nullptr);

  anima->click();
  EXPECT_EQ(anima->text(), QString::fromUtf8("•A•"));
  EXPECT_EQ(modifiers().chosenGroup(), 4);
  QMenu* sub = modifiers().openedMenu();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->title(), "anima");
  const QPoint corner = anima->mapToGlobal(QPoint(0, 0)) + QPoint(22, -2);
  EXPECT_EQ(modifiers().openedAt(), corner);
  sub->hide();

  Control<QPushButton>(window(), "F")->click();
  Control<QPushButton>(window(), "A")->click();
  EXPECT_EQ(Control<QPushButton>(window(), "F")->text(), "F");
  sub->hide();
  QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5),
                          window()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(window(), &right);
  EXPECT_EQ(modifiers().openedMenu(), sub);
  EXPECT_EQ(modifiers().openedAt(), corner);

  // Its items: "..." and the five anima types.
  const QList<QAction*> items = sub->actions();
  ASSERT_EQ(items.size(), 6);
  EXPECT_EQ(items[0]->text(), "...");
  EXPECT_EQ(items[3]->text(), "anima-SINxyzP1P2");
  items[3]->trigger();
  EXPECT_EQ(Entry(1).type, kModAnimaSin);
  EXPECT_EQ(Control<QComboBox>(window(), "type")->currentIndex(), kModAnimaSin);
  items[0]->trigger();
  EXPECT_EQ(modifiers().chosenGroup(), 0);
  EXPECT_EQ(anima->text(), "A");
  ASSERT_NE(modifiers().openedMenu(), nullptr);
  EXPECT_EQ(modifiers().openedMenu()->title(), "modifers");
}

// The 3D view opens the popup through the registry: the whole menu, or the remembered group's
// sub-menu, at the pointer or (from the menu key) by this window's corner.
TEST_F(ModifiersWindowTest, TheThreeDViewOpensThePopupThroughTheRegistry) {
  window()->move(200, 150);
  window()->show();
  ASSERT_TRUE(editor.windows.OpenModifierPopup(QPoint(300, 400), false));
  EXPECT_EQ(modifiers().openedMenu()->title(), "modifers");
  EXPECT_EQ(modifiers().openedAt(), QPoint(300, 400));
  const QList<QAction*> groups = modifiers().openedMenu()->actions();
  ASSERT_EQ(groups.size(), 4);
  EXPECT_EQ(groups[1]->text(), "selection");
  EXPECT_EQ(groups[1]->menu()->actions().size(), 1 + 7);
  EXPECT_EQ(groups[0]->menu()->actions().size(), 1 + 40);  // 0 ... 38 and "empty"
  modifiers().openedMenu()->hide();

  Control<QPushButton>(window(), "T")->click();
  modifiers().openedMenu()->hide();
  ASSERT_TRUE(editor.windows.OpenModifierPopup(QPoint(300, 400), true));
  EXPECT_EQ(modifiers().openedMenu()->title(), "texture");
  EXPECT_EQ(modifiers().openedAt(), window()->frameGeometry().topLeft() + QPoint(5, 5));

  // Its commands reach the window from the 3D view as well.
  MakeEntries(1);
  Send(32944);  // "t.wawes/v"
  EXPECT_EQ(Entry(0).type, kModTWavesV);

  editor.windows.Remove(Window::kModifiers);
  EXPECT_FALSE(editor.windows.OpenModifierPopup(QPoint(0, 0), false));
}

}  // namespace
}  // namespace quob
