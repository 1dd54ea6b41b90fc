/*
 * Drives the material editor window through its widgets and commands, then checks the project
 * state, the window and, for names, the objects window. The tests either write a Material directly
 * and refresh so that the widgets follow, or work a widget and read the Material back. GoogleTest
 * builds the fixture anew for each test, so no edits carry over.
 */
#include "ui/material_editor_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <cstring>

#include "app/command_ids.h"
#include "material/material_store.h"
#include "ui/colour_swatch.h"
#include "ui/editor_fixture.h"
#include "ui/window_controls.h"

namespace quob {
namespace {

using test::Control;
using test::TypeInto;

class MaterialEditorTest : public ::testing::Test {
 protected:
  // The main window already exists here, since the editor member is initialised before this body
  // runs. The name test needs the objects window for its material list.
  MaterialEditorTest() { editor.Create({Window::kMaterialEditor, Window::kObjects}); }
  ProjectState& state() { return editor.state(); }
  QWidget* window() { return editor.windows.widget(Window::kMaterialEditor); }
  Material& Current() { return CurrentMaterial(state()); }
  QSlider* Slider(const QString& name) { return Control<QSlider>(window(), name); }
  ColourSwatch* Swatch(const QString& name) { return Control<ColourSwatch>(window(), name); }
  void Refresh() { editor.windows.Refresh(Window::kMaterialEditor); }
  // ASSERT_TRUE leaves only this helper when it fails; the calling test runs on.
  void Send(int32_t id) { ASSERT_TRUE(editor.windows.Command(Window::kMaterialEditor, id)); }

