// The program store, the operations table and the executor.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sound/sample_executor.h"
#include "sound/sample_stages.h"
#include "sound/sound_operation_table.h"
#include "sound_fixture.h"

namespace quob::test {
namespace {

TEST(SoundOperationTable, RowsAsStored) {
  const SoundOperationTable& t = SoundOperations();
  ASSERT_EQ(t.count, 40);
  struct Row {
    int op;
    const char* name;
    int count;
    const char* firstParam;
    int32_t firstDefault, firstMaximum;
  };
  const Row rows[] = {
      {0, "Sinus", 3, "частота", 440, 1760},
      {6, "Noise", 2, "частота", 440, 1760},
      {7, "Mixer", 7, "стадия 1", 1, 255},
      {12, "Reverse", 0, "", 0, 0},
      {16, "Reverb", 3, "задержка", 1, 10000},
      {19, "Resample", 1, "частота,Гц*100", 1, 2550},
      {24, "SSawPack", 7, "частота", 220, 1760},
      {28, "SetSize", 1, "десятых долей сек.", 1, 100},
      {34, "mam_FM_Operator", 5, "op.freq сотни гц", 1, 221},
      {36, "mam_LP_Filter", 2, "\xD1\x81utoff", 127, 256},
      {39, "mam_LP_Filter2", 7, "\xD1\x81utoff", 127, 256},
  };
  for (const Row& r : rows) {
    const SoundOperationDescriptor& d = t.rows[size_t(r.op)];
    EXPECT_EQ(d.name, r.name);
    EXPECT_EQ(d.paramCount, r.count) << r.name;
    EXPECT_EQ(d.paramNames[0], r.firstParam) << r.name;
    EXPECT_EQ(d.defaults[0], r.firstDefault) << r.name;
    EXPECT_EQ(d.maxima[0], r.firstMaximum) << r.name;
  }
  EXPECT_EQ(t.rows[7].paramNames[6], "режим смешивания");
  EXPECT_EQ(t.rows[7].maxima[4], 8192);
  EXPECT_EQ(t.rows[39].paramNames[6], "Phaze");
  EXPECT_EQ(FindSoundOperation(40), nullptr);
  EXPECT_EQ(FindSoundOperation(-1), nullptr);
}

class SampleProgramTest : public SoundTest {};

TEST_F(SampleProgramTest, ProgramZeroAtStartWritesNothing) {
  EXPECT_EQ(program().stepCount, 0);
  EXPECT_EQ(program().length, 44100);
  EXPECT_EQ(store().programs[255].length, 44100);
  SetStage(0, std::vector<int16_t>(44100, 7));
  EXPECT_TRUE(ExecuteSampleProgram(state()).ok());
  EXPECT_EQ(Stage(0), std::vector<int16_t>(44100, 7));
}

// VRoll by 128 * 512 folds silence to -2: the constant shows the first step read stage -1.
TEST_F(SampleProgramTest, FirstStepEffectReadsSilentStageMinusOne) {
  AddStep(kOpVRoll, {255});
  Run();
  EXPECT_EQ(Stage(0), std::vector<int16_t>(44100, -2));
}

TEST_F(SampleProgramTest, SetSizeSetsTheLengthForLaterSteps) {
  program().length = 1000;
  AddStep(kOpSetSize, {10});
  EXPECT_TRUE(Run().ok());
  EXPECT_EQ(program().length, 44100);

  program().stepCount = 0;
  program().length = 100;
  AddStep(kOpSquare, {440, 255, 0});
  AddStep(kOpSetSize, {0});
  AddStep(kOpInvert);
  EXPECT_TRUE(Run().ok());
  EXPECT_EQ(program().length, 0);
  // The Invert after it wrote nothing: stage 0 of the old layout still holds the square.
  EXPECT_EQ(SampleStagePointer(store(), 0, 100)[0], 32639);
}

TEST_F(SampleProgramTest, ExecuteProgramRestoresTheStepAndCopiesItsStageForward) {
  program().length = 100;
  AddStep(kOpSquare, {440, 255, 0});
  AddStep(kOpInvert);
  AddStep(kOpReverse);
  store().currentStep = 1;
  ExecuteSampleProgram(state());
  EXPECT_EQ(store().currentStep, 1);
  EXPECT_EQ(Stage(2), Stage(1));  // the last stage now holds the current step's
  EXPECT_EQ(Stage(1)[0], -32639);
}

TEST_F(SampleProgramTest, MixerStagesBeyondTheProgramUseStepCountMinusTwo) {
  program().length = 64;
  AddStep(kOpSquare, {440, 255, 0});
  AddStep(kOpSaw, {440, 255, 0});
  AddStep(kOpMixer, {200, 255, 256, 0, 0, 0, 0});  // both named stages become stage 1
  Run();
  EXPECT_EQ(Stage(2), Stage(1));
}

TEST_F(SampleProgramTest, SourceStageIsNeverTheLastStepsOwn) {
  EXPECT_EQ(SourceStageNumber(3, 2), 1);
  EXPECT_EQ(SourceStageNumber(3, 1), 0);
  EXPECT_EQ(SourceStageNumber(1, 0), -1);
  EXPECT_EQ(SourceStageNumber(0, 0), -1);  // never below the silent stage
  EXPECT_EQ(ReferencedStageNumber(-50, 10), -1);
}

TEST_F(SampleProgramTest, CapacityRefusesStepsAndLengthsThatDoNotFit) {
  // 29 stages of ten seconds fit behind the working pointer: 28 steps and the stage after.
  program().length = 441000;
  program().stepCount = 27;
  EXPECT_TRUE(CanAddSampleStep(store()));
  program().stepCount = 28;
  EXPECT_FALSE(CanAddSampleStep(store()));
  EXPECT_TRUE(CanSetSampleLength(store(), 441000));
  EXPECT_FALSE(CanSetSampleLength(store(), 441001));

  // A SetSize that would overrun is refused, reported, and the length stays.
  program().stepCount = 0;
  program().length = 44100;
  AddStep(kOpSetSize, {100});
  for (int k = 0; k < 39; ++k) AddStep(kOpInvert);
  const ProgramOutcome run = Run();
  EXPECT_EQ(run.refusedStep, 0);
  EXPECT_NE(run.message.find("SetSize"), std::string::npos) << run.message;
  EXPECT_EQ(program().length, 44100);

  // A length no SetSize can give (from a file) is refused too, and stage -1 stays silent.
  program().steps[0].p[0] = 200;
  EXPECT_EQ(Run().refusedStep, 0);
  EXPECT_EQ(program().length, 44100);
}

TEST_F(SampleProgramTest, StepsThatCannotBeRunDoNothing) {
  AddStep(99);
  store().currentStep = 0;
  EXPECT_EQ(ExecuteSampleStep(state()), StepOutcome::kNothing);
  store().currentStep = -1;
  EXPECT_EQ(ExecuteSampleStep(state()), StepOutcome::kNothing);
  store().currentStep = 256;
  EXPECT_EQ(ExecuteSampleStep(state()), StepOutcome::kNothing);
  // A program too long for its length writes nothing at all.
  program().length = 441000;
  program().stepCount = 200;
  store().currentStep = 0;
  program().steps[0].op = kOpSinus;
  EXPECT_EQ(ExecuteSampleStep(state()), StepOutcome::kRefused);
}

}  // namespace
}  // namespace quob::test
