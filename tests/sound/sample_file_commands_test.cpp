// The sample generator's file buttons: their dialogs, names, extensions and questions, and what
// follows a load.

#include "sound/sample_file_commands.h"

#include <gtest/gtest.h>

#include "sound/sample_files.h"
#include "sound_fixture.h"
#include "support/test_support.h"

namespace quob::test {
namespace {

// Drives the functions behind the file buttons with scripted dialogs in place of real ones. A test
// queues the replies, runs a command, and then looks at what the dialogs recorded, at the files in
// a temporary folder and at the sample store. The save buttons share one parameterized test, while
// loading and what follows it have their own. The constructor fills in a program but does not run
// it, so a stage holds its result only after a command or FinishSampleLoad() has run the steps.
class SampleFileCommands : public ::testing::Test {
 protected:
  SampleFileCommands() {
    store().currentSample = 7;
    SampleProgram& prog = CurrentSampleProgram(store());
    prog.length = 300;
    prog.stepCount = 2;
    prog.steps[0] = SampleStep{kOpSquare, {440, 255, 0}, {}};
    prog.steps[1] = SampleStep{kOpInvert, {}, {}};
    store().currentStep = 1;
  }
  ProjectState& state() { return fixture.state(); }
  SampleStore& store() { return state().samples; }
  ScriptedDialogs& dialogs() { return fixture.dialogs(); }
  // Copies the stage of the program's last step, number stepCount - 1. Where a stage lies depends
  // on the length, so the program must still have the length its stages were made with.
  std::vector<int16_t> LastStage() {
    const SampleProgram& prog = CurrentSampleProgram(store());
    const int16_t* p = SampleStagePointer(store(), prog.stepCount - 1, prog.length);
    return std::vector<int16_t>(p, p + prog.length);
  }

