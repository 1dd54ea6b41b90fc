#include "texture/program_editing.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/test_support.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/stages.h"
#include "texture/texture_text.h"

namespace quob {
namespace {

class ProgramEditing : public ::testing::Test {
 protected:
  void SetUp() override { history.AttachTo(state()); }
  ProjectState& state() { return fx.state(); }
  TextureStore& tex() { return fx.state().textures; }
  TextureCommand& step(int i) { return tex().slots[tex().currentTexture].program[i]; }

  // Appends `row` with the given slider values, as the editor's "OK" after a pick does.
  void Commit(int row, std::initializer_list<int> values = {}) {
    int k = 0;
    for (int v : values) tex().sliders[k++] = v;
    PreviewCommand(state(), row);
    ASSERT_EQ(AppendCommand(state(), row), EditStatus::kDone);
  }
  std::vector<int> Commands() {
    std::vector<int> rows;
    for (int i = 1; i < tex().currentStage; ++i) rows.push_back(step(i).command);
    return rows;
  }

  test::StateFixture fx;
  test::HistoryRecorder history;
};

TEST_F(ProgramEditing, AppendWritesTheStepAndTheHistoryNewestFirst) {
  Commit(kRowClearAlfa);
  Commit(kRowMixer, {1, 1, 128, 128, 0});
  EXPECT_EQ(tex().currentStage, 3);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClearAlfa, kRowMixer}));
  EXPECT_EQ(history.history,
            (std::vector<test::HistoryRecorder::Entry>{{2, kRowMixer}, {1, kRowClearAlfa}}));
  EXPECT_EQ(StepAtHistoryPosition(state(), 0), 2);
  EXPECT_EQ(StepAtHistoryPosition(state(), 1), 1);
}

TEST_F(ProgramEditing, CategoryHeadersAddNothing) {
  for (int header : {kRowGenerators, kRowGeometry, kRowFilters, kRowColor}) {
    EXPECT_EQ(AppendCommand(state(), header), EditStatus::kNothing);
  }
  EXPECT_EQ(tex().currentStage, 1);
  EXPECT_TRUE(history.history.empty());
}

// Insert and Delete keep stage references naming the same pictures.
TEST_F(ProgramEditing, InsertAndDeleteRenumberStageReferences) {
  Commit(kRowClearAlfa);
  Commit(kRowInvertAlfa);
  Commit(kRowMixer, {1, 2, 128, 128, 0});
  ASSERT_EQ(step(3).params[0], 1);
  ASSERT_EQ(step(3).params[1], 2);

  ASSERT_EQ(InsertEmpty(state(), 1), EditStatus::kDone);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowEmpty, kRowClearAlfa, kRowInvertAlfa, kRowMixer}));
  EXPECT_EQ(step(4).params[0], 2);
  EXPECT_EQ(step(4).params[1], 3);
  EXPECT_EQ(tex().viewStage, tex().currentStage);
  EXPECT_EQ(history.history.size(), 4u);

  ASSERT_EQ(DeleteCommand(state(), 2), EditStatus::kDone);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowEmpty, kRowInvertAlfa, kRowMixer}));
  EXPECT_EQ(step(3).params[0], 2);
  EXPECT_EQ(step(3).params[1], 2);
}

TEST_F(ProgramEditing, AddSpriteAndMapShiftReferencesFollowTheSteps) {
  Commit(kRowClearAlfa);
  Commit(kRowAddSprite, {128, 128, 1, 128, 128});
  Commit(kRowMap2dPShift, {2, 128, 128});
  ASSERT_EQ(InsertEmpty(state(), 2), EditStatus::kDone);
  EXPECT_EQ(step(3).params[2], 1);  // refers to step 1, before the inserted step
  EXPECT_EQ(step(4).params[0], 3);  // refers to step 2, now step 3
}

TEST_F(ProgramEditing, StepNumbersOutsideTheProgramDoNothing) {
  Commit(kRowClearAlfa);
  for (int bad : {0, 2, -1, 255}) {
    EXPECT_EQ(InsertEmpty(state(), bad), EditStatus::kNothing) << bad;
    EXPECT_EQ(DeleteCommand(state(), bad), EditStatus::kNothing) << bad;
    EXPECT_EQ(EnterChangeMode(state(), bad), EditStatus::kNothing) << bad;
  }
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClearAlfa}));
}

