// The tracker on the real window: its controls found by their names, the clock driven by the
// test, the music through a recording audio output.
#include "ui/tracker_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/command_ids.h"
#include "pack/pack_loading.h"
#include "platform/c_text.h"
#include "platform/clock.h"
#include "support/recording_audio_output.h"
#include "timeline/player.h"
#include "timeline/track_commands.h"
#include "timeline/track_editing.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"
#include "ui/tracker_command_editor.h"
#include "ui/tracker_new_style_panel.h"
#include "ui/tracker_old_style_panel.h"

// Test failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quob {
namespace {

// The one control among the direct children of `within` that is named `name`.
template <typename T>
T* Named(QWidget* within, const QString& name) {
  T* found = nullptr;
  int count = 0;
  // Direct children only, because the new style panel and the command editor both have an "add", a
  // "del" and more names in common. With no match the result is null, with several it is the last
  // one; either way the test is already marked as failed.
  for (T* w : within->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->accessibleName() == name) {
      found = w;
      ++count;
    }
  }
  EXPECT_EQ(count, 1) << "controls named \"" << name.toStdString() << "\"";
  return found;
}

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// A user's choice in a combo box.
void Choose(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
  // signal is sent by hand. The index is set first so that a slot reading the combo sees the new
  // choice.
  combo->setCurrentIndex(index);
  Q_EMIT combo->activated(index);
}

// What is typed into a field, key by key, replacing what it showed.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus();
  // With everything selected the first key replaces the old text. The keys arrive one by one, so a
  // field that stores while typing passes through 3 and 30 on the way to 300.
  field->selectAll();
  QTest::keyClicks(field, text);
}

// Runs the tracker window on a project state whose clock and audio output belong to the test.
// Tests change the state directly and call Refresh(), or work the controls and then look at the
// state and the lists. Time moves only when a test sets the clock.
class TrackerWindowTest : public ::testing::Test {
 protected:
  // Not zero, so play times have to be measured from the moment of "play" and cannot be read
  // straight off the clock.
  static constexpr uint32_t kStart = 1000;

  TrackerWindowTest() {
    // The state keeps pointers to clock_ and audio_, and both are set before the windows are
    // created.
    s().services.clock = &clock_;
    s().services.audio = &audio_;
    clock_.Set(kStart);
    // Brought level with the clock, so the first frame does not see a jump from an older frame
    // clock.
    s().render.frameClock = kStart;
    editor_.Create({Window::kMain, Window::kTracker});
    Refresh();
    tracker().show();
  }
  // Playing ends here, while the clock, the audio output and the state all still exist; the
  // members are destroyed after this body.
  ~TrackerWindowTest() override { StopPlaying(s()); }

  ProjectState& s() { return editor_.state(); }
  TrackerWindow& tracker() { return editor_.Get<TrackerWindow>(Window::kTracker); }
  OldStylePanel* oldStyle() { return tracker().oldStyle(); }
  NewStylePanel* newStyle() { return tracker().newStyle(); }
  CommandEditor* commands() { return newStyle()->commands(); }
  QString Title() { return tracker().windowTitle(); }
  void Refresh() { editor_.windows.Refresh(Window::kTracker); }
  void Press(QWidget* within, const QString& button) {
    Named<QPushButton>(within, button)->click();
  }
  NumberField* Field(QWidget* within, const QString& name) {
    return Named<NumberField>(within, name);
  }
  QLineEdit* Comment() { return Named<QLineEdit>(newStyle(), "comment"); }

  // The frame `ms` after the start, as the editor's frame runs the player.
  void FrameAt(uint32_t ms) {
    // ms counts from kStart and not from the previous frame: FrameAt(2500) followed by
    // FrameAt(3075) moves the clock on by 575.
    clock_.Set(kStart + ms);
    AdvanceWithoutDrawing(s());
  }

  NewTrackEntry& AddEntry(int ms, const char* comment) {
    // Writes past the window straight into the next slot, so the list shows the entry only after
    // Refresh(). The slot is reset first, because it may still hold the commands of an earlier
    // entry.
    NewTrackEntry& e = s().tracks.entries[s().tracks.newCount++];
    e = NewTrackEntry{};
    SetEntryTime(e, ms);
    SetEntryComment(e, comment);
    return e;
  }
  void SetMusic(const char* path, uint8_t type) {
    CopyToField(path, s().tracks.musicPath.data(), s().tracks.musicPath.size());
    s().tracks.musicType = type;
  }