  StateFixture fixture;
  TempFolder folder;
};

struct SaveButton {
  const char* name;
  bool (*run)(ProjectState&);
  const char* description;
  const char* pattern;
  // The 7 in a proposed name is the current sample's number, set by the fixture; an empty text
  // means that no name is proposed.
  const char* proposed;
  const char* extension;
};
// googletest finds this function by argument-dependent lookup and prints the case's name in its
// messages instead of raw bytes.
void PrintTo(const SaveButton& b, std::ostream* os) {
  *os << b.name;
}

class SaveButtons : public SampleFileCommands, public ::testing::WithParamInterface<SaveButton> {};

// Each save button asks with its filter and proposed name, appends its extension, asks before it
// replaces a file, and opens its next dialog in the folder it last saved to.
TEST_P(SaveButtons, AskAppendTheExtensionAndAskBeforeReplacing) {
  const SaveButton& b = GetParam();
  const std::filesystem::path written = folder / (std::string("out") + b.extension);
  // The reply has no extension, so a file found at `written` shows that the command added it.
  dialogs().saveReplies = {folder / "out"};
  ASSERT_TRUE(b.run(state()));
  ASSERT_EQ(dialogs().filtersAsked.size(), 1u);
  EXPECT_EQ(dialogs().filtersAsked[0].description, b.description);
  EXPECT_EQ(dialogs().filtersAsked[0].pattern, b.pattern);
  EXPECT_EQ(dialogs().namesProposed[0], b.proposed);
  ASSERT_TRUE(std::filesystem::exists(written));
  EXPECT_TRUE(dialogs().messages.empty());

  // The second time the file exists: declining keeps it, and the dialog comes again.
  WriteFileBytes(written, "keep");
  // Declining brings the dialog back, so a second reply is needed: the empty one cancels it and
  // the command returns false.
  dialogs().saveReplies = {folder / "out", std::nullopt};
  dialogs().confirmReplies = {false};
  EXPECT_FALSE(b.run(state()));
  EXPECT_EQ(ReadFileBytes(written), "keep");
  // One dialog in the first run and two in the second make three; entry 1 is the first one opened
  // after the save.
  ASSERT_EQ(dialogs().foldersAsked.size(), 3u);
  EXPECT_EQ(dialogs().foldersAsked[1], folder.path());
  ASSERT_EQ(dialogs().messages.size(), 1u);
  EXPECT_NE(dialogs().messages[0].text.find("already exists"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    SampleGenerator, SaveButtons,
    ::testing::Values(
        SaveButton{"SaveWave", &SaveSampleWaveCommand, "Wav file", "*.wav", "7.wav", ".wav"},
        SaveButton{"SaveLog", &SaveSampleLogCommand, "sample file", "*.slog", "7.slog", ".slog"},
        SaveButton{"SaveSample", &SaveSampleCommand, "Quobrastine sample", "*.psm", "", ".psm"},
        SaveButton{"SaveSamplePack", &SaveSamplePackCommand, "Quobrastine samples pack", "*.psp",
                   "", ".psp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SampleFileCommands, SaveWaveWritesTheLastStageOfTheProgramAsItIsNow) {
  dialogs().saveReplies = {folder / "s.wav"};
  ASSERT_TRUE(SaveSampleWaveCommand(state()));
  const std::string wav = ReadFileBytes(folder / "s.wav");
  // 300 samples of two bytes follow the 46-byte header.
  ASSERT_EQ(wav.size(), 46u + 600u);
  const std::vector<int16_t> last = LastStage();
  EXPECT_EQ(wav.substr(46), std::string(reinterpret_cast<const char*>(last.data()), 600));
  EXPECT_EQ(last[0], -32639);  // the inverted square
}

TEST_F(SampleFileCommands, LoadingASampleFileReplacesOnlyTheCurrentProgram) {
  dialogs().saveReplies = {folder / "a.psm"};
  ASSERT_TRUE(SaveSampleCommand(state()));
  const SampleProgram saved = CurrentSampleProgram(store());
  store().currentSample = 3;
  store().programs[3].length = 300;
  const SampleProgram other = store().programs[4];
  dialogs().openReplies = {folder / "a.psm"};
  ASSERT_TRUE(LoadSampleCommand(state()));
  EXPECT_EQ(dialogs().filtersAsked.back().pattern, "*.psm");
  EXPECT_EQ(dialogs().foldersAsked.back(), folder.path());
  EXPECT_EQ(store().programs[3].steps, saved.steps);
  EXPECT_EQ(store().programs[3].stepCount, 2);
  EXPECT_EQ(store().programs[4].steps, other.steps);

  // A file that is no sample is refused with a message and changes nothing.
  WriteFileBytes(folder / "b.psm", "no sample");
  dialogs().openReplies = {folder / "b.psm"};
  EXPECT_FALSE(LoadSampleCommand(state()));
  // One message in all: the save and the good load before it raised none.
  ASSERT_EQ(dialogs().messages.size(), 1u);
  EXPECT_EQ(dialogs().messages[0].caption, "load sample");
  EXPECT_EQ(store().programs[3].steps, saved.steps);
}

TEST_F(SampleFileCommands, SamplesPackRoundTrip) {
  dialogs().saveReplies = {folder / "all"};
  ASSERT_TRUE(SaveSamplePackCommand(state()));
  const SampleProgram saved = store().programs[7];
  // With the count cleared first, the 2 found after the load can only come from the pack.
  store().programs[7].stepCount = 0;
  dialogs().openReplies = {folder / "all.psp"};
  ASSERT_TRUE(LoadSamplePackCommand(state()));
  EXPECT_EQ(dialogs().filtersAsked.back().description, "Quobrastine samples pack");
  EXPECT_EQ(store().programs[7].stepCount, 2);
  EXPECT_EQ(store().programs[7].steps, saved.steps);
}

// After a load, also a cancelled one, the program is run and its last step is current.
TEST_F(SampleFileCommands, AfterALoadTheProgramRunsAndItsLastStepIsCurrent) {
  store().currentStep = 0;
  // No reply is queued for the open dialog, which counts as a cancel.
  EXPECT_FALSE(LoadSampleCommand(state()));  // cancelled
  const SampleEdit edit = FinishSampleLoad(state());
  EXPECT_TRUE(edit.done);
  EXPECT_TRUE(edit.message.empty());
  EXPECT_EQ(store().currentStep, 1);
  // The square starts at 32639 and Invert negates it, so this value shows that both steps were
  // run.
  EXPECT_EQ(LastStage()[0], -32639);

  CurrentSampleProgram(store()).stepCount = 0;
  FinishSampleLoad(state());
  // An empty program has no last step, and -1 stands for no current step.
  EXPECT_EQ(store().currentStep, -1);
}

}  // namespace
}  // namespace quob::test
