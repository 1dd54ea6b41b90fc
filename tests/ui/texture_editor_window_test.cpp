/*
 * Drives the texture editor and the texture view beside it as a user would, and checks widgets,
 * texture store and program text after each action. Picking a command or moving a slider queues a
 * preview that runs when events are processed, so the helpers let the event loop turn before
 * results are read. OK makes the picked command a step of the slot's program, which the history
 * lists newest first. Undo, change mode, loading and the view's own keys and clicks all have to
 * leave the store and both windows in agreement.
 */
#include "ui/texture_editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstring>

#include "app/command_ids.h"
#include "platform/png_image.h"
#include "scene/scene_access.h"
#include "support/test_support.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/stages.h"
#include "texture/texture_text.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"
#include "ui/slot_list.h"
#include "ui/texture_view_window.h"

namespace quob {
namespace {

class TextureEditorWindowTest : public ::testing::Test {
 protected:
  // Both windows are shown because ShownRows and the button checks use isVisible(), which is false
  // for every widget of a hidden window.
  TextureEditorWindowTest() {
    editor.windows.Refresh(Window::kTextureEditor);
    // A fixed size puts the centre of the view at 128, 128, which the Circle clicks rely on.
    view.resize(256, 256);
    window.show();
    view.show();
  }
  ProjectState& state() { return editor.state(); }
  TextureStore& tex() { return editor.state().textures; }

