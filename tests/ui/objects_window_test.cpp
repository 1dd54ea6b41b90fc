#include "ui/objects_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <cstring>

#include "app/command_ids.h"
#include "scene/scene_access.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"
#include "ui/window_controls.h"

namespace quob {
namespace {

using test::Control;
using test::TypeInto;

class ObjectsWindowTest : public ::testing::Test {
 protected:
  ObjectsWindowTest() {
    editor.Create({Window::kMaterialEditor, Window::kObjects, Window::kModifiers});
  }
  ProjectState& state() { return editor.state(); }
  QWidget* window() { return editor.windows.widget(Window::kObjects); }
  ObjectsWindow& objects() { return editor.Get<ObjectsWindow>(Window::kObjects); }
  SceneObject& Object(int k = -1) {
    Scene& s = CurrentScene(state());
    return s.objects[size_t(k < 0 ? s.currentObject : k)];
  }
  NumberField* Field(const QString& name) { return Control<NumberField>(window(), name); }
  QSlider* Slider(const QString& name) { return Control<QSlider>(window(), name); }
  void Press(const QString& name) { Control<QAbstractButton>(window(), name)->click(); }
  void Refresh() { editor.windows.Refresh(Window::kObjects); }
  // Three objects: spheres 0 and 1 and a torus 2.
  void MakeThreeObjects() {
    Scene& s = CurrentScene(state());
    s.objectCount = 3;
    for (int k = 0; k < 3; ++k) s.objects[size_t(k)] = s.objects[0];
    s.objects[2].type = kObjTorus;
    s.currentObject = 0;
    Refresh();
  }

