// The sample generator window as its user drives it: clicks and double clicks in the lists,
// typed values, the buttons, Space, the waveform it draws and "Play" on SDL's disk driver.

// Mouse events go through the window system's path, where a second press soon after the first
// becomes a double click as it does for a real mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/sample_generator_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <chrono>

#include "app/command_ids.h"
#include "sound/sample_editing.h"
#include "sound/sample_executor.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"
#include "support/disk_audio.h"
#include "support/test_support.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"
#include "ui/waveform_widget.h"

namespace quob {
namespace {

using namespace std::chrono_literals;

// An output that counts what it is asked to play.
class CountingAudioOutput final : public AudioOutput {
 public:
  // Raised by PlayWaveFile alone, so a test can compare it before and after an action to see
  // whether that action played the sample.
  int wavesPlayed = 0;
  // Just the path is kept. A test that wants the samples reads the file afterwards, before another
  // play can overwrite it.
  std::filesystem::path lastWave;

  AudioChannel LoadModule(const std::filesystem::path&, std::string*) override { return 0; }
  AudioChannel LoadStream(const std::filesystem::path&, std::string*) override { return 0; }
  void Play(AudioChannel, bool) override {}
  void Stop(AudioChannel) override {}
  void Free(AudioChannel) override {}
  bool IsPlaying(AudioChannel) override { return false; }
  // Answers false and drops the callback, so this output renders nothing by itself.
  bool StartOutput(AudioRenderCallback, void*) override { return false; }
  void StopOutput() override {}
  // Reports success without opening the file, so playing takes no time and what was written stays
  // on disk for the test to read.
  bool PlayWaveFile(const std::filesystem::path& path, std::string*) override {
    ++wavesPlayed;
    lastWave = path;
    return true;
  }
  bool PlaySamples(const int16_t*, size_t, int, int, std::string*) override { return true; }
  void StopPreview() override {}
  bool PreviewPlaying() override { return false; }
};

// Gives each test its own editor with the main and sample generator windows, and reaches the
// program through the same store the window edits. Tests act on the widgets and then compare
// widgets, store and painted waveform, so a change that reaches just one of them fails.
class SampleGeneratorWindowTest : public ::testing::Test {
 protected:
  SampleGeneratorWindowTest() {
    // The editor's services hold a plain pointer to the fixture's output, so "Play" ends in the
    // counters above and needs no sound device.
    state().services.audio = &audio;
    window.show();
    window.Refresh();
    // EXPECT rather than ASSERT, because a constructor cannot use the ASSERT macros, which return
    // from the function.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  ProjectState& state() { return editor.state(); }
  SampleStore& store() { return state().samples; }
  // Looked up again at each call, so after an arrow or a typed sample number it means the newly
  // current sample's program.
  SampleProgram& program() { return CurrentSampleProgram(store()); }
  ScriptedDialogs& dialogs() { return editor.fixture.dialogs(); }

  // Matches the accessible name, which need not be the text on the button. An unknown name is
  // recorded as a failure and gives null.
  QPushButton* Button(const QString& name) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
      if (b->accessibleName() == name) return b;
    }
    ADD_FAILURE() << "no button " << name.toStdString();
    return nullptr;
  }
  void Click(const QString& name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

  QPoint ItemCentre(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    // Scrolling comes first: visualItemRect is measured in the viewport and changes as the list
    // scrolls, so a rectangle taken earlier would point at another row.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
  }
  // The operation's number serves as its row, so this relies on the list being in the order of the
  // kOp values.
  void ClickOperation(int op) {
    QTest::mouseClick(window.operationList()->viewport(), Qt::LeftButton, {},
                      ItemCentre(window.operationList(), op));
  }
  void DoubleClickOperation(int op) {
    QTest::mouseDClick(window.operationList()->viewport(), Qt::LeftButton, {},
                       ItemCentre(window.operationList(), op));
  }
  void ClickStep(int step) {
    // The list shows the last step on top. With 3 steps, step 0 is in row 3 - 1 - 0 = 2 and step 2
    // in row 0.
    const int row = program().stepCount - 1 - step;
    QTest::mouseClick(window.stepList()->viewport(), Qt::LeftButton, {},
                      ItemCentre(window.stepList(), row));
  }
  // Lines from top to bottom, hence the last step first; an expected program reads from its end to
  // its start.
  std::vector<std::string> StepLines() {
    std::vector<std::string> lines;
    for (int r = 0; r < window.stepList()->count(); ++r) {
      lines.push_back(window.stepList()->item(r)->text().toStdString());
    }
    return lines;
  }
  int VisibleRows() {
    int n = 0;
    // Rows count from 1 while the parameters in a step count from 0: row k edits p[k - 1].
    for (int k = 1; k <= kSoundParamCount; ++k) n += window.row(k).visible() ? 1 : 0;
    return n;
  }
  // The painted rows of waveform column `column`, counted from the bottom.
  std::vector<int> StrokeRows(int column) {
    const QImage& image = window.waveform()->image();
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
      const QRgb p = image.pixel(column, y);
      // Image rows count from the top, so y is turned over: the bottom line becomes 0 and a
      // positive sample lies above the centre.
      if (p == qRgb(0, 0, 255)) rows.push_back(image.height() - 1 - y);
      EXPECT_TRUE(p == qRgb(0, 0, 255) || p == qRgb(0, 0, 0)) << column << " " << y;
    }
    // The scan from the top gives falling numbers; Rows() gives rising ones, and the two are
    // compared as they are.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // Copies the samples out, since the pointer leads into the store, where a later run of the step
  // may overwrite them.
  std::vector<int16_t> ShownStage() {
    const int16_t* s = ShownSampleStage(store());
    return std::vector<int16_t>(s, s + program().length);
  }

  // Declared before the editor and so destroyed after it: the pointer in the editor's services
  // stays valid while the windows close.
  CountingAudioOutput audio;
  test::EditorFixture editor{{Window::kMain, Window::kSampleGenerator}};
  SampleGeneratorWindow& window = editor.Get<SampleGeneratorWindow>(Window::kSampleGenerator);
};

// Both ends are included and may come in either order: Rows(64, 3) is 3 to 64, a stroke down from
// the centre, 62 rows long.
std::vector<int> Rows(int from, int to) {
  std::vector<int> r;
  for (int k = std::min(from, to); k <= std::max(from, to); ++k) r.push_back(k);
  return r;
}

TEST_F(SampleGeneratorWindowTest, DoubleClickingSinusInAnEmptyProgramAddsItWithItsWaveform) {
  ASSERT_EQ(window.operationList()->count(), 40);
  EXPECT_EQ(window.operationList()->item(39)->text(), "mam_LP_Filter2");
  EXPECT_EQ(window.stepList()->count(), 0);
  EXPECT_EQ(VisibleRows(), 0);
  DoubleClickOperation(kOpSinus);
  EXPECT_EQ(StepLines(), std::vector<std::string>{"00:Sinus(440,255,0)"});
  EXPECT_EQ(window.stepList()->currentRow(), 0);
  EXPECT_EQ(program().stepCount, 1);
  EXPECT_EQ(window.operationLabel()->text(), "Sinus");
  EXPECT_EQ(VisibleRows(), 3);
  EXPECT_EQ(window.row(1).label()->text(), "частота");
  EXPECT_EQ(window.row(1).field()->text(), "440");
  EXPECT_EQ(window.row(1).slider()->maximum(), 1760);
  EXPECT_EQ(window.row(2).slider()->value(), 255);
  EXPECT_EQ(window.row(2).field()->accessibleName(), "амплитуда");
  EXPECT_EQ(window.levelLabel()->text(), "peak 0.0 dB, 1.00 s");
  // Column 10 reads sample 20 of the sine, v: g = 64 x v / 32768, g - 1 pixels up from row 64.
  const int16_t v = ShownStage()[20];
  // Above 4096, g is at least 8, so the stroke surely goes up. A tiny g would put the far end
  // below row 64, and Rows() would accept the swapped ends.
  ASSERT_GT(v, 4096);
  // The far end is 64 + g - 2 because row 64 itself counts as one of the g - 1 pixels. With g = 8
  // that is rows 64 to 70, seven in all.
  EXPECT_EQ(StrokeRows(10), Rows(64, 64 + 64 * v / 32768 - 2));
}

// The first click of a double click picks its operation for the current step; the double click
// puts that step back and adds its own after it.
TEST_F(SampleGeneratorWindowTest, DoubleClickingAddsAfterTheCurrentStepAndKeepsIt) {
  // Each added step becomes the current one, so three double clicks in a row build the program in
  // the order they were made.
  DoubleClickOperation(kOpBaseDrum);
  DoubleClickOperation(kOpEnv);
  DoubleClickOperation(kOpMamNormalise);
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"02:mam_Normalise()", "01:Env(0,255,100,0)",
                                                   "00:BaseDrum()"}));
  // Choosing a step changes the current step but not the program. The next addition therefore
  // lands at step 1 and moves Env and mam_Normalise one place on.
  ClickStep(0);
  EXPECT_EQ(store().currentStep, 0);
  DoubleClickOperation(kOpReverse);
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"03:mam_Normalise()", "02:Env(0,255,100,0)",
                                                   "01:Reverse()", "00:BaseDrum()"}));
  EXPECT_EQ(store().currentStep, 1);
  // Step 1 of 4 stands in row 4 - 1 - 1 = 2.
  EXPECT_EQ(window.stepList()->currentRow(), 2);
  // "Add" does the same with the operation list's selection.
  ClickOperation(kOpInvert);  // replaces Reverse, the current step
  // Two Inverts result: the click put one in place of Reverse at step 1, and "Add" puts another
  // after it at step 2.
  Click("Add");
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"04:mam_Normalise()", "03:Env(0,255,100,0)",
                                                   "02:Invert()", "01:Invert()", "00:BaseDrum()"}));
}