TEST_F(ProgramEditing, InsertOnAnEmptyProgramAppendsAnEmptyStep) {
  ASSERT_EQ(InsertEmpty(state(), StepAtHistoryPosition(state(), 0)), EditStatus::kDone);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowEmpty}));
  EXPECT_EQ(DeleteCommand(state(), 1), EditStatus::kDone);
  EXPECT_EQ(tex().currentStage, 1);
  EXPECT_EQ(DeleteCommand(state(), 1), EditStatus::kNothing);
  EXPECT_EQ(tex().currentStage, 1);
}

TEST_F(ProgramEditing, DeletingTheLastStepOnlyLowersTheStageCount) {
  Commit(kRowClearAlfa);
  Commit(kRowInvertAlfa);
  ASSERT_EQ(DeleteCommand(state(), 2), EditStatus::kDone);
  EXPECT_EQ(tex().currentStage, 2);
  EXPECT_EQ(step(2).command, kRowInvertAlfa);  // the record stays in memory beyond the program
}

TEST_F(ProgramEditing, ChangeModeReplacesOneStepAndKeepsTheProgramLength) {
  Commit(kRowClear);
  Commit(kRowClearAlfa);
  Commit(kRowInvertAlfa);
  ASSERT_EQ(EnterChangeMode(state(), 2), EditStatus::kDone);
  EXPECT_TRUE(tex().changeMode);
  EXPECT_EQ(tex().currentStage, 2);
  EXPECT_EQ(tex().viewStage, 2);
  // The user picks another command for step 2 and leaves the mode.
  PreviewCommand(state(), kRowCopyBlueToAlfa);
  ASSERT_EQ(LeaveChangeMode(state(), kRowCopyBlueToAlfa), EditStatus::kDone);
  EXPECT_FALSE(tex().changeMode);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClear, kRowCopyBlueToAlfa, kRowInvertAlfa}));
  EXPECT_EQ(tex().currentStage, 4);
  EXPECT_EQ(history.history.size(), 3u);
  EXPECT_EQ(history.history[1], (test::HistoryRecorder::Entry{2, kRowCopyBlueToAlfa}));
  // Step 3 ran again on the new step 2: alpha 0 (blue of a cleared picture) inverted to 255.
  EXPECT_EQ(StagePointer(state(), 3)[3], 255);
}

TEST_F(ProgramEditing, LeavingChangeModeWithAHeaderPickedKeepsTheStep) {
  Commit(kRowClearAlfa);
  Commit(kRowInvertAlfa);
  ASSERT_EQ(EnterChangeMode(state(), 1), EditStatus::kDone);
  ASSERT_EQ(LeaveChangeMode(state(), kRowFilters), EditStatus::kDone);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClearAlfa, kRowInvertAlfa}));
  EXPECT_EQ(tex().currentStage, 3);
  EXPECT_EQ(StagePointer(state(), 2)[3], 0);
}

TEST_F(ProgramEditing, ClearProgramEmptiesItAndTheDrwTxtTexts) {
  Commit(kRowClearAlfa);
  std::strcpy(step(2).text.data(), "HI");
  Commit(kRowDrwTxt, {0, 0, 14});
  ClearProgram(state());
  EXPECT_EQ(tex().currentStage, 1);
  EXPECT_EQ(tex().viewStage, 1);
  EXPECT_EQ(step(2).text[0], 0);
  EXPECT_TRUE(history.history.empty());
  EXPECT_EQ(StagePointer(state(), 1)[3], 0);
}