  test::EditorFixture editor{{Window::kMain}};
};

// The size field and the two sliders show and edit the size of the chosen axis.
TEST_F(ObjectsWindowTest, TheSizeControlsFollowTheChosenAxis) {
  Object().sizeX = 10;
  Object().sizeY = 20;
  Object().sizeZ = 31;
  Refresh();
  Press("y");
  EXPECT_EQ(Control<QAbstractButton>(window(), "y")->text(), "[y]");
  EXPECT_EQ(Control<QAbstractButton>(window(), "x")->text(), "x");
  EXPECT_EQ(Field("size")->text(), "20");

  TypeInto(Field("size"), "300");
  EXPECT_EQ(Object().sizeY, 300);
  EXPECT_EQ(Object().sizeX, 10);
  EXPECT_EQ(Object().sizeZ, 31);
  Refresh();
  EXPECT_EQ(Slider("rough")->value(), 1);
  EXPECT_EQ(Slider("exact")->value(), 44);

  Slider("rough")->setValue(2);
  Slider("exact")->setValue(10);
  EXPECT_EQ(Object().sizeY, 522);
  EXPECT_EQ(Field("size")->text(), "522");

  // "all" shows the average and changes nothing until a control is used.
  Object().sizeY = 20;
  Press("all");
  EXPECT_EQ(Field("size")->text(), "20");
  EXPECT_EQ(Slider("exact")->value(), 20);
  EXPECT_EQ(Object().sizeX, 10);
  EXPECT_EQ(Object().sizeZ, 31);
  Slider("exact")->setValue(21);
  EXPECT_EQ(Object().sizeX, 21);
  EXPECT_EQ(Object().sizeY, 21);
  EXPECT_EQ(Object().sizeZ, 21);

  // A negative size (the timeline may set one) is shown as it is; the sliders stand at 0.
  Press("x");
  Object().sizeX = -64;
  Refresh();
  EXPECT_EQ(Field("size")->text(), "-64");
  EXPECT_EQ(Slider("rough")->value(), 0);
  EXPECT_EQ(Slider("exact")->value(), 0);
}

// The wheel over the window steps the focused field within its range; the grid and mosaic fields
// take their partner along while the left button is held.
TEST_F(ObjectsWindowTest, TheWheelStepsTheFocusedFieldWithinItsRange) {
  Object().posX = 5;
  Object().gridColumns = 250;
  Object().gridRows = 8;
  Refresh();
  test::FocusField(window(), Field("x"));
  // Over another control of the window: still the focused field.
  test::TurnWheel(Slider("rough"), 120, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Object().posX, 1005);

  test::FocusField(window(), Field("grid"));
  test::TurnWheel(Field("grid"), 120, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Object().gridColumns, 255);
  EXPECT_EQ(Object().gridRows, 8);
  test::TurnWheel(Field("grid"), -240, Qt::ShiftModifier, Qt::LeftButton);
  EXPECT_EQ(Object().gridColumns, 55);
  EXPECT_EQ(Object().gridRows, 55);

  test::FocusField(window(), Field("size"));
  test::TurnWheel(Field("size"), 120, Qt::NoModifier);
  EXPECT_EQ(Object().sizeX, 65);
  EXPECT_EQ(Slider("exact")->value(), 65);
}

// Typed values are stored cut to the field; a grid count of 0 is refused (the mesh builder
// divides by it) and the field shows the kept count again once it is left.
TEST_F(ObjectsWindowTest, TypedPlacementValuesAndTheRefusedGridCount) {
  TypeInto(Field("Mosaic U"), "300");
  EXPECT_EQ(Object().repeatU, 44);
  TypeInto(Field("z"), "-40000");
  EXPECT_EQ(Object().posZ, 25536);
  TypeInto(Field("y"), "abc");
  EXPECT_EQ(Object().posY, 0);

  Object().gridRows = 12;
  Refresh();
  TypeInto(Field("rows"), "0");
  EXPECT_EQ(Object().gridRows, 12);
  Field("rows")->TypeValue(256);  // also 0 in a byte
  EXPECT_EQ(Object().gridRows, 12);
  Q_EMIT Field("rows")->editingFinished();
  EXPECT_EQ(Field("rows")->text(), "12");
  TypeInto(Field("rows"), "7");
  EXPECT_EQ(Object().gridRows, 7);
}

TEST_F(ObjectsWindowTest, CloneCountAndCoefficients) {
  Scene& s = CurrentScene(state());
  CloneSettings& c = s.clones[0];
  c.count = 254;
  Refresh();
  Press("+");
  EXPECT_EQ(c.count, 254);
  Press("–");
  EXPECT_EQ(c.count, 253);
  EXPECT_EQ(Field("count")->text(), "253");

  TypeInto(Field("coeffs"), "300");
  EXPECT_EQ(c.coeff1, 300);
  TypeInto(Field("coeffs"), "20000");  // outside -19999 ... 19999: kept
  EXPECT_EQ(c.coeff1, 2000);
  TypeInto(Field("coeffs 2"), "-19999");
  EXPECT_EQ(c.coeff2, -19999);

  // The count only while the current index plus the count stays below 254.
  s.objectCount = 3;
  s.currentObject = 2;
  s.clones[2] = CloneSettings{};
  Refresh();
  TypeInto(Field("count"), "252");
  EXPECT_EQ(s.clones[2].count, 25);
  TypeInto(Field("count"), "251");
  EXPECT_EQ(s.clones[2].count, 251);

  test::FocusField(window(), Field("coeffs"));
  TypeInto(Field("coeffs"), "31990");
  test::TurnWheel(Field("coeffs"), 120, Qt::ControlModifier);
  EXPECT_EQ(Field("coeffs")->text(), "32000");  // the field's range; the value typed is refused
  EXPECT_EQ(s.clones[2].coeff1, 3199);
}

// The objects list names the objects from the last to the first, with their texture and material
// names and a mark on generated clone copies; a click selects.
TEST_F(ObjectsWindowTest, TheObjectsListShowsTheLastObjectFirstAndSelects) {
  MakeThreeObjects();
  std::strcpy(state().textures.slots[3].name.data(), "bricks");
  std::strcpy(state().materials.records[1].name.data(), "rock");
  Object(2).texture = 3;
  Object(1).material = 1;
  Scene& s = CurrentScene(state());
  s.clones[0].count = 1;  // object 1 is a copy of object 0
  s.clones[0].type = 3;
  Refresh();
  auto* list = Control<QListWidget>(window(), "objects list/log:");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "2:torus  tex bricks");
  EXPECT_EQ(list->item(1)->text(), "1:sphere  mat rock  (clone copy of 0)");
  EXPECT_EQ(list->item(2)->text(), "0:sphere");
  EXPECT_EQ(list->currentRow(), 2);
  // Choosing a texture or a material for the current object shows in its entry at once.
  Q_EMIT Control<QComboBox>(window(), "texure")->activated(3);
  Q_EMIT Control<QComboBox>(window(), "material")->activated(1);
  EXPECT_EQ(list->item(2)->text(), "0:sphere  tex bricks  mat rock");