  // Selects a row of the command list as a click does, and lets the preview run.
  void Pick(int row) {
    // Picking the row that is already current sends no change signal, so a test that wants a
    // command picked afresh goes to another row first.
    window.commandList()->setCurrentRow(row);
    Settle();
  }
  // Runs what is queued, above all a waiting preview. Without it a test would read the picture and
  // counters from before the pick.
  void Settle() { QCoreApplication::processEvents(); }
  void Press(int32_t id) {
    // click() does nothing on a disabled button, so a press also depends on the button being
    // enabled at that moment.
    window.button(id)->click();
    Settle();
  }
  // The undo keys are the editor window's shortcuts: they act while it is the active window.
  void KeyToWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, key, modifiers);
    Settle();
  }
  // Top to bottom, so the newest step comes first; the number in front of each name is its step.
  QStringList History() {
    QStringList items;
    for (int i = 0; i < window.historyList()->count(); ++i) {
      items << window.historyList()->item(i)->text();
    }
    return items;
  }
  // One text for each visible parameter row, as label=slider/field. Slider and field are both in
  // it, so a row whose two controls disagree does not match.
  QStringList ShownRows() {
    QStringList rows;
    for (int k = 0; k < 7; ++k) {
      const auto& r = window.parameterRow(k);
      if (r.slider->isVisible()) {
        rows << r.label->text() + "=" + QString::number(r.slider->value()) + "/" + r.value->text();
      }
    }
    return rows;
  }
  std::vector<uint8_t> Stage(int stage) {
    const uint8_t* p = StagePointer(state(), stage);
    // A copy, because previews and replays write into the same stage memory and a test compares
    // the picture before with the one after.
    return {p, p + PictureBytes(tex().textureSize)};
  }
  void Wheel(QWidget* target, int delta) {
    // A delta of 120 is one notch of an ordinary wheel. The event goes straight to the widget,
    // wherever the pointer is.
    QWheelEvent e(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
  }
  QString StatusLine() { return editor.main().statusBar()->currentMessage(); }

  // Declared before the two references, which are taken from it when the fixture is built.
  test::EditorFixture editor{{Window::kMain, Window::kTextureView, Window::kTextureEditor}};
  TextureEditorWindow& window = editor.Get<TextureEditorWindow>(Window::kTextureEditor);
  TextureViewWindow& view = editor.Get<TextureViewWindow>(Window::kTextureView);
};

TEST_F(TextureEditorWindowTest, ControlsCarryTheirTextsAndTheListItsHeadersBulletsAndIndents) {
  // The window is reachable through the services, which is how code outside it finds the editor.
  EXPECT_EQ(state().services.textureEditor, &window);
  EXPECT_EQ(window.windowTitle(), "Texture editor");
  // Slots are numbered 0 to 254, so the last entry reads 254.
  EXPECT_EQ(window.slotList()->count(), 255);
  EXPECT_EQ(window.slotList()->itemText(254), "254");
  EXPECT_EQ(window.typeList()->itemText(1), "render-target");
  EXPECT_EQ(window.sizeList()->currentText(), "32");
  EXPECT_EQ(window.tabs()->tabText(3), "Color");
  ASSERT_EQ(window.commandList()->count(), 61);
  EXPECT_EQ(window.commandList()->item(0)->text(), "::Generators");
  EXPECT_EQ(window.commandList()->item(kRowCells)->text(), "  Cells");
  EXPECT_EQ(window.commandList()->item(kRowTwirl)->text(), QString(QChar(0x2022)) + " Twirl");
  EXPECT_EQ(window.commandList()->item(kRowCopyBlueToAlfa)->text(),
            QString(QChar(0x2022)) + " CopyBlueToAlfa");
  EXPECT_EQ(window.functionLabel()->text(), "");
  // Nothing is picked at the start, so there is no command to show parameters for.
  EXPECT_TRUE(ShownRows().isEmpty());
  for (int32_t id : {kTextureEditorOk, kTextureEditorInsert, kTextureEditorDelete,
                     kTextureEditorChange, kTextureEditorClearAll, kTextureEditorDefaults}) {
    EXPECT_TRUE(window.button(id)->isVisible()) << id;
  }
  // This button belongs to change mode, which a new window is not in.
  EXPECT_FALSE(window.button(kTextureEditorPrerender)->isVisible());
  EXPECT_EQ(window.button(kTextureEditorPrerender)->text(), "prerender");
}

// Zoomed mode collapses the window to its top rows: it takes the height, and the slot row stays
// in view.
TEST_F(TextureEditorWindowTest, TheWindowCollapsesToItsSlotRow) {
  const QSize full = window.size();
  editor.windows.Resize(Window::kTextureEditor, WindowSize{full.width(), 75});
  EXPECT_EQ(window.frameGeometry().height(), 75);
  // The list may sit inside other widgets, so its corner is mapped to the window before the two
  // rectangles are compared.
  const QRect slotRow(window.slotList()->mapTo(&window, QPoint(0, 0)), window.slotList()->size());
  EXPECT_TRUE(window.rect().contains(slotRow));
  // Growing back must bring the history list into view again, not just restore the height.
  editor.windows.Resize(Window::kTextureEditor, WindowSize{full.width(), full.height()});
  EXPECT_TRUE(window.historyList()->isVisible());
  EXPECT_TRUE(window.rect().contains(
      QRect(window.historyList()->mapTo(&window, QPoint(0, 0)), window.historyList()->size())));
}

TEST_F(TextureEditorWindowTest, PickingCellsShowsItsFourRowsWithTheirDefaultsAndTooltips) {
  Pick(kRowCells);
  EXPECT_EQ(window.functionLabel()->text(), "Cells");
  EXPECT_EQ(ShownRows(), (QStringList{"alfa=166/166", "density=233/233", "brightness=166/166",
                                      "complexity=233/233"}));
  EXPECT_EQ(window.parameterRow(1).slider->accessibleName(), "density");
  EXPECT_TRUE(window.parameterRow(1).slider->toolTip().contains("density (Cells): 0 … 255"));
  // The pick previewed Cells at CurrentStage.
  EXPECT_EQ(window.previewRuns(), 1);
  EXPECT_EQ(tex().viewStage, tex().currentStage);

  // A stage reference says which stages it can name.
  tex().currentStage = 4;
  Pick(kRowMixer);
  EXPECT_TRUE(window.parameterRow(0).slider->toolTip().contains("1 … 3"));

  // A header shows no rows and previews nothing.
  Pick(kRowFilters);
  EXPECT_TRUE(ShownRows().isEmpty());
  EXPECT_EQ(window.functionLabel()->text(), "");
  // Cells and Mixer account for both runs; the header added none.
  EXPECT_EQ(window.previewRuns(), 2);
}

TEST_F(TextureEditorWindowTest, PlusAndMinusStayWithinTheSliderRange) {
  Pick(kRowCells);
  const auto& row = window.parameterRow(0);
  row.slider->setValue(255);
  Settle();
  // At 255 there is no room left, so the click must change neither the slider nor the field.
  row.plus->click();
  EXPECT_EQ(row.slider->value(), 255);
  EXPECT_EQ(row.value->text(), "255");
  row.slider->setValue(0);
  // The same at the lower end. The "plus" that follows gives 1, which shows the stop was at 0 and
  // that no hidden count went below it.
  row.minus->click();
  EXPECT_EQ(tex().sliders[0], 0);
  EXPECT_EQ(row.value->text(), "0");
  row.plus->click();
  EXPECT_EQ(tex().sliders[0], 1);
  // Typing into the value field moves the slider, within its range.
  row.value->setFocus();
  // 300 is past the end of the range, so 255 is used, and that value is also kept as the command's
  // default.
  row.value->TypeValue(300);
  EXPECT_EQ(row.slider->value(), 255);
  EXPECT_EQ(tex().table.rows[kRowCells].defaults[0], 255);
}

TEST_F(TextureEditorWindowTest, SliderMovesBecomeDefaultsAndDefPBringsTheFactoryOnesBack) {
  Pick(kRowCells);
  window.parameterRow(2).slider->setValue(12);
  Settle();
  // Going to Blur and back fills the sliders again from the command's defaults, so the 12 must
  // have been stored there and not just left in the slider.
  Pick(kRowBlur);
  Pick(kRowCells);
  EXPECT_EQ(window.parameterRow(2).slider->value(), 12);
  Press(kTextureEditorDefaults);
  // 166 is the brightness Cells had when it was first picked.
  EXPECT_EQ(window.parameterRow(2).slider->value(), 166);
  // defP is an edit that undo takes back.
  KeyToWindow(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.parameterRow(2).slider->value(), 12);
}

// A drag sends many positions; while one preview waits to run, later positions replace it, so
// the one that runs is the newest.
TEST_F(TextureEditorWindowTest, SliderPositionsArrivingBeforeThePreviewRunsMakeOnePreview) {
  Pick(kRowTwirl);
  const int before = window.previewRuns();
  // No events are processed between the four moves, so each finds a preview still waiting and adds
  // no second one.
  for (int v : {10, 20, 30, 40}) window.parameterRow(3).slider->setValue(v);
  EXPECT_TRUE(window.previewPending());
  Settle();
  EXPECT_EQ(window.previewRuns(), before + 1);
  EXPECT_EQ(tex().sliders[3], 40);
  // The picture is Twirl's with the newest value.
  const std::vector<uint8_t> shown = Stage(tex().currentStage);
  // Makes the reference picture directly, after the window's picture was copied, since both go to
  // the current stage. An earlier slider value would give other bytes.
  PreviewCommand(state(), kRowTwirl);
  EXPECT_EQ(Stage(tex().currentStage), shown);

  // A preview that outlasts the patience shows the busy cursor while it runs.
  window.setBusyAfter(std::chrono::milliseconds(0));
  tex().textureSize = 1024;
  Pick(kRowJulia);
  EXPECT_EQ(window.busyPreviews(), 1);
  // The busy cursor must be taken back when the run ends, or it would stay over the whole
  // application.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TextureEditorWindowTest, OkAddsHistoryEntriesNewestFirst) {
  Pick(kRowCells);
  Press(kTextureEditorOk);
  Pick(kRowBlur);
  Press(kTextureEditorOk);
  EXPECT_EQ(History(), (QStringList{"2Blur", "1Cells"}));
  // An empty slot stands at stage 1 and each OK moves one on: 1 + 2 = 3. The stage after the last
  // step is where the next pick is previewed.
  EXPECT_EQ(tex().currentStage, 3);
  EXPECT_EQ(view.windowTitle(), "3 texture stage");
  // A double-click on the list commits too.
  auto* item = window.commandList()->item(kRowInvert);
  // The item is made current first, as the press of a real double click does, and the signal then
  // stands for the rest of it.
  window.commandList()->setCurrentItem(item);
  Q_EMIT window.commandList()->itemDoubleClicked(item);
  EXPECT_EQ(History().first(), "3Invert");
  // A header adds nothing.
  Pick(kRowColor);
  Press(kTextureEditorOk);
  EXPECT_EQ(History().size(), 3);
}

TEST_F(TextureEditorWindowTest, TheColorTabSelectsItsHeaderAndScrollsItIntoView) {
  window.tabs()->setCurrentIndex(3);
  Settle();
  QListWidget* list = window.commandList();
  EXPECT_EQ(list->currentRow(), kRowColor);
  EXPECT_EQ(list->currentItem()->text(), "::Color");
  // visualItemRect is measured in the viewport, so being inside its rectangle means that the whole
  // header can be seen.
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
  EXPECT_EQ(tex().pickedRow, kRowColor);
  EXPECT_TRUE(ShownRows().isEmpty());
}

TEST_F(TextureEditorWindowTest, ArrowsStopAtTheEndsAndASlotChangeShowsTheSlot) {
  std::strcpy(tex().slots[254].name.data(), "last");
  window.slotList()->setCurrentIndex(254);
  // Setting the index is not a user's choice; the activated signal is what such a choice sends, so
  // the test sends it itself.
  Q_EMIT window.slotList()->activated(254);
  EXPECT_EQ(tex().currentTexture, 254);
  Press(kTextureEditorNextSlot);
  EXPECT_EQ(tex().currentTexture, 254);
  EXPECT_EQ(window.slotNumber()->text(), "254");
  EXPECT_EQ(window.nameField()->text(), "last");
  Press(kTextureEditorPreviousSlot);
  EXPECT_EQ(tex().currentTexture, 253);
  // From slot 253 this is more than enough to reach 0, and the remaining steps must leave it there
  // instead of wrapping round.
  for (int i = 0; i < 300; ++i)
    editor.windows.Command(Window::kTextureEditor, kTextureEditorPreviousSlot);
  EXPECT_EQ(tex().currentTexture, 0);

  // Slot 0's program comes back with its history, and the list starts at its first row.
  Pick(kRowCells);
  Press(kTextureEditorOk);
  // The neighbouring slot is empty, so Cells showing up there would mean that the history was not
  // read again.
  Press(kTextureEditorNextSlot);
  EXPECT_TRUE(History().isEmpty());
  Press(kTextureEditorPreviousSlot);
  EXPECT_EQ(History(), QStringList{"1Cells"});
  EXPECT_EQ(window.commandList()->currentRow(), 0);
  EXPECT_TRUE(ShownRows().isEmpty());
}

TEST_F(TextureEditorWindowTest, ChangeAnotherCommandAndOkReplaceTheStepAndKeepTheLength) {
  for (int row : {kRowCells, kRowBlur, kRowInvert}) {
    Pick(row);
    Press(kTextureEditorOk);
  }
  // With three steps the rows hold steps 3, 2 and 1, so row 1 is step 2.
  window.historyList()->setCurrentRow(1);  // step 2
  Settle();
  EXPECT_EQ(view.windowTitle(), "2 texture stage");  // the selected step, shown once
  EXPECT_EQ(tex().viewStage, tex().currentStage);
  Press(kTextureEditorChange);
  EXPECT_TRUE(tex().changeMode);
  EXPECT_EQ(window.commandList()->currentRow(), kRowBlur);
  // These would move or remove steps while one of them is open for change, so they stay disabled
  // until OK ends the mode.
  for (int32_t id :
       {kTextureEditorInsert, kTextureEditorDelete, kTextureEditorClearAll, kTextureEditorChange}) {
    EXPECT_FALSE(window.button(id)->isEnabled()) << id;
  }
  EXPECT_TRUE(window.button(kTextureEditorPrerender)->isVisible());
  Pick(kRowMedian);
  Press(kTextureEditorOk);
  EXPECT_FALSE(tex().changeMode);
  EXPECT_EQ(History(), (QStringList{"3Invert", "2Median", "1Cells"}));
  // A step was replaced, not added, so the stage for the next command is still 4.
  EXPECT_EQ(tex().currentStage, 4);
  EXPECT_FALSE(window.button(kTextureEditorPrerender)->isVisible());
  EXPECT_TRUE(window.button(kTextureEditorInsert)->isEnabled());
  // The whole program gives the picture the replay gives.
  const std::vector<uint8_t> shown = Stage(3);
  // Stage 3 depends on the changed step 2. Replaying the program must give the same bytes, which
  // shows that OK also brought the later steps up to date.
  RegenerateTexture(state(), ReplayMode::kPlain);
  EXPECT_EQ(Stage(3), shown);
}

TEST_F(TextureEditorWindowTest, UndoAndRedoAcrossInsertDeleteAndChangeGiveBackTheProgramBytes) {
  for (int row : {kRowCells, kRowBlur}) {
    Pick(row);
    Press(kTextureEditorOk);
  }
  // The program as text after each edit; the index is the number of edits made, with 0 as the
  // starting point.
  std::vector<std::string> programs = {WriteTextureText(state())};
  // Two steps are listed newest first, so row 1 is Cells, and the insertion happens at that step.
  window.historyList()->setCurrentRow(1);
  Press(kTextureEditorInsert);
  programs.push_back(WriteTextureText(state()));
  window.historyList()->setCurrentRow(0);
  Press(kTextureEditorDelete);
  programs.push_back(WriteTextureText(state()));
  // Opening the step and picking Plasm belong to the edit that OK completes. Just one entry is
  // recorded here, and one undo has to take it all back.
  Press(kTextureEditorChange);
  Pick(kRowPlasm);
  Press(kTextureEditorOk);
  programs.push_back(WriteTextureText(state()));
  // One step inserted and one deleted leave two, and the change keeps the number.
  ASSERT_EQ(History().size(), 2);

  // Goes back one edit at a time: the first undo turns programs[3] into programs[2], the third
  // reaches programs[0].
  for (size_t i = programs.size() - 1; i > 0; --i) {
    KeyToWindow(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(WriteTextureText(state()), programs[i - 1]) << i;
  }
  EXPECT_EQ(History(), (QStringList{"2Blur", "1Cells"}));
  // Ctrl+Shift+Z and Ctrl+Y both redo, and they go through the same history.
  KeyToWindow(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(WriteTextureText(state()), programs[1]);
  KeyToWindow(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(WriteTextureText(state()), programs[2]);
  KeyToWindow(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(WriteTextureText(state()), programs[3]);
  EXPECT_EQ(History().size(), 2);
  // All three edits are back, so a further redo changes nothing and says so in the main window's
  // status bar.
  KeyToWindow(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(StatusLine(), "Nothing to redo in this texture.");
}

TEST_F(TextureEditorWindowTest, ClearAllAsksFirst) {
  Pick(kRowCells);
  Press(kTextureEditorOk);
  // The answers are used in order: the first press is refused, the second agreed to.
  editor.fixture.dialogs().confirmReplies = {false, true};
  Press(kTextureEditorClearAll);
  // One step is in the program, so the stage is still 2 after the refusal; clearing takes it back
  // to 1.
  EXPECT_EQ(tex().currentStage, 2);
  Press(kTextureEditorClearAll);
  EXPECT_EQ(tex().currentStage, 1);
  EXPECT_TRUE(History().isEmpty());
}

TEST_F(TextureEditorWindowTest, TheNameTakesNoSemicolonSaysWhyAndShowsInTheTextureLists) {
  // These windows exist before the name is typed, so they have to follow the change and cannot
  // simply be built with the new name.
  editor.Create({Window::kObjects, Window::kMaterialEditor});
  window.nameField()->setFocus();
  QTest::keyClicks(window.nameField(), "bri;ck");
  // The semicolon is dropped and the letters after it still arrive. In the texture's text form a
  // semicolon ends each entry, so it cannot be part of a name.
  EXPECT_EQ(window.nameField()->text(), "brick");
  EXPECT_STREQ(tex().slots[0].name.data(), "brick");
  EXPECT_TRUE(StatusLine().contains("cannot hold \";\""));
  // The objects window and the material editor list the texture by its new name at once.
  for (Window w : {Window::kObjects, Window::kMaterialEditor}) {
    int showing = 0;
    for (SlotList* list : editor.windows.widget(w)->findChildren<SlotList*>()) {
      if (list->itemText(0) == SlotEntryText(0, "brick")) ++showing;
    }
    // A window can hold several slot lists, so finding the new name in one of them is enough.
    EXPECT_GE(showing, 1) << WindowIndex(w);
  }
  // The saved texture reads back with the same name.
  const std::string text = WriteTextureText(state());
  // With the name wiped, "brick" can return just from the text that was written.
  tex().slots[0].name.fill(0);
  ASSERT_TRUE(ReadTextureText(state(), text).ok);
  EXPECT_STREQ(tex().slots[0].name.data(), "brick");
}

// A name with letters beyond ASCII shows as typed after a refresh, so typing on does not store a
// garbled name.
TEST_F(TextureEditorWindowTest, ANameBeyondAsciiShowsBackAsTyped) {
  window.nameField()->setFocus();
  QTest::keyClicks(window.nameField(), "Ziegel");
  // QTest types only ASCII letters; a key event carries the letter a keyboard layout gives.
  QTest::sendKeyEvent(QTest::Click, window.nameField(), Qt::Key_unknown,
                      QString::fromUtf8("\xC3\xA4"), Qt::NoModifier);
  // The name is stored as UTF-8: six bytes for "Ziegel" and two for the letter after it.
  EXPECT_STREQ(tex().slots[0].name.data(), "Ziegel\xC3\xA4");
  // The field is filled again from the stored bytes. Reading them as one character per byte would
  // show two letters here, and the next key would store both.
  window.Refresh();
  EXPECT_EQ(window.nameField()->text(), QString::fromUtf8("Ziegel\xC3\xA4"));
  QTest::keyClicks(window.nameField(), "n");
  EXPECT_STREQ(tex().slots[0].name.data(), "Ziegel\xC3\xA4n");
}

TEST_F(TextureEditorWindowTest, SizeAndTypeChangeTheSlotAndARefusedSizeSaysWhy) {
  Pick(kRowCells);
  Press(kTextureEditorOk);
  // The sizes start at 32 and entry 3 is that doubled three times, 256.
  window.sizeList()->setCurrentIndex(3);
  Q_EMIT window.sizeList()->activated(3);
  EXPECT_EQ(tex().textureSize, 256);
  EXPECT_EQ(tex().slots[0].storedSize, 256);
  // A new size keeps the steps; just the pictures are made at the other resolution.
  EXPECT_EQ(History(), QStringList{"1Cells"});
  EXPECT_EQ(tex().animationLock, 1);
  Q_EMIT window.typeList()->activated(2);
  EXPECT_EQ(tex().slots[0].type, kTextureDmap);

  // With Cells already there the program has 131 steps, more than the 125 named in the message.
  // They go straight to the store, hence the refresh.
  for (int i = 0; i < 130; ++i) AppendCommand(state(), kRowEmpty);
  window.Refresh();
  window.sizeList()->setCurrentIndex(5);
  Q_EMIT window.sizeList()->activated(5);
  EXPECT_EQ(tex().textureSize, 256);
  // The list must go back to the size in use and not stay on the refused entry.
  EXPECT_EQ(window.sizeList()->currentText(), "256");
  EXPECT_TRUE(StatusLine().contains("holds at most 125")) << StatusLine().toStdString();
}

// The texture view steers the editor: letters and Tab pick, typing edits DrwTxt's text, the
// wheel with a digit held changes that parameter, a click sets a position, a double-click is OK.
TEST_F(TextureEditorWindowTest, TheTextureViewPicksTypesWheelsClicksAndCommits) {
  QTest::keyClick(&view, Qt::Key_T);
  Settle();
  EXPECT_EQ(tex().pickedRow, kRowTwirl);
  EXPECT_EQ(window.commandList()->currentRow(), kRowTwirl);
  EXPECT_EQ(window.functionLabel()->text(), "Twirl");
  EXPECT_EQ(window.previewRuns(), 1);

  // Tab goes to the next command and Ctrl+Tab to the previous one, so from Lenz two steps back
  // pass Twirl and end at SinDistort.
  QTest::keyClick(&view, Qt::Key_Tab);
  Settle();
  EXPECT_EQ(tex().pickedRow, kRowLenz);
  QTest::keyClick(&view, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(tex().pickedRow, kRowSinDistort);

  // Holding 3 and turning the wheel changes parameter 3, not the zoom.
  Pick(kRowCells);
  // Pressed without a release, so the view still counts the key as held when the wheel turns.
  QTest::keyPress(&view, Qt::Key_3);
  Wheel(&view, 120);
  QTest::keyRelease(&view, Qt::Key_3);
  Settle();
  // One notch adds 2 to the default of 166.
  EXPECT_EQ(tex().sliders[2], 168);
  EXPECT_EQ(window.parameterRow(2).value->text(), "168");
  EXPECT_EQ(tex().table.rows[kRowCells].defaults[2], 168);
  // The zoom is unchanged, so the wheel turn was used once and not for both purposes.
  EXPECT_EQ(view.zoom(), 64);

  // A click at the centre of the view on a Circle pick.
  tex().textureSize = 256;
  Pick(kRowCircle);
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                    QPoint(view.width() / 2, view.height() / 2));
  Settle();
  // The centre of a 256 picture is 128; one pixel either way is accepted.
  EXPECT_NEAR(tex().sliders[0], 128, 1);
  EXPECT_NEAR(tex().sliders[1], 128, 1);
  EXPECT_EQ(window.parameterRow(0).slider->value(), tex().sliders[0]);
  QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  Settle();
  // Cells was previewed but not committed, so Circle becomes step 1.
  EXPECT_EQ(History().first(), "1Circle");

  // With DrwTxt picked the same keys type its text.
  Pick(kRowDrwTxt);
  // Letters are stored as capitals, so "t 8" becomes "T 8". The exclamation mark is taken back by
  // Backspace and the last T makes "T 8T".
  QTest::keyClicks(&view, "t 8");
  QTest::keyClick(&view, Qt::Key_Exclam);
  QTest::keyClick(&view, Qt::Key_Backspace);
  QTest::keyClick(&view, Qt::Key_T);
  Settle();
  EXPECT_EQ(tex().pickedRow, kRowDrwTxt);
  // Circle is step 1, so the text being typed belongs to step 2, although OK has not been pressed
  // for it.
  EXPECT_STREQ(tex().slots[0].program[2].text.data(), "T 8T");
  EXPECT_EQ(view.zoom(), 64);  // "8" typed, not the zoom key
}

TEST_F(TextureEditorWindowTest, OtherWindowsShowTheCurrentObjectsTextureExceptInChangeMode) {
  CurrentObject(state()).texture = 7;
  EXPECT_TRUE(editor.windows.Command(Window::kTextureEditor, kTextureEditorShowObjectTexture));
  EXPECT_EQ(tex().currentTexture, 7);
  EXPECT_EQ(window.slotList()->currentIndex(), 7);
  Pick(kRowCells);
  Press(kTextureEditorOk);
  Press(kTextureEditorChange);
  // In change mode the request must not switch slots, since the open step belongs to slot 7.
  CurrentObject(state()).texture = 3;
  editor.windows.Command(Window::kTextureEditor, kTextureEditorShowObjectTexture);
  EXPECT_EQ(tex().currentTexture, 7);
  EXPECT_TRUE(tex().changeMode);
}

// File -> "Load texture" over a slot being edited: the editor's history is the loaded program's.
TEST_F(TextureEditorWindowTest, LoadTextureShowsTheLoadedProgram) {
  Pick(kRowCells);
  Press(kTextureEditorOk);
  // Leaves a step open on purpose: the load has to end change mode too, or a later OK would
  // replace a step of a program that is gone.
  Press(kTextureEditorChange);
  test::TempFolder folder;
  test::WriteFileBytes(folder / "wall.ptx",
                       "texture generation log\ntsize=64;\nttype=2;\ntname=wall;\n"
                       "Plasm(1,2,3,4);\nBlur(1,0);\nend\n");
  editor.fixture.dialogs().openReplies = {folder / "wall.ptx"};
  // The command goes to the main window, so the editor has to be told of the new program by
  // others.
  ASSERT_TRUE(editor.windows.Command(Window::kMain, kCmdLoadTexture));
  EXPECT_EQ(History(), (QStringList{"2Blur", "1Plasm"}));
  EXPECT_EQ(window.nameField()->text(), "wall");
  EXPECT_EQ(window.sizeList()->currentText(), "64");
  EXPECT_EQ(window.typeList()->currentText(), "dmap");
  EXPECT_FALSE(tex().changeMode);
  EXPECT_FALSE(window.button(kTextureEditorPrerender)->isVisible());
  EXPECT_EQ(window.commandList()->count(), 61);
  // The load is an edit of the slot: undo brings back the program it replaced.
  KeyToWindow(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(History(), QStringList{"1Cells"});
}

TEST_F(TextureEditorWindowTest, TheViewsContextMenuSavesTheShownPictureAsPng) {
  tex().textureSize = 64;
  Pick(kRowCells);
  Press(kTextureEditorOk);
  test::TempFolder folder;
  editor.fixture.dialogs().saveReplies = {folder / "shown"};
  // Queued before the menu opens, because the menu runs its own event loop and the call that opens
  // it does not return until it closes. The timer fires inside that loop.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Save picture as PNG…");
    menu->actions()[0]->trigger();
    // Ends the menu's loop, which lets the sendEvent below return.
    menu->close();
  });
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), view.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&view, &e);
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The chosen name has no extension, and the file is found with .png added.
  ASSERT_TRUE(ReadPngRgba(folder / "shown.png", &w, &h, &rgba).ok);
  EXPECT_EQ(w, 64);
  // The rows of a PNG run from the top, so the stage is put in the same order before the bytes are
  // compared.
  EXPECT_EQ(rgba, PictureToRgbaTopFirst(StagePointer(state(), tex().viewStage), 64));
}

}  // namespace
}  // namespace quob