TEST_F(SampleGeneratorWindowTest, ClickingAnotherOperationReplacesTheStepWithItsDefaults) {
  DoubleClickOperation(kOpSinus);
  // Selecting the old text makes the typed digits replace 440 instead of joining it.
  window.row(1).field()->selectAll();
  QTest::keyClicks(window.row(1).field(), "880");
  ASSERT_EQ(program().steps[0].p[0], 880);
  ClickOperation(kOpMixer);
  EXPECT_EQ(StepLines(), std::vector<std::string>{"00:Mixer(1,1,128,128,0,0,0)"});
  // Compares the whole step, so the typed 880 must be gone along with anything else of the Sinus
  // step.
  EXPECT_EQ(program().steps[0], DefaultSampleStep(kOpMixer));
  EXPECT_EQ(window.operationLabel()->text(), "Mixer");
  EXPECT_EQ(VisibleRows(), 7);
  EXPECT_EQ(window.row(7).label()->text(), "режим смешивания");
  // A zero-parameter operation hides every row.
  ClickOperation(kOpReverse);
  EXPECT_EQ(window.operationLabel()->text(), "Reverse");
  EXPECT_EQ(VisibleRows(), 0);
  EXPECT_EQ(StepLines(), std::vector<std::string>{"00:Reverse()"});
}