  s.stacks[2].count = 3;
  list->setCurrentRow(0);
  EXPECT_EQ(s.currentObject, 2);
  EXPECT_EQ(state().scenes.currentModifier, 2);
  EXPECT_EQ(Control<QLineEdit>(window(), "№")->text(), "2");
}

// Opening the texture list shows a name changed elsewhere since the last refresh; choosing an
// entry stores it.
TEST_F(ObjectsWindowTest, TheTextureListShowsNewNamesWhenItOpens) {
  auto* textures = Control<QComboBox>(window(), "texure");
  EXPECT_EQ(textures->itemText(5), "5:  ");
  std::strcpy(state().textures.slots[5].name.data(), "clouds");
  std::strcpy(state().textures.slots[123].name.data(), "x");
  textures->showPopup();
  EXPECT_EQ(textures->itemText(5), "5:  clouds");
  EXPECT_EQ(textures->itemText(123), "123:x");
  textures->hidePopup();
  EXPECT_EQ(textures->currentIndex(), 0);
  Q_EMIT textures->activated(5);
  EXPECT_EQ(Object().texture, 5);
  // A material of 255 has no entry: nothing is selected.
  Object().material = 255;
  Refresh();
  EXPECT_EQ(Control<QComboBox>(window(), "material")->currentIndex(), -1);
}

TEST_F(ObjectsWindowTest, NormalButtonTypeAndTheCommandsOtherWindowsSend) {
  EXPECT_EQ(Control<QPushButton>(window(), "normal")->text(), "nrml: -1");
  Object().normalMode = 5;
  editor.windows.Command(Window::kObjects, kObjectsNormalMode);  // the 3D view's X
  EXPECT_EQ(Object().normalMode, 0);
  Press("normal");
  EXPECT_EQ(Object().normalMode, 1);
  EXPECT_EQ(Control<QPushButton>(window(), "normal")->text(), "nrml: 0");

  auto* type = Control<QComboBox>(window(), "object type");
  Q_EMIT type->activated(kObjSpline);
  EXPECT_EQ(Object().type, kObjSpline);
  EXPECT_EQ(CurrentScene(state()).objectCount, 1);
}

// The groups box and the main menu's "Set control object" and "Reset control object".
TEST_F(ObjectsWindowTest, ControlObjectButtonsAndTheMainMenuEntries) {
  MakeThreeObjects();
  Object(0).posX = 100;
  Scene& s = CurrentScene(state());
  s.currentObject = 1;
  Object().posX = 30;
  Refresh();
  EXPECT_FALSE(Control<QPushButton>(window(), "Reset ctrl obj")->isVisibleTo(window()));
  // The main menu's entries are enabled now that the window binds the buttons' commands.
  editor.main().UpdateEntries();
  EXPECT_TRUE(editor.main().Action(kCmdSetControlObject)->isEnabled());
  EXPECT_TRUE(editor.main().Action(kCmdResetControlObject)->isEnabled());
  editor.main().Command(kCmdSetControlObject);
  EXPECT_EQ(state().view.controlPickPending, 1);
  EXPECT_EQ(state().view.cursorState, 2);

  Object().ctrlObject = 0;
  Press("glCS");
  EXPECT_EQ(Object().posX, -70);
  EXPECT_EQ(Object().ctrlMode, 2);
  EXPECT_EQ(Control<QPushButton>(window(), "glCS")->text(), "*glCS");
  EXPECT_EQ(Control<QPushButton>(window(), "locCS")->text(), "locCS");
  EXPECT_TRUE(Control<QPushButton>(window(), "Reset ctrl obj")->isVisibleTo(window()));
  Press("locCS");
  EXPECT_EQ(Object().posX, 30);
  EXPECT_EQ(Control<QPushButton>(window(), "locCS")->text(), "*locCS");
  editor.main().Command(kCmdResetControlObject);
  EXPECT_EQ(Object().ctrlMode, 0);
  EXPECT_EQ(Object().posX, 30);
  EXPECT_FALSE(Control<QPushButton>(window(), "Reset ctrl obj")->isVisibleTo(window()));
}

// "<" and ">" apply the texture-and-material autofocus; "|<" and ">|" do not.
TEST_F(ObjectsWindowTest, SelectionButtonsAndTheTextureAndMaterialAutofocus) {
  MakeThreeObjects();
  Object(1).material = 7;
  Object(2).material = 9;
  state().layout.textureMaterialAutofocus = 1;
  Press(">");
  EXPECT_EQ(CurrentScene(state()).currentObject, 1);
  EXPECT_EQ(state().materials.current, 7);
  QWidget* materials = editor.windows.widget(Window::kMaterialEditor);
  EXPECT_EQ(Control<QLineEdit>(materials, "№")->text(), "7");
  Press(">|");
  EXPECT_EQ(CurrentScene(state()).currentObject, 2);
  EXPECT_EQ(state().materials.current, 7);
  Press("|<");
  Press("<");
  EXPECT_EQ(CurrentScene(state()).currentObject, 0);
  EXPECT_EQ(Control<QLineEdit>(window(), "№")->text(), "0");
}

}  // namespace
}  // namespace quob