TEST_F(ProgramEditing, AFullProgramRefusesAppendAndInsert) {
  tex().textureSize = 1024;
  for (int i = 0; i < MaxProgramSteps(1024); ++i) Commit(kRowEmpty);
  EXPECT_EQ(tex().currentStage, 126);
  EXPECT_EQ(AppendCommand(state(), kRowEmpty), EditStatus::kProgramFull);
  EXPECT_EQ(InsertEmpty(state(), 1), EditStatus::kProgramFull);
  EXPECT_EQ(tex().currentStage, 126);
  // Such a program cannot move to a size that holds fewer stages... but fits every smaller size.
  EXPECT_EQ(ChangeTextureSize(state(), 512), EditStatus::kDone);
  EXPECT_EQ(MaxProgramSteps(512), kMaxProgramSteps);
  for (int i = 0; i < 2; ++i) Commit(kRowEmpty);
  EXPECT_EQ(ChangeTextureSize(state(), 1024), EditStatus::kTooLarge);
  EXPECT_EQ(tex().textureSize, 512);
}

TEST_F(ProgramEditing, DefaultsFollowUseAndDefPRestoresThem) {
  SetCommandDefaults(tex(), kRowCells, {1, 2, 3, 4, 0, 0, 0});
  EXPECT_EQ(tex().table.rows[kRowCells].defaults[0], 1);
  EXPECT_EQ(tex().table.rows[kRowCells].defaults[3], 4);
  RestoreFactoryDefaults(tex(), kRowCells);
  const auto& d = tex().table.rows[kRowCells].defaults;
  EXPECT_EQ((std::array<int32_t, 4>{d[0], d[1], d[2], d[3]}),
            (std::array<int32_t, 4>{166, 233, 166, 233}));
}

TEST_F(ProgramEditing, MakingASlotCurrentCommitsTheOldOneAndReplaysTheNewOne) {
  Commit(kRowClearAlfa);
  MakeTextureCurrent(state(), 7);
  EXPECT_EQ(tex().slots[0].stageCount, 2);
  EXPECT_EQ(tex().currentStage, 1);
  EXPECT_EQ(tex().textureSize, 32);
  MakeTextureCurrent(state(), 0);
  EXPECT_EQ(tex().currentStage, 2);
  EXPECT_EQ(tex().viewStage, 2);
  EXPECT_EQ(StagePointer(state(), 1)[3], 255);
  EXPECT_EQ(history.history.size(), 1u);
}

// While a step is being changed, CurrentStage stands at that step; what is saved and what a slot
// change commits is still the whole program.
TEST_F(ProgramEditing, ChangeModeKeepsTheWholeProgramForSavesAndSlotChanges) {
  Commit(kRowClear);
  Commit(kRowClearAlfa);
  Commit(kRowInvertAlfa);
  const std::string whole = WriteTextureText(state());
  ASSERT_EQ(EnterChangeMode(state(), 2), EditStatus::kDone);
  EXPECT_EQ(WriteTextureText(state()), whole);
  EXPECT_EQ(ProgramStageCount(tex()), 4);

  // The pack writer's walk over the slots comes back to the step being changed.
  SelectTextureSlot(state(), 9);
  EXPECT_EQ(tex().slots[0].stageCount, 4);
  SelectTextureSlot(state(), 0);
  EXPECT_EQ(tex().currentStage, 2);
  EXPECT_TRUE(tex().changeMode);

  // Making another slot current ends the mode as "OK" does, with the picked command.
  tex().pickedRow = kRowCopyBlueToAlfa;
  PreviewCommand(state(), kRowCopyBlueToAlfa);
  MakeTextureCurrent(state(), 9);
  EXPECT_FALSE(tex().changeMode);
  EXPECT_EQ(tex().slots[0].stageCount, 4);
  MakeTextureCurrent(state(), 0);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClear, kRowCopyBlueToAlfa, kRowInvertAlfa}));

  // A size the whole program does not fit is refused, whatever step is being changed.
  tex().textureSize = 1024;
  for (int i = 4; i <= MaxProgramSteps(1024); ++i) Commit(kRowEmpty);
  ChangeTextureSize(state(), 512);
  Commit(kRowEmpty);
  ASSERT_EQ(EnterChangeMode(state(), 1), EditStatus::kDone);
  EXPECT_EQ(ChangeTextureSize(state(), 1024), EditStatus::kTooLarge);

  // A load drops the mode: the program it brings has nothing to do with the step.
  DropChangeMode(state());
  EXPECT_FALSE(tex().changeMode);
  EXPECT_EQ(tex().currentStage, MaxProgramSteps(1024) + 2);
}

}  // namespace
}  // namespace quob