TEST_F(SampleGeneratorWindowTest, TypedValuesStayWithinTheParametersRange) {
  DoubleClickOperation(kOpSinus);
  NumberField* field = window.row(1).field();
  // What is typed over the selected text, what the field then shows, and the value that the step
  // and the slider must agree on.
  struct Case {
    const char* typed;
    const char* shown;
    int32_t stored;
  };
  // The range is 0 to 1760. The keys arrive one at a time, so 2, 20 and 200 fit and the last 0
  // takes the value past the end, where it becomes 1760. Text that is no number gives 0.
  for (const Case& c : {Case{"2000", "1760", 1760}, Case{"x", "0", 0}, Case{"-", "0", 0},
                        Case{"1234", "1234", 1234}}) {
    SCOPED_TRACE(c.typed);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(field->text(), c.shown);
    EXPECT_EQ(program().steps[0].p[0], c.stored);
    EXPECT_EQ(window.row(1).slider()->value(), c.stored);
    EXPECT_EQ(StepLines()[0], "00:Sinus(" + std::to_string(c.stored) + ",255,0)");
  }
  // The stage follows: the waveform is that of the value in use.
  auto other = CreateProjectState();
  // A second state runs the same program once from scratch. Its stage is the reference, so a
  // window stage left over from one of the earlier typed values would differ.
  CurrentSampleProgram(other->samples) = program();
  other->samples.currentStep = 0;
  ExecuteSampleStep(*other);
  EXPECT_EQ(ShownStage()[100], SampleStagePointer(other->samples, 0, program().length)[100]);
}