  // clock_ and audio_ come before editor_ so that they are destroyed after it; the state inside
  // editor_ points to both.
  ManualClock clock_;
  test::RecordingAudioOutput audio_;
  test::EditorFixture editor_;
};

TEST_F(TrackerWindowTest, AddAppendsTheTypedTimeAndCommentWithoutCommandsOrNothingWhenInvalid) {
  // The slot the entry goes to holds the commands of an entry deleted earlier.
  s().tracks.entries[0].commandCount = 3;
  Type(Field(newStyle(), "min"), "1");
  Type(Field(newStyle(), "sec"), "30");
  Type(Field(newStyle(), "msec"), "500");
  Type(Comment(), "intro");
  Press(newStyle(), "add");
  // The milliseconds are shown with four digits, so 500 reads 0500.
  EXPECT_EQ(Lines(newStyle()->entries()), QStringList{"01:30.0500  [intro]"});
  EXPECT_EQ(newStyle()->entries()->currentRow(), 0);
  EXPECT_EQ(s().tracks.entries[0].commandCount, 0);
  EXPECT_EQ(commands()->commands()->count(), 0);

  // Each case has a single part just outside its range: minutes and seconds end at 59,
  // milliseconds at 999, and nothing may be negative.
  const struct {
    const char *minutes, *seconds, *ms;
  } invalid[] = {{"60", "0", "0"}, {"0", "60", "0"}, {"0", "0", "1000"}, {"-1", "0", "0"}};
  for (const auto& t : invalid) {
    Type(Field(newStyle(), "min"), t.minutes);
    Type(Field(newStyle(), "sec"), t.seconds);
    Type(Field(newStyle(), "msec"), t.ms);
    Press(newStyle(), "add");
    EXPECT_EQ(s().tracks.newCount, 1) << t.minutes << ":" << t.seconds << "." << t.ms;
  }

  // No more than 255 entries.
  Type(Field(newStyle(), "min"), "0");
  while (s().tracks.newCount < kNewTrackEntries) Press(newStyle(), "add");
  // One press more than there is room for. The loop above ends because the seconds and
  // milliseconds are still 0 from the last invalid case, so with minutes 0 each "add" is valid
  // again.
  Press(newStyle(), "add");
  EXPECT_EQ(newStyle()->entries()->count(), kNewTrackEntries);
}

TEST_F(TrackerWindowTest, WhileMusicPlaysAddAndInsStampTheEntryWithThePlayTime) {
  SetMusic("song.xm", 0);
  AddEntry(0, "start");
  Refresh();
  // This text must not reach the entries added below: a stamped entry takes its time from the
  // player and its comment stays blank, shown as "[ ]".
  Type(Comment(), "typed");
  Press(&tracker(), "play with music");
  EXPECT_EQ(audio_.calls.front(), "load module song.xm");
  FrameAt(2500);
  EXPECT_EQ(Title(), "00:02.0500");
  Press(newStyle(), "add");
  EXPECT_EQ(Lines(newStyle()->entries()), (QStringList{"00:00.0000  [start]", "00:02.0500  [ ]"}));
  EXPECT_EQ(newStyle()->entries()->currentRow(), 1);

  // "ins" before the selected entry, also stamped.
  newStyle()->entries()->setCurrentRow(0);
  // Later than both entries in the list, yet "ins" puts it at row 0: the list keeps the order of
  // insertion and is not sorted by time.
  FrameAt(3075);
  Press(newStyle(), "ins");
  EXPECT_EQ(Lines(newStyle()->entries()),
            (QStringList{"00:03.0075  [ ]", "00:00.0000  [start]", "00:02.0500  [ ]"}));
  EXPECT_EQ(newStyle()->entries()->currentRow(), 0);
  EXPECT_EQ(s().tracks.entries[0].commandCount, 0);

  // Stop ends the music and gives the title back.
  Press(&tracker(), "stop");
  EXPECT_EQ(s().player.music.playing, 0);
  EXPECT_EQ(Title(), "Tracker (timeline)");
}