  test::EditorFixture editor{{Window::kMain}};
};

// Sliders count in steps of 1/64 and swatches in steps of 1/256 held to 0 ... 255: a component of
// 0.5 gives 32 and 128, while 1.0 gives 64 and 256, cut to 255.
TEST_F(MaterialEditorTest, ColourSlidersAndSwatchesShowTheComponentsScaled) {
  Current().diffuse.r = 1.0f;
  Current().ambient.g = 0.5f;
  Refresh();
  EXPECT_EQ(Slider("diffuse red")->value(), 64);
  EXPECT_EQ(Swatch("diffuse")->colour(), QColor(255, 0, 0));
  EXPECT_EQ(Slider("ambient green")->value(), 32);
  EXPECT_EQ(Swatch("ambient")->colour(), QColor(0, 128, 0));
  Slider("diffuse red")->setValue(255);
  EXPECT_EQ(Current().diffuse.r, 255.0f / 64);
  EXPECT_EQ(Current().ambient.g, 0.5f);  // every slider stored, unchanged
  EXPECT_EQ(Swatch("diffuse")->colour(), QColor(255, 0, 0));
  // A negative component (from the timeline) shows as 0 in the swatch.
  Current().specular.b = -1.0f;
  Refresh();
  EXPECT_EQ(Swatch("specular")->colour(), QColor(0, 0, 0));
  EXPECT_EQ(MaterialEditorWindow::SwatchColour(0.5f, 1.0f / 256, 0.9999f), QColor(128, 1, 255));
}

TEST_F(MaterialEditorTest, ThePowerSliderRunsAgainstThePowerAndTheDepthWithIt) {
  Refresh();
  EXPECT_EQ(Slider("specular power")->value(), 0);  // power 255
  // The slider stands at 0 and QSlider reports a change only when the value differs, so the move
  // to 255 has to come before the move back to 0.
  Slider("specular power")->setValue(255);
  EXPECT_EQ(Current().power, 0.0f);
  Slider("specular power")->setValue(0);
  EXPECT_EQ(Current().power, 255.0f);
  Slider("depth")->setValue(40);
  EXPECT_EQ(Current().depth, 40);
  Current().power = 40.5f;
  Refresh();
  // 255 - 40.5 = 214.5, and the fraction is dropped after the subtraction; cutting the power first
  // would give 215.
  EXPECT_EQ(Slider("specular power")->value(), 214);
}

// The colour dialog is asked through the dialogs; its choice / 256 goes to that colour only.
TEST_F(MaterialEditorTest, TheColourDialogSetsTheSwatchsColourOnly) {
  Current().diffuse = {0.25f, 0.25f, 0.25f, 0};
  Current().ambient = {0.5f, 0, 1.0f, 0};
  Refresh();
  ScriptedDialogs& dialogs = editor.fixture.dialogs();
  // One reply serves the ambient click; the diffuse command further down finds none left, which
  // counts as a cancelled dialog.
  dialogs.colorReplies = {Rgb{255, 0, 0}};
  Swatch("ambient")->click();
  ASSERT_EQ(dialogs.colorsAsked.size(), 1u);
  EXPECT_EQ(dialogs.colorsAsked[0], (Rgb{128, 0, 255}));  // the swatch's colour
  EXPECT_EQ(Current().ambient.r, 255.0f / 256);
  EXPECT_EQ(Current().ambient.g, 0.0f);
  EXPECT_EQ(Current().ambient.b, 0.0f);
  EXPECT_EQ(Current().diffuse.r, 0.25f);
  EXPECT_EQ(Current().specular.r, 0.0f);
  EXPECT_EQ(Swatch("ambient")->colour(), QColor(255, 0, 0));
  // The dialog's steps are finer than the slider's: 255 / 256 * 64 = 63.75, shown as 63.
  EXPECT_EQ(Slider("ambient red")->value(), 63);

  // Cancelled: nothing changes.
  Send(kMaterialDiffuseSwatch);
  EXPECT_EQ(Current().diffuse.r, 0.25f);
}

TEST_F(MaterialEditorTest, ChoosingAMaterialGivesItAMapAndTheButtonsStopAtTheEnds) {
  state().materials.records[7].map = 0;
  auto* list = Control<QComboBox>(window(), "material");
  ASSERT_EQ(list->count(), 256);
  // QComboBox emits activated for a user's choice but not for setCurrentIndex(), so the test emits
  // it itself.
  Q_EMIT list->activated(7);
  EXPECT_EQ(state().materials.current, 7);
  EXPECT_EQ(state().materials.records[7].map, 1);
  EXPECT_EQ(Control<QLineEdit>(window(), "№")->text(), "7");
  state().materials.records[7].map = 5;
  // Choosing again keeps a map of 5, whereas the 0 above and the -3 below are replaced by 1.
  Q_EMIT list->activated(7);
  EXPECT_EQ(state().materials.records[7].map, 5);
  EXPECT_EQ(Control<QComboBox>(window(), "map")->currentIndex(), 5);

  state().materials.records[8].map = -3;
  Send(kMaterialNext);
  EXPECT_EQ(state().materials.current, 8);
  EXPECT_EQ(state().materials.records[8].map, 1);
  EXPECT_EQ(list->currentIndex(), 8);

  state().materials.current = 0;
  // Choosing record 0 again would turn this 0 into 1, so it shows whether a step past the end
  // counts as a choice.
  state().materials.records[0].map = 0;
  Send(kMaterialPrevious);
  EXPECT_EQ(state().materials.current, 0);
  EXPECT_EQ(state().materials.records[0].map, 0);  // nothing but the refresh
  state().materials.current = 255;
  Send(kMaterialNext);
  EXPECT_EQ(state().materials.current, 255);
}

TEST_F(MaterialEditorTest, TypingANameShowsInTheObjectsWindowAtOnce) {
  auto* name = Control<QLineEdit>(window(), "name");
  QWidget* objects = editor.windows.widget(Window::kObjects);
  auto* materials = Control<QComboBox>(objects, "material");
  // No refresh follows: the edit itself has to reach the list in the other window.
  TypeInto(name, "gold");
  EXPECT_STREQ(Current().name.data(), "gold");
  EXPECT_EQ(materials->itemText(0), "0:  gold");
  EXPECT_EQ(materials->currentIndex(), 0);
  // The material line ends a name at ";": the field takes none.
  TypeInto(name, "a;b");
  EXPECT_STREQ(Current().name.data(), "ab");
  EXPECT_EQ(name->maxLength(), 98);

  // Material 255 has no name: an empty field that takes nothing.
  std::strcpy(state().materials.records[255].name.data(), "");
  Q_EMIT Control<QComboBox>(window(), "material")->activated(255);
  EXPECT_EQ(name->text(), "");
  EXPECT_TRUE(name->isReadOnly());
  TypeInto(name, "x");
  EXPECT_STREQ(state().materials.records[255].name.data(), "");
}

TEST_F(MaterialEditorTest, StagesMapAndResetAll) {
  std::strcpy(state().textures.slots[9].name.data(), "noise");
  Refresh();
  auto* mode1 = Control<QComboBox>(window(), "1");
  auto* mode2 = Control<QComboBox>(window(), "2");
  ASSERT_EQ(mode1->count(), 12);
  ASSERT_EQ(mode2->count(), 10);
  EXPECT_EQ(mode1->itemText(11), "displace2");
  Q_EMIT mode1->activated(7);
  EXPECT_EQ(Current().stage1Mode, 7);
  auto* texture2 = Control<QComboBox>(window(), "2 texture");
  EXPECT_EQ(texture2->itemText(9), "9:  noise");
  Q_EMIT texture2->activated(9);
  EXPECT_EQ(Current().stage2Texture, 9);
  Q_EMIT Control<QComboBox>(window(), "map")->activated(9);
  EXPECT_EQ(Current().map, 9);

  // Non-zero values go in first, so that the zeros afterwards come from the button. The stage 1
  // mode and the name stay as they were.
  Current().diffuse = {1, 1, 1, 0};
  Current().depth = 30;
  std::strcpy(Current().name.data(), "keep");
  Control<QPushButton>(window(), "reset all params")->click();
  EXPECT_EQ(Current().map, 0);
  EXPECT_EQ(Current().depth, 0);
  EXPECT_EQ(Current().power, 0.0f);
  EXPECT_EQ(Current().diffuse.g, 0.0f);
  EXPECT_EQ(Current().stage1Mode, 7);
  EXPECT_STREQ(Current().name.data(), "keep");
  // The reset leaves a power of 0, not the 255 a material starts with here, so the reversed slider
  // goes to 255 - 0 = 255.
  EXPECT_EQ(Slider("specular power")->value(), 255);
  EXPECT_EQ(Swatch("diffuse")->colour(), QColor(0, 0, 0));
}

}  // namespace
}  // namespace quob