TEST_F(SampleGeneratorWindowTest, PlusMinusAndTheSliderEditTheParameter) {
  DoubleClickOperation(kOpNoise);
  // Row 2 is p[1], which starts at 255, the end of its range, so "raise" must leave it there;
  // "lower" then shows that the buttons do work.
  QTest::mouseClick(window.row(2).raise(), Qt::LeftButton);  // at its maximum 255
  EXPECT_EQ(program().steps[0].p[1], 255);
  QTest::mouseClick(window.row(2).lower(), Qt::LeftButton);
  EXPECT_EQ(program().steps[0].p[1], 254);
  EXPECT_EQ(window.row(2).field()->text(), "254");
  window.row(1).slider()->setValue(1000);
  EXPECT_EQ(program().steps[0].p[0], 1000);
  EXPECT_EQ(window.row(1).field()->text(), "1000");
  EXPECT_EQ(StepLines()[0], "00:Noise(1000,254)");
}

TEST_F(SampleGeneratorWindowTest, TheArrowsKeepTheSampleWithinTheStoreButStillRunIt) {
  for (const auto& [sample, arrow] : {std::pair{0, "<"}, std::pair{255, ">"}}) {
    SCOPED_TRACE(arrow);
    // Samples run from 0 to 255, and each case starts at the end its arrow points past. The sample
    // number must stay, yet the click must still run the program.
    store().currentSample = sample;
    program().stepCount = 1;
    program().steps[0] = DefaultSampleStep(kOpSquare);
    window.Refresh();
    int16_t* stage = SampleStagePointer(store(), 0, program().length);
    // Column 1 reads sample 2 x 1 = 2. With the value 1 it would have no height, so 32639 there
    // after the click proves that the program ran again.
    stage[0] = stage[2] = 1;  // stale
    Click(arrow);
    EXPECT_EQ(store().currentSample, sample);
    EXPECT_EQ(window.sampleField()->text(), QString::number(sample));
    EXPECT_EQ(stage[2], 32639);
    // 64 x 32639 / 32768 is 63 in whole numbers, so the stroke ends at row 64 + 63 - 2 = 125.
    EXPECT_EQ(StrokeRows(1), Rows(64, 64 + 63 - 2));
    EXPECT_EQ(StepLines(), std::vector<std::string>{"00:Square(440,255,0)"});
  }
  // The loop ended on sample 255, so one step back gives 254.
  Click("<");
  EXPECT_EQ(window.sampleField()->text(), "254");
  window.sampleField()->selectAll();
  QTest::keyClicks(window.sampleField(), "12");
  EXPECT_EQ(store().currentSample, 12);
  EXPECT_EQ(window.stepList()->count(), 0);
}

