// The sample generator's edits of the current program: adding, picking, deleting and moving
// steps, parameters, and which steps each edit runs.

#include "sound/sample_editing.h"

#include <gtest/gtest.h>

#include <vector>

#include "sound/sample_step_text.h"
#include "sound_fixture.h"

namespace quob::test {
namespace {

class SampleEditingTest : public SoundTest {
 protected:
  SampleEditingTest() { program().length = 400; }

  // The operations of the program's steps, in order.
  std::vector<int32_t> Ops() {
    std::vector<int32_t> ops;
    for (int k = 0; k < program().stepCount; ++k) ops.push_back(program().steps[size_t(k)].op);
    return ops;
  }

  // What the whole program makes of stage `stage`, computed afresh in another state.
  std::vector<int16_t> StageOfAFreshRun(int stage) {
    auto other = CreateProjectState();
    SampleStore& s = other->samples;
    CurrentSampleProgram(s) = program();
    s.currentStep = program().stepCount - 1;
    ExecuteSampleProgram(*other);
    const int16_t* p = SampleStagePointer(s, stage, program().length);
    return std::vector<int16_t>(p, p + program().length);
  }

  // A program of Square, Invert, Reverse, Invert with every stage run.
  void FourSteps() {
    AddStep(kOpSquare, {440, 255, 0});
    AddStep(kOpInvert);
    AddStep(kOpReverse);
    AddStep(kOpInvert);
    Run();
  }
};

TEST_F(SampleEditingTest, AddingInAnEmptyProgramGivesStepZeroWithItsDefaults) {
  store().currentStep = -1;
  const SampleEdit edit = InsertSampleStep(state(), kOpSinus);
  ASSERT_TRUE(edit.done);
  EXPECT_TRUE(edit.message.empty());
  EXPECT_EQ(program().stepCount, 1);
  EXPECT_EQ(store().currentStep, 0);
  EXPECT_EQ(SampleStepText(program().steps[0], 0), "00:Sinus(440,255,0)");
  EXPECT_EQ(Stage(0), StageOfAFreshRun(0));
}

TEST_F(SampleEditingTest, AddingAfterAMiddleStepMovesTheLaterStepsUp) {
  FourSteps();
  const SampleStep third = program().steps[2];
  store().currentStep = 1;
  ASSERT_TRUE(InsertSampleStep(state(), kOpEnv).done);
  EXPECT_EQ(Ops(), (std::vector<int32_t>{kOpSquare, kOpInvert, kOpEnv, kOpReverse, kOpInvert}));
  EXPECT_EQ(program().steps[3], third);
  EXPECT_EQ(program().steps[2], DefaultSampleStep(kOpEnv));
  EXPECT_EQ(store().currentStep, 2);
  EXPECT_EQ(Stage(2), StageOfAFreshRun(2));
  // Without a current step it goes at the end.
  store().currentStep = -1;
  ASSERT_TRUE(InsertSampleStep(state(), kOpSaw).done);
  EXPECT_EQ(Ops().back(), kOpSaw);
  EXPECT_EQ(store().currentStep, 5);
}

TEST_F(SampleEditingTest, AddingIsRefusedWhenTheProgramOrTheStageMemoryIsFull) {
  program().stepCount = kSampleStepCapacity;
  store().currentStep = 10;
  SampleEdit edit = InsertSampleStep(state(), kOpSinus);
  EXPECT_FALSE(edit.done);
  EXPECT_NE(edit.message.find("at most 256 steps"), std::string::npos) << edit.message;
  EXPECT_EQ(program().stepCount, kSampleStepCapacity);

  // 29 stages of ten seconds fit: a program of that length holds at most 28 steps (its stages
  // 0 ... 28, the last one for the copy that Execute program makes after the current step).
  program().length = 441000;
  program().stepCount = 27;
  EXPECT_TRUE(InsertSampleStep(state(), kOpInvert).done);
  edit = InsertSampleStep(state(), kOpInvert);
  EXPECT_FALSE(edit.done);
  EXPECT_NE(edit.message.find("does not fit"), std::string::npos) << edit.message;
  EXPECT_EQ(program().stepCount, 28);
}

TEST_F(SampleEditingTest, PickingReplacesTheCurrentStepWithTheOperationsDefaults) {
  FourSteps();
  store().currentStep = 1;
  ASSERT_TRUE(PickSampleOperation(state(), kOpEnv).done);
  EXPECT_EQ(program().steps[1], DefaultSampleStep(kOpEnv));
  EXPECT_EQ(program().stepCount, 4);
  EXPECT_EQ(Stage(1), StageOfAFreshRun(1));
  // Picking what the step already is changes nothing.
  EXPECT_FALSE(PickSampleOperation(state(), kOpEnv).done);

  // Without a step of the program to replace nothing is written, not even in front of it.
  for (int current : {-1, 4}) {
    SCOPED_TRACE(current);
    const SampleProgram before = program();
    store().currentStep = current;
    EXPECT_FALSE(PickSampleOperation(state(), kOpSinus).done);
    EXPECT_EQ(program().steps, before.steps);
  }
}

TEST_F(SampleEditingTest, DeletingMakesTheFollowingStepCurrent) {
  struct Case {
    int deleted;
    std::vector<int32_t> ops;
    int current;
  };
  const Case cases[] = {
      {1, {kOpSquare, kOpReverse, kOpInvert}, 1},  // the step that followed it
      {3, {kOpSquare, kOpInvert, kOpReverse}, 2},  // the last: the one before it
      {0, {kOpInvert, kOpReverse, kOpInvert}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    program().stepCount = 0;
    FourSteps();
    store().currentStep = c.deleted;
    ASSERT_TRUE(DeleteSampleStep(state()).done);
    EXPECT_EQ(Ops(), c.ops);
    EXPECT_EQ(store().currentStep, c.current);
    EXPECT_EQ(Stage(c.current), StageOfAFreshRun(c.current));
  }
  program().stepCount = 0;
  AddStep(kOpSinus);
  store().currentStep = 0;
  ASSERT_TRUE(DeleteSampleStep(state()).done);
  EXPECT_EQ(program().stepCount, 0);
  EXPECT_EQ(store().currentStep, -1);
  EXPECT_EQ(ShownSampleStageNumber(store()), -1);
}

TEST_F(SampleEditingTest, UpAndDownMoveTheCurrentStepOnePlaceAndRefuseAtTheEnds) {
  struct Case {
    bool up;
    int from;
    bool done;
    int current;
    std::vector<int32_t> ops;
  };
  const Case cases[] = {
      {true, 0, true, 1, {kOpInvert, kOpSquare, kOpReverse, kOpInvert}},
      {true, 3, false, 3, {kOpSquare, kOpInvert, kOpReverse, kOpInvert}},  // already the last
      {false, 2, true, 1, {kOpSquare, kOpReverse, kOpInvert, kOpInvert}},
      {false, 0, false, 0, {kOpSquare, kOpInvert, kOpReverse, kOpInvert}},  // nothing before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.up ? "up from " : "down from ") + std::to_string(c.from));
    program().stepCount = 0;
    FourSteps();
    const SampleStep before = program().steps[0];
    store().currentStep = c.from;
    const SampleEdit edit = c.up ? MoveSampleStepLater(state()) : MoveSampleStepEarlier(state());
    EXPECT_EQ(edit.done, c.done);
    EXPECT_EQ(Ops(), c.ops);
    EXPECT_EQ(store().currentStep, c.current);
    if (c.done) {
      EXPECT_EQ(Stage(c.current), StageOfAFreshRun(c.current));
    } else {
      EXPECT_EQ(program().steps[0], before);
    }
  }
}

// Editing an early step and then choosing a later one shows the later step as the program now
// makes it, not as it was made from the earlier step's old parameters.
TEST_F(SampleEditingTest, ChoosingAStepRunsTheStepsUpToIt) {
  FourSteps();
  store().currentStep = 0;
  int32_t stored = 0;
  ASSERT_TRUE(SetSampleParameter(state(), 1, 1000, &stored).done);
  ASSERT_TRUE(SelectSampleStep(state(), 3).done);
  EXPECT_EQ(store().currentStep, 3);
  EXPECT_EQ(Stage(3), StageOfAFreshRun(3));
  EXPECT_FALSE(SelectSampleStep(state(), 4).done);  // not a step of the program
}

TEST_F(SampleEditingTest, ParametersStayWithinZeroAndTheMaximumAndRunTheStep) {
  AddDefaultStep(kOpSinus);
  store().currentStep = 0;
  struct Case {
    int64_t set;
    int32_t stored;
  };
  for (const Case& c : {Case{2000, 1760}, Case{-5, 0}, Case{880, 880}}) {
    SCOPED_TRACE(c.set);
    int32_t stored = -1;
    ASSERT_TRUE(SetSampleParameter(state(), 1, c.set, &stored).done);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(program().steps[0].p[0], c.stored);
    EXPECT_EQ(Stage(0), StageOfAFreshRun(0));
  }
  // "+" at the maximum and "-" at 0 keep the value and still run the step.
  int32_t stored = 0;
  SetSampleParameter(state(), 2, 255, &stored);
  SetStage(0, std::vector<int16_t>(400, 7));
  EXPECT_TRUE(StepSampleParameter(state(), 2, 1, &stored).done);
  EXPECT_EQ(stored, 255);
  EXPECT_EQ(Stage(0), StageOfAFreshRun(0));
  SetSampleParameter(state(), 3, 0, &stored);
  EXPECT_TRUE(StepSampleParameter(state(), 3, -1, &stored).done);
  EXPECT_EQ(stored, 0);
  EXPECT_TRUE(StepSampleParameter(state(), 3, 1, &stored).done);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(SampleParameterMaximum(store(), 1), 1760);
  EXPECT_EQ(SampleParameterMaximum(store(), 4), 0);  // Sinus has three
}

TEST(ReadParameterText, NumbersStayInRangeAndOtherTextsStandForZero) {
  struct Case {
    const char* text;
    int32_t value;
    bool rewrite;
  };
  const Case cases[] = {
      {"440", 440, false},
      {"2000", 1760, true},
      {"a", 0, true},
      {"", 0, true},
      {"-3", 0, true},
      {"+12", 12, false},
      {"12x", 0, true},
      {"99999999999", 1760, true},
      {"-99999999999", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParameterText t = ReadParameterText(c.text, 1760);
    EXPECT_EQ(t.value, c.value);
    EXPECT_EQ(t.rewrite, c.rewrite);
  }
}

TEST_F(SampleEditingTest, ChoosingASampleKeepsItWithinTheStoreAndRunsItsProgram) {
  struct Case {
    int32_t from;
    int64_t to;
    int32_t shown;
  };
  for (const Case& c : {Case{0, -1, 0}, Case{255, 256, 255}, Case{4, 5, 5}}) {
    SCOPED_TRACE(c.to);
    store().currentSample = c.shown;
    SampleProgram& prog = program();
    prog.length = 300;
    prog.stepCount = 2;
    prog.steps[0] = SampleStep{kOpSquare, {440, 255, 0}, {}};
    prog.steps[1] = SampleStep{kOpInvert, {}, {}};
    SetStage(1, std::vector<int16_t>(300, 5));  // stale
    store().currentSample = c.from;
    store().currentStep = 0;
    ASSERT_TRUE(SelectSample(state(), c.to).done);
    EXPECT_EQ(store().currentSample, c.shown);
    EXPECT_EQ(store().currentStep, 1);
    EXPECT_EQ(Stage(1), StageOfAFreshRun(1));
  }
}

TEST_F(SampleEditingTest, TheShownStageIsTheCurrentStepsWithinTheProgram) {
  FourSteps();
  struct Case {
    int current;
    int shown;
  };
  for (const Case& c : {Case{2, 2}, Case{3, 3}, Case{9, 3}, Case{-1, -1}}) {
    store().currentStep = c.current;
    EXPECT_EQ(ShownSampleStageNumber(store()), c.shown) << c.current;
  }
  program().stepCount = 0;
  store().currentStep = 0;
  EXPECT_EQ(ShownSampleStageNumber(store()), -1);
  EXPECT_EQ(ShownSampleStage(store()), SampleStagePointer(store(), -1, program().length));
}

}  // namespace
}  // namespace quob::test