TEST_F(TrackerWindowTest, OldStyleButtonsActOnTheSelectedRow) {
  using Rows = std::vector<std::pair<int, int>>;  // (row, command); every other row empty
  // "x2" moves row r to 2r, so row 2 goes to 4 and row 600 would land on 1200, past the end, and
  // is dropped. "del" pulls the later rows up by one, 999 to 998. "ins" pushes them down, so what
  // was in row 999 falls off; on row 999 itself it just empties that row. "clr" empties the
  // selected row and moves nothing.
  const struct {
    const char* button;
    int selected;
    Rows before, after;
  } cases[] = {
      {"x2", 0, {{0, 1}, {1, 2}, {2, 3}, {600, 4}}, {{0, 1}, {2, 2}, {4, 3}}},
      {"del", 10, {{10, 1}, {11, 2}, {999, 3}}, {{10, 2}, {998, 3}}},
      {"del", 999, {{998, 2}, {999, 3}}, {{998, 2}}},
      {"ins", 5, {{5, 1}, {998, 2}, {999, 3}}, {{6, 1}, {999, 2}}},
      {"ins", 999, {{998, 2}, {999, 3}}, {{998, 2}}},
      {"clr", 7, {{7, 2}, {8, 2}}, {{8, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " on row " + std::to_string(c.selected));
    // The cases share one state, so the rows left by the previous case are cleared first.
    s().tracks.rows.fill(OldTrackRow{});
    for (auto [row, command] : c.before) s().tracks.rows[size_t(row)] = {uint8_t(command), {9}};
    // Style 0 enables the old style panel once the window is refreshed; click() on a disabled
    // button does nothing.
    s().tracks.style = 0;
    Refresh();
    oldStyle()->rows()->setCurrentRow(c.selected);
    Press(oldStyle(), c.button);
    Rows after;
    for (int r = 0; r < kOldTrackRows; ++r) {
      // Command 0 means an empty row, so the result lists the filled rows alone, in rising order,
      // like the table.
      if (s().tracks.rows[size_t(r)].command)
        after.emplace_back(r, s().tracks.rows[size_t(r)].command);
    }
    EXPECT_EQ(after, c.after);
    // The list shows the rows as they are now, and the row stays selected.
    const QStringList lines = Lines(oldStyle()->rows());
    ASSERT_EQ(lines.size(), kOldTrackRows);
    for (int r = 0; r < kOldTrackRows; ++r) {
      ASSERT_EQ(lines[r].toStdString(), OldRowLine(s().tracks.rows[size_t(r)], r)) << r;
    }
    EXPECT_EQ(oldStyle()->rows()->currentRow(), c.selected);
  }
}

TEST_F(TrackerWindowTest, OldStyleCommandAndParametersWriteTheRowKeepingTheLowByte) {
  s().tracks.style = 0;
  Refresh();
  oldStyle()->rows()->setCurrentRow(7);
  Choose(Named<QComboBox>(oldStyle(), "command"), "SetCam");
  Type(Field(oldStyle(), "p1"), "3");
  EXPECT_EQ(oldStyle()->rows()->item(7)->text(), " 0007\tSetCam\t3,0,0,0");
  Type(Field(oldStyle(), "p2"), "300");
  // A parameter is one byte: 300 - 256 = 44. The new style command editor differs and refuses such
  // a value.
  EXPECT_EQ(s().tracks.rows[7].p[1], 44);
  EXPECT_EQ(oldStyle()->rows()->item(7)->text(), " 0007\tSetCam\t3,44,0,0");
  // Selecting the row again shows what it holds.
  oldStyle()->rows()->setCurrentRow(8);
  // Going to row 8 and back makes the selection really change, so the fields are filled again from
  // the stored rows: p2 then shows 44 and no longer the typed 300.
  EXPECT_EQ(Field(oldStyle(), "p2")->text(), "0");
  oldStyle()->rows()->setCurrentRow(7);
  EXPECT_EQ(Field(oldStyle(), "p2")->text(), "44");
  EXPECT_EQ(Named<QComboBox>(oldStyle(), "command")->currentText(), "SetCam");
}

TEST_F(TrackerWindowTest, TheCommandEditorStoresValidValuesUnderTheCommandsLabels) {
  // e refers to the slot of the first entry and is used to the end of the test; the second entry
  // goes to the next slot and leaves it alone.
  NewTrackEntry& e = AddEntry(1000, "slides");
  e.commands[e.commandCount++] = MakeNewTrackCommand(kNewSldCam, {2, 5, 1}, 3000);
  e.commands[e.commandCount++] = MakeNewTrackCommand(kNewSetScn, {1});
  AddEntry(2000, "empty");
  Refresh();
  CommandEditor* editor = commands();
  EXPECT_EQ(Lines(editor->commands()), (QStringList{"SldCam", "SetScn"}));
  EXPECT_EQ(editor->commands()->currentRow(), 0);
  EXPECT_EQ(Named<QComboBox>(editor, "command")->currentText(), "SldCam");
  // Each field is named by its label.
  QStringList labels;
  for (QLabel* l : editor->findChildren<QLabel*>()) {
    // The list and the command combo have labels of their own; leaving them out keeps the duration
    // and the five parameters.
    if (l->buddy() && l->buddy() != editor->commands() &&
        l->buddy() != Named<QComboBox>(editor, "command")) {
      labels << l->text();
      // The name may be longer than the label, as the duration has a field per unit: "speed
      // (time): sec" starts with "speed (time):". So only the leading part is compared.
      EXPECT_EQ(l->buddy()->accessibleName().left(l->text().size()), l->text());
    }
  }
  EXPECT_EQ(labels,
            (QStringList{"speed (time):", "cam1:", "cam2:", "pathtype:", "target type:", "none:"}));
  EXPECT_EQ(Field(editor, "speed (time): sec")->text(), "3");
  EXPECT_EQ(Field(editor, "cam2:")->text(), "5");

  // 75 seconds and a parameter of 300 are not values: the command keeps what it held.
  Field(editor, "speed (time): sec")->TypeValue(75);
  Field(editor, "cam2:")->TypeValue(300);
  EXPECT_EQ(e.commands[0].durationSeconds, 3);
  EXPECT_EQ(e.commands[0].p[1], 5);
  Field(editor, "speed (time): sec")->TypeValue(7);
  Field(editor, "cam2:")->TypeValue(9);
  // Only the seconds were typed, and the minutes and milliseconds were 0: 7 * 1000 = 7000.
  EXPECT_EQ(DurationMs(e.commands[0]), 7000);
  EXPECT_EQ(e.commands[0].p[1], 9);

  // The combo renumbers the selected command; the labels follow.
  editor->commands()->setCurrentRow(1);
  // The fields now belong to the second command, SetScn with first parameter 1.
  EXPECT_EQ(Field(editor, "scn:")->text(), "1");
  Choose(Named<QComboBox>(editor, "command"), "SetCam");
  EXPECT_EQ(e.commands[1].command, kNewSetCam);
  EXPECT_EQ(Lines(editor->commands()), (QStringList{"SldCam", "SetCam"}));
  // Renumbering keeps the parameters: the 1 that was the scene of SetScn is now the camera of
  // SetCam.
  EXPECT_EQ(Field(editor, "cam:")->text(), "1");

  // Command "add": the combo's command with the fields' values (the combo and the fields edit
  // the selected command on the way); "del" takes the selected one.
  Choose(Named<QComboBox>(editor, "command"), "SetNorm");
  Field(editor, "scene:")->TypeValue(2);
  Field(editor, "obj:")->TypeValue(3);
  Field(editor, "normale:")->TypeValue(4);
  // The selected command has already become SetNorm with 2, 3, 4 before "add" is pressed, so "add"
  // appends a second command equal to it.
  EXPECT_EQ(e.commands[1].command, kNewSetNorm);
  Press(editor, "add");
  ASSERT_EQ(e.commandCount, 3);
  EXPECT_EQ(e.commands[2].command, kNewSetNorm);
  EXPECT_EQ(e.commands[2].p, (std::array<uint8_t, 5>{2, 3, 4, 0, 0}));
  EXPECT_EQ(editor->commands()->currentRow(), 2);
  editor->commands()->setCurrentRow(0);
  Press(editor, "del");
  // SldCam at row 0 is gone and the two SetNorm commands have moved up, so commands[0] now holds
  // 2, 3, 4.
  EXPECT_EQ(Lines(editor->commands()), (QStringList{"SetNorm", "SetNorm"}));
  EXPECT_EQ(e.commands[0].p, (std::array<uint8_t, 5>{2, 3, 4, 0, 0}));
  EXPECT_EQ(editor->commands()->currentRow(), 0);

  // An entry without commands shows zeros under the labels of the combo's command.
  newStyle()->entries()->setCurrentRow(1);
  EXPECT_EQ(editor->commands()->count(), 0);
  Choose(Named<QComboBox>(editor, "command"), "SplineCam");
  EXPECT_EQ(Field(editor, "beg_segm:")->text(), "0");
  // With no command selected the combo just changes the labels; choosing there must not create a
  // command.
  EXPECT_EQ(s().tracks.entries[1].commandCount, 0);
}

TEST_F(TrackerWindowTest, ModWithAnInvalidTimeKeepsTheEditModeAndOkStoresAValidOne) {
  AddEntry(1000, "one");
  AddEntry(2000, "two");
  Refresh();
  newStyle()->entries()->setCurrentRow(1);
  // The pointer is kept because the button takes the name "ok" while an entry is being modified,
  // and a search for "mod" would then find nothing.
  QPushButton* mod = Named<QPushButton>(newStyle(), "mod");
  mod->click();
  EXPECT_EQ(mod->text(), "ok");
  EXPECT_EQ(mod->accessibleName(), "ok");
  // The casts give the list one common element type, which the loop needs to deduce it. None of
  // these controls may work during the edit, so the entry being edited stays selected and in its
  // place.
  for (QWidget* w : {static_cast<QWidget*>(newStyle()->entries()),
                     static_cast<QWidget*>(Named<QPushButton>(newStyle(), "add")),
                     static_cast<QWidget*>(Named<QPushButton>(newStyle(), "ins")),
                     static_cast<QWidget*>(Named<QPushButton>(newStyle(), "del"))}) {
    EXPECT_FALSE(w->isEnabled()) << w->accessibleName().toStdString();
  }
  EXPECT_EQ(Comment()->text(), "two");
  EXPECT_EQ(Field(newStyle(), "sec")->text(), "2");

  // 75 seconds is out of range, so "ok" is refused: the mode stays on and the entry keeps its 2000
  // ms.
  Type(Field(newStyle(), "sec"), "75");
  mod->click();
  EXPECT_TRUE(newStyle()->modifying());
  EXPECT_EQ(mod->text(), "ok");
  EXPECT_EQ(EntryTimeMs(s().tracks.entries[1]), 2000);

  Type(Field(newStyle(), "sec"), "7");
  Type(Comment(), "seven");
  mod->click();
  EXPECT_FALSE(newStyle()->modifying());
  EXPECT_EQ(mod->text(), "mod");
  EXPECT_TRUE(newStyle()->entries()->isEnabled());
  EXPECT_TRUE(Named<QPushButton>(newStyle(), "add")->isEnabled());
  // The minutes and milliseconds were loaded from the entry as 0, so changing the seconds to 7
  // gives 00:07.0000.
  EXPECT_EQ(Lines(newStyle()->entries()),
            (QStringList{"00:01.0000  [one]", "00:07.0000  [seven]"}));
  EXPECT_EQ(newStyle()->entries()->currentRow(), 1);
}

TEST_F(TrackerWindowTest, TheStyleEnablesItsPanelAndALoadedPackFillsTheWindow) {
  QComboBox* style = Named<QComboBox>(&tracker(), "tracker type");
  EXPECT_EQ(style->currentText(), "NewStyle tracker");
  EXPECT_TRUE(newStyle()->isEnabled());
  EXPECT_FALSE(oldStyle()->isEnabled());
  Choose(style, "OldStyle tracker");
  EXPECT_EQ(s().tracks.style, 0);
  EXPECT_TRUE(oldStyle()->isEnabled());
  EXPECT_FALSE(newStyle()->isEnabled());

  // A "mod" under way ends with the load: the entries it was editing are gone.
  Choose(style, "NewStyle tracker");
  AddEntry(0, "before");
  Refresh();
  Named<QPushButton>(newStyle(), "mod")->click();
  ASSERT_TRUE(newStyle()->modifying());

  const std::filesystem::path pack =
      std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples/demo.psc";
  // No Refresh() follows: the load itself has to end the edit and fill both panels.
  ASSERT_TRUE(LoadPackFrom(s(), pack, false, *s().services.effects).ok);
  EXPECT_FALSE(newStyle()->modifying());
  EXPECT_EQ(Named<QLineEdit>(&tracker(), "sound")->text(), "demo.xm");
  EXPECT_EQ(Named<QLineEdit>(&tracker(), "sound type")->text(), "trackered (*.xm)");
  EXPECT_EQ(style->currentText(), "NewStyle tracker");
  const QStringList entries = Lines(newStyle()->entries());
  // Counts and lines are compared with the loaded state, so apart from the music and the style the
  // test does not depend on what the demo holds.
  ASSERT_EQ(entries.size(), s().tracks.newCount);
  EXPECT_EQ(entries.front().toStdString(), EntryLine(s().tracks.entries[0]));
  EXPECT_EQ(newStyle()->entries()->currentRow(), 0);
  EXPECT_EQ(commands()->commands()->count(), s().tracks.entries[0].commandCount);
  // The old style list is filled as well, although its panel is disabled.
  EXPECT_EQ(oldStyle()->rows()->item(0)->text().toStdString(), OldRowLine(s().tracks.rows[0], 0));
}

TEST_F(TrackerWindowTest, PlayingMarksTheRowAndTheEntryItIsAtAndStopEndsTheMarks) {
  // Old style: "play" starts at the selected row, and the list follows the row being played.
  s().tracks.style = 0;
  Refresh();
  oldStyle()->rows()->setCurrentRow(5);
  Press(&tracker(), "play");
  EXPECT_EQ(oldStyle()->markedRow(), 5);
  oldStyle()->rows()->scrollToBottom();
  // A frame's step sees the frame clock of the frame before.
  FrameAt(256);
  // The step in this call works with the 256 ms recorded by the call before, which takes the
  // player from row 5 to row 6. The 300 given here would count in the next frame.
  FrameAt(300);
  EXPECT_EQ(oldStyle()->markedRow(), 6);
  QListWidget* rows = oldStyle()->rows();
  // The list was scrolled to its bottom before, so row 6 can be in view only because the list
  // followed the mark.
  EXPECT_TRUE(rows->viewport()->rect().intersects(rows->visualItemRect(rows->item(6))));
  EXPECT_NE(rows->item(6)->background().style(), Qt::NoBrush);
  EXPECT_EQ(rows->currentRow(), 5);  // the user's selection stays
  Press(&tracker(), "stop");
  EXPECT_EQ(oldStyle()->markedRow(), -1);
  EXPECT_EQ(rows->item(6)->background().style(), Qt::NoBrush);
  EXPECT_EQ(Title(), "Tracker (timeline)");

  // New style: the entry that fired last, the play time in the title.
  Choose(Named<QComboBox>(&tracker(), "tracker type"), "NewStyle tracker");
  // The entries are out of time order on purpose: index 0 fires at 500 ms and index 1 at 100 ms.
  // At 200 ms the mark is therefore on 1, and at 600 ms on 0.
  AddEntry(500, "later");
  AddEntry(100, "sooner");
  Refresh();
  // FrameAt counts from kStart, and the old style part left the clock 300 ms later; play has to
  // begin at kStart for the times below to hold.
  clock_.Set(kStart);
  Press(&tracker(), "play");
  FrameAt(200);
  EXPECT_EQ(newStyle()->markedEntry(), 1);
  EXPECT_EQ(Title(), "00:00.0200");
  FrameAt(600);
  EXPECT_EQ(newStyle()->markedEntry(), 0);
  Press(&tracker(), "stop");
  EXPECT_EQ(newStyle()->markedEntry(), -1);
  // After a plain "play" the title keeps the last play time.
  EXPECT_EQ(Title(), "00:00.0600");
  // Plain "play" used no audio in either style; the music belongs to "play with music".
  EXPECT_TRUE(audio_.calls.empty());
}

TEST_F(TrackerWindowTest, ChosenMusicTakesTheTypeOfTheFilterAndIsNamedFromThePacksFolder) {
  test::TempFolder folder;
  // A named pack gives the folder that chosen paths are made relative to: a file below it is kept
  // as "music/song.v2m", one elsewhere with its full path.
  s().pack.packPath = (folder / "intro.psc").string();
  s().pack.packHasName = true;
  ScriptedDialogs& dialogs = editor_.fixture.dialogs();
  QLineEdit* path = Named<QLineEdit>(&tracker(), "sound");
  QLineEdit* type = Named<QLineEdit>(&tracker(), "sound type");
  auto choose = [&](std::optional<std::filesystem::path> reply, int filter) {
    // The replies are queued before the press, because the dialog is asked for and answered within
    // the click.
    dialogs.openReplies.push_back(std::move(reply));
    dialogs.openFilterReplies.push_back(filter);
    Press(&tracker(), "...");
  };

  // A ".v2m" file chosen with the xm filter is a module.
  choose(folder / "music" / "song.v2m", 0);
  EXPECT_EQ(path->text(), "music/song.v2m");
  EXPECT_EQ(type->text(), "trackered (*.xm)");
  EXPECT_EQ(s().tracks.musicType, 0);
  ASSERT_EQ(dialogs.filterListsAsked.size(), 1u);
  std::vector<std::string> offered;
  for (const FileFilter& f : dialogs.filterListsAsked[0])
    offered.push_back(f.description + f.pattern);
  EXPECT_EQ(offered, (std::vector<std::string>{"xm*.xm", "ogg*.ogg", "v2m*.v2m"}));
  EXPECT_EQ(dialogs.foldersAsked.back(), folder.path());

  choose("/elsewhere/song.v2m", 2);
  EXPECT_EQ(path->text(), "/elsewhere/song.v2m");
  EXPECT_EQ(type->text(), "v2_synth (*.v2m): plays silently");
  choose("/elsewhere/song.ogg", 1);
  EXPECT_EQ(type->text(), "streamed (*.ogg)");
  choose("/elsewhere/song.ogg", -1);
  // A filter of -1 matches none of the three offered, and the type is stored as 0xFF.
  EXPECT_EQ(type->text(), "unknown type");

  // Cancelled, or a path the pack cannot keep: nothing changes.
  choose(std::nullopt, 0);
  // 1 + 120 + 3 = 124 characters, more than the pack's path field takes.
  choose("/" + std::string(120, 'm') + ".xm", 0);
  EXPECT_EQ(path->text(), "/elsewhere/song.ogg");
  // Both refused replies came with filter 0, so a type still at 0xFF shows that path and type are
  // kept together. The one message is for the long path; cancelling is silent.
  EXPECT_EQ(s().tracks.musicType, 0xFF);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].caption, "Choose music file");
  EXPECT_EQ(s().flags.autofocusOff, 0);
}