// A square wave of 440 Hz at full amplitude: column c reads sample 2c, which is +32639 while its
// table index trunc(2c x 440 x 65536 / 44100) mod 65536 is at most 32767 and -32639 after; that
// is g = +-63, 62 pixels from the centre row up or down.
TEST_F(SampleGeneratorWindowTest, TheWaveformOfASquareHasItsStrokesWhereTheArithmeticPutsThem) {
  DoubleClickOperation(kOpSquare);
  const auto up = [](int64_t sample) {
    // The factor is 65536 / 44100, and the mask takes the index modulo the table. Sample 50 gives
    // 32693, still up; sample 52 gives 34001, down; sample 102 gives 66695, which wraps to 1159
    // and is up again.
    return (int64_t(double(sample * 440) * 1.486077097505669) & 65535) <= 32767;
  };
  // Columns 25 and 26 lie on either side of the first change of sign, 50 and 51 on either side of
  // the next.
  for (int c : {0, 10, 25, 26, 50, 51, 100, 511}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(StrokeRows(c), up(2 * c) ? Rows(64, 125) : Rows(64, 3));
  }
  // Zoom: one step of the slider reads 1.5 samples on per column; scroll: 86 samples later.
  window.zoomSlider()->setValue(1);
  // Column 40 now reads sample 2 x 60 = 120, where the wave is up. Without the zoom it would read
  // sample 80, where it is down, so an ignored slider fails here.
  for (int c : {7, 40, 41}) {
    EXPECT_EQ(StrokeRows(c), up(2 * (c * 384 / 256)) ? Rows(64, 125) : Rows(64, 3)) << c;
  }
  window.scrollSlider()->setValue(1);
  EXPECT_EQ(window.waveform()->view().scroll, 86);
  // The scroll is added before the doubling: column 0 reads sample 172, whose index wraps to
  // 46930, so its stroke goes down. Unscrolled it goes up.
  for (int c : {0, 33}) {
    EXPECT_EQ(StrokeRows(c), up(2 * (86 + c * 384 / 256)) ? Rows(64, 125) : Rows(64, 3)) << c;
  }
}

TEST_F(SampleGeneratorWindowTest, DelUpAndDownMoveTheSelection) {
  // Saw is step 0, Invert step 1 and Reverse step 2.
  for (int op : {kOpSaw, kOpInvert, kOpReverse}) DoubleClickOperation(op);
  ClickStep(1);
  // The selection travels with the moved step, which is why a further "down" finds it at step 0.
  Click("down");  // one place earlier
  EXPECT_EQ(StepLines(),
            (std::vector<std::string>{"02:Reverse()", "01:Saw(440,255,0)", "00:Invert()"}));
  EXPECT_EQ(store().currentStep, 0);
  EXPECT_EQ(window.stepList()->currentRow(), 2);
  Click("down");  // refused on step 0
  EXPECT_EQ(StepLines()[2], "00:Invert()");
  // From step 0 Invert passes Saw and then Reverse, so two presses take it to step 2, the top row.
  Click("up");
  Click("up");
  EXPECT_EQ(StepLines(),
            (std::vector<std::string>{"02:Invert()", "01:Reverse()", "00:Saw(440,255,0)"}));
  EXPECT_EQ(window.stepList()->currentRow(), 0);
  ClickStep(1);
  Click("Del");  // the step that followed it is selected
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"01:Invert()", "00:Saw(440,255,0)"}));
  EXPECT_EQ(store().currentStep, 1);
  EXPECT_EQ(window.stepList()->currentRow(), 0);
  EXPECT_EQ(window.operationLabel()->text(), "Invert");
}

TEST_F(SampleGeneratorWindowTest, SpaceOverTheWindowPlaysWhereverTheFocusIs) {
  DoubleClickOperation(kOpSinus);
  for (QWidget* focus :
       {static_cast<QWidget*>(window.row(1).field()), static_cast<QWidget*>(Button("Del")),
        static_cast<QWidget*>(window.stepList())}) {
    SCOPED_TRACE(focus->accessibleName().toStdString());
    // Taken anew for each focus, as every pass adds one play.
    const int before = audio.wavesPlayed;
    window.activateWindow();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(audio.wavesPlayed, before + 1);
  }
  // Space must not reach the focused widget: it would alter the number in the field or press "Del"
  // and remove the step.
  EXPECT_EQ(window.row(1).field()->text(), "440");
  EXPECT_EQ(program().stepCount, 1);
  EXPECT_EQ(audio.lastWave.filename(), "template.wav");
  Click("Play");
  // Three presses of Space and one click.
  EXPECT_EQ(audio.wavesPlayed, 4);
}