TEST_F(TrackerWindowTest, SpacePlaysWithTheMusicAndStopsExceptInTextFields) {
  SetMusic("song.xm", 0);
  tracker().activateWindow();
  // Keyboard focus takes effect only in the active window, so the test waits for it before setting
  // any.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tracker()));
  Comment()->setFocus();
  QTest::keyClick(Comment(), Qt::Key_Space);
  EXPECT_EQ(Comment()->text(), " ");
  EXPECT_EQ(s().render.timelinePlaying, 0);

  newStyle()->entries()->setFocus();
  // The same key starts and stops: the first press sets both the timeline and the music playing,
  // the second ends both.
  QTest::keyClick(newStyle()->entries(), Qt::Key_Space);
  EXPECT_EQ(s().render.timelinePlaying, 1);
  EXPECT_EQ(s().player.music.playing, 1);
  QTest::keyClick(newStyle()->entries(), Qt::Key_Space);
  EXPECT_EQ(s().render.timelinePlaying, 0);
  EXPECT_EQ(s().player.music.playing, 0);
}

TEST_F(TrackerWindowTest, TheCloseBoxHidesItAndItsWindowsEntryShowsItAgain) {
  tracker().close();
  EXPECT_FALSE(tracker().isVisible());
  // The byte's index comes from the window table, so the test holds if the table is rearranged.
  EXPECT_EQ(s().layout.hidden[size_t(RowOf(Window::kTracker).hiddenByte)], 1);
  // The command toggles, so it shows the window here because the close has recorded it as hidden.
  editor_.main().Command(kCmdToggleTracker);
  EXPECT_TRUE(tracker().isVisible());
}

}  // namespace
}  // namespace quob