// "Play" plays the stage the window shows, the current step's.
TEST_F(SampleGeneratorWindowTest, PlayWritesTheShownStageToTheTemplate) {
  // The two stages have opposite signs, so the first sample tells which of them was played.
  DoubleClickOperation(kOpSquare);
  DoubleClickOperation(kOpInvert);
  ClickStep(0);
  Click("Play");
  const std::string wav = test::ReadFileBytes(audio.lastWave);
  // One second at 44100 samples of two bytes is 88200 bytes, after a header of 46. The size is
  // asserted first because the reader below does not check its offsets.
  ASSERT_EQ(wav.size(), 46u + 88200u);
  const auto sample = [&](size_t i) {
    // The low byte comes first in the file; the cast to int16_t restores the sign.
    return int16_t(uint8_t(wav[46 + 2 * i]) | (uint8_t(wav[47 + 2 * i]) << 8));
  };
  EXPECT_EQ(sample(0), 32639);  // the square, not its inversion
}

TEST_F(SampleGeneratorWindowTest, SaveAndLoadButtonsGoThroughTheirDialogs) {
  test::TempFolder folder;
  DoubleClickOperation(kOpBaseDrum);
  DoubleClickOperation(kOpReverse);
  // The reply names no extension; the file is expected with the one that belongs to the button.
  dialogs().saveReplies = {folder / "drum"};
  Click("save sample");
  ASSERT_TRUE(std::filesystem::exists(folder / "drum.psm"));
  dialogs().saveReplies = {folder / "drum"};
  Click("save wave");
  ASSERT_TRUE(std::filesystem::exists(folder / "drum.wav"));
  dialogs().saveReplies = {folder / "drum"};
  Click("save log");
  // The log runs in the order of execution, the reverse of the list on screen.
  EXPECT_EQ(test::ReadFileBytes(folder / "drum.slog"), "BaseDrum();\nReverse();\n");

  // Moves on to the empty sample 1, so the load has to fill the current sample and leave sample 0
  // with its two steps.
  Click(">");
  EXPECT_EQ(window.stepList()->count(), 0);
  dialogs().openReplies = {folder / "drum.psm"};
  Click("load sample");
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"01:Reverse()", "00:BaseDrum()"}));
  EXPECT_EQ(window.stepList()->currentRow(), 0);
  EXPECT_EQ(store().currentSample, 1);
  EXPECT_EQ(store().programs[0].stepCount, 2);
  dialogs().saveReplies = {folder / "all"};
  Click("save sample pack");
  EXPECT_TRUE(std::filesystem::exists(folder / "all.psp"));
  // Empties the program behind the window's back, so the steps seen afterwards can come just from
  // the pack.
  store().programs[1].stepCount = 0;
  dialogs().openReplies = {folder / "all.psp"};
  Click("load sample pack");
  EXPECT_EQ(StepLines(), (std::vector<std::string>{"01:Reverse()", "00:BaseDrum()"}));
  EXPECT_TRUE(dialogs().messages.empty());
}

// "Play" through SDL's disk driver: the sound of the program's length, not silent.
TEST(SampleGeneratorPlay, PlayOnTheDiskDriverWritesTheProgramsSound) {
  // Declared before the editor so that it outlives it, since the editor's services point at its
  // output.
  test::DiskAudio disk;
  test::EditorFixture editor{{Window::kMain, Window::kSampleGenerator}};
  editor.state().services.audio = &disk.output();
  auto& window = editor.Get<SampleGeneratorWindow>(Window::kSampleGenerator);
  SampleProgram& program = editor.state().samples.programs[0];
  program.stepCount = 3;
  program.steps[0] = SampleStep{kOpSetSize, {5}, {}};  // half a second
  program.steps[1] = DefaultSampleStep(kOpBaseDrum);
  program.steps[2] = DefaultSampleStep(kOpMamNormalise);
  // The last step must be the current one, because "Play" takes the current step's stage.
  editor.state().samples.currentStep = 2;
  window.Refresh();
  window.show();
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->text() == "Play") QTest::mouseClick(b, Qt::LeftButton);
  }
  // Closing before the preview has run out would cut the recording short, so the wait comes first
  // and gives up after 60 seconds.
  ASSERT_TRUE(disk.output().WaitUntilStopped(disk.output().previewChannel(), 60s));
  const test::Sound sound = disk.CloseAndRead();
  EXPECT_NEAR(sound.LoudSeconds(), 0.5, 0.01);
  EXPECT_GT(sound.Rms(), 1000);
}

}  // namespace
}  // namespace quob
