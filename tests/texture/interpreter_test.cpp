/*
 * Checks the texture interpreter against real stage buffers: how a command row runs, how a stored
 * program is replayed, and how animation commands rewrite other steps. Tests put values in the
 * shared sliders or the program of slot 0, set currentStage, run one command or a full replay,
 * then compare stage bytes, sliders or step parameters. Step i writes stage i, so a program of n
 * steps leaves currentStage at n + 1. Two broader tests guard the shortcut by which a replay skips
 * copying the previous stage, one command by command and one with pseudo-random programs.
 */
#include "texture/interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "support/test_support.h"
#include "texture/command_routines.h"
#include "texture/command_table.h"
#include "texture/program_editing.h"
#include "texture/stages.h"

namespace quob {
namespace {

// GoogleTest builds a new fixture object for each test, so stages, sliders and animation state do
// not carry over from one test to the next.
class Interpreter : public ::testing::Test {
 protected:
  ProjectState& state() { return fx.state(); }
  TextureStore& tex() { return fx.state().textures; }
  // Returns a reference into slot 0, so writing through it edits the stored program. The index is
  // the step number, counted from 1.
  TextureCommand& step(int i) { return tex().slots[0].program[i]; }
  // Writes only the command of each step and leaves its parameters as they were. Three rows fill
  // steps 1 to 3 and set currentStage to 4, the stage after the last step.
  void SetProgram(std::initializer_list<int> rows) {
    int i = 1;
    for (int r : rows) step(i++).command = r;
    tex().currentStage = i;
  }
  // Pixels are four bytes in blue, green, red, alpha order, so alpha is byte 3. The range follows
  // the current textureSize; change the size before filling, not after.
  void FillStage(int k, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
    uint8_t* p = StagePointer(state(), k);
    for (size_t i = 0; i < PictureBytes(tex().textureSize); i += 4) {
      p[i] = b;
      p[i + 1] = g;
      p[i + 2] = r;
      p[i + 3] = a;
    }
  }
  test::StateFixture fx;
};

TEST(CommandTable, RowsAreTheStoredNumbers) {
  TextureStore t;
  BuildCommandTable(t);
  // The length counts rows 0 to 60. The closing "end" row sits at index 61, outside that count,
  // yet is still readable.
  EXPECT_EQ(t.table.length, 61);
  struct Row {
    int row;
    std::string_view name;
    int count;
  };
  const Row rows[] = {{0, "::Generators", 0},  {1, "Cells", 4},      {6, "List", 7},
                      {9, "RenderScene", 2},   {15, "DrwTxt", 3},    {29, "Map2dPShift", 3},
                      {30, "Map2dPShift2", 5}, {40, "Mixer", 5},     {46, "ClearAlfa", 0},
                      {47, "::Color", 0},      {52, "SetTxBase", 7}, {60, "Empty", 0},
                      {61, "end", 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(t.table.rows[r.row].name, r.name);
    EXPECT_EQ(t.table.rows[r.row].paramCount, r.count) << r.name;
  }
  EXPECT_STREQ(t.table.rows[11].paramNames[3], "heith");
  // A default of 99 is no real stage for a short program; the clamp turns it into the previous
  // stage, as the stage reference test below shows for 99 at stage 3.
  EXPECT_EQ(t.table.rows[40].defaults[0], 99);
  EXPECT_TRUE(IsCategoryHeader(t.table, 16));
  EXPECT_FALSE(IsExecutableRow(t.table, 61));
  EXPECT_FALSE(IsExecutableRow(t.table, 10));
  EXPECT_TRUE(IsExecutableRow(t.table, 60));
  // Every command of the table has its routine; a family that forgets to register one would
  // silently leave its steps a copy of the previous stage.
  for (int row = 0; row < kCommandRowCount; ++row) {
    // The equality works both ways: it also fails if a header or other non-executable row has a
    // routine.
    EXPECT_EQ(Routines().byRow[row] != nullptr, IsExecutableRow(t.table, row)) << row;
  }
}

TEST_F(Interpreter, ClearAtStageOneGivesAnAllZeroPicture) {
  FillStage(1, 9, 9, 9, 9);
  tex().currentStage = 1;
  ExecuteCommand(state(), kRowClear);
  const uint8_t* p = StagePointer(state(), 1);
  // The range assumes the fixture's texture size is 32. ASSERT stops at the first wrong byte
  // instead of reporting thousands.
  for (size_t i = 0; i < PictureBytes(32); ++i) ASSERT_EQ(p[i], 0) << i;
}

TEST_F(Interpreter, RowsOutsideTheTableAndHeadersDoNothing) {
  FillStage(1, 1, 2, 3, 4);
  tex().currentStage = 1;
  // Covers one row below the table, the "end" row, rows beyond it, and a category header inside
  // it.
  for (int row : {-1, 61, 62, 99, int(kRowGeometry)}) ExecuteCommand(state(), row);
  EXPECT_EQ(StagePointer(state(), 1)[3], 4);
}

TEST_F(Interpreter, StageReferencesAreClampedAndWrittenBack) {
  // A Mixer previewed at stage 3 (a 3-step program once committed) reads stages 1..2.
  tex().currentStage = 3;
  // The upper limit is currentStage - 1, so at stage 3 both sources of 99 become 2.
  tex().sliders = {99, 99, 128, 128, 0, 0, 0};
  ExecuteCommand(state(), kRowMixer);
  EXPECT_EQ(tex().sliders[0], 2);
  EXPECT_EQ(tex().sliders[1], 2);
  tex().sliders = {0, -5, 0, 0, 0, 0, 0};
  ExecuteCommand(state(), kRowMap2dPShift2);
  EXPECT_EQ(tex().sliders[0], 1);
  EXPECT_EQ(tex().sliders[1], -5);  // not a stage reference
  // AddSprite's reference is only raised to at least 1.
  tex().sliders = {0, 0, 0, 0, 0, 0, 0};
  ExecuteCommand(state(), kRowAddSprite);
  EXPECT_EQ(tex().sliders[2], 1);
  // 200 is far above currentStage, which is still 3, and must survive: this reference has no upper
  // clamp.
  tex().sliders[2] = 200;
  ExecuteCommand(state(), kRowAddSprite);
  EXPECT_EQ(tex().sliders[2], 200);
}

TEST_F(Interpreter, ReplayRebuildsEveryStageAndIsRepeatable) {
  // Alpha traces the order of the steps: ClearAlfa gives 255, copying the blue of a cleared
  // picture gives 0, and inverting gives 255 again.
  SetProgram({kRowClearAlfa, kRowCopyBlueToAlfa, kRowInvertAlfa});
  FillStage(0, 7, 7, 7, 7);  // replay clears stage 0 first
  RegenerateTexture(state(), ReplayMode::kPlain);
  EXPECT_EQ(tex().currentStage, 4);
  EXPECT_EQ(tex().viewStage, 3);
  EXPECT_EQ(StagePointer(state(), 0)[0], 0);
  EXPECT_EQ(StagePointer(state(), 1)[3], 255);
  EXPECT_EQ(StagePointer(state(), 2)[3], 0);
  EXPECT_EQ(StagePointer(state(), 3)[3], 255);
  // The stage after the last step must hold a copy of the last finished one, even when copies
  // between steps are skipped.
  EXPECT_EQ(std::memcmp(StagePointer(state(), 3), StagePointer(state(), 4), PictureBytes(32)), 0);
  // Copied out because the second replay writes the same stage buffers again.
  std::vector<uint8_t> first(StagePointer(state(), 3), StagePointer(state(), 3) + PictureBytes(32));
  RegenerateTexture(state(), ReplayMode::kPlain);
  EXPECT_EQ(std::memcmp(first.data(), StagePointer(state(), 3), first.size()), 0);
}

TEST_F(Interpreter, AnEmptyProgramRegeneratesToAZeroStage) {
  FillStage(1, 5, 5, 5, 5);
  RegenerateTexture(state(), ReplayMode::kPlain);
  EXPECT_EQ(tex().currentStage, 1);
  EXPECT_EQ(StagePointer(state(), 1)[0], 0);
  EXPECT_EQ(StagePointer(state(), 1)[3], 0);
}

TEST_F(Interpreter, TheEditorReplayReportsEveryStep) {
  test::HistoryRecorder history;
  history.AttachTo(state());
  SetProgram({kRowClearAlfa, kRowEmpty});
  RegenerateTexture(state(), ReplayMode::kEditorRefresh);
  // The recorded list has the last step first, each entry pairing a step number with its row.
  EXPECT_EQ(history.history,
            (std::vector<test::HistoryRecorder::Entry>{{2, kRowEmpty}, {1, kRowClearAlfa}}));
  // An editor refresh updates the view once per step, here twice; the count is not reset before
  // the next replay.
  EXPECT_EQ(history.viewUpdates, 2);
  RegenerateTexture(state(), ReplayMode::kCalcTexture);
  EXPECT_EQ(history.viewUpdates, 3);  // once, at the end
}

TEST_F(Interpreter, ReplayLoadsEachStepsValuesIntoTheControls) {
  SetProgram({kRowMixer});
  step(1).params = {5, 6, 7, 8, 9};
  RegenerateTexture(state(), ReplayMode::kPlain);
  // The sources were clamped to 1..0 at stage 1 and raised to 1; the others are the step's.
  EXPECT_EQ(tex().sliders[0], 1);
  EXPECT_EQ(tex().sliders[2], 7);
  EXPECT_EQ(tex().sliders[4], 9);
  EXPECT_EQ(step(1).params[0], 5);  // the stored step is not rewritten by the replay
}

// A command that says it writes all of out itself must give the same bytes whatever out held:
// the replay then skips the copy of previous into out.
TEST(CommandRoutines, RowsThatOverwriteOutIgnoreWhatItHeld) {
  constexpr int32_t kSets[][7] = {{0, 0, 0, 0, 0, 0, 0},
                                  {255, 255, 255, 255, 255, 255, 255},
                                  {128, 128, 128, 128, 128, 128, 128},
                                  {3, 200, 17, 90, 255, 1, 64},
                                  {-1, -1, -1, -1, -1, -1, -1},
                                  {1000, 2, 1000, 300, 1, 1000, 7}};
  int flagged = 0;
  for (int row = 0; row < kCommandRowCount; ++row) {
    if (!Routines().overwritesOut[size_t(row)]) continue;
    ++flagged;
    for (const auto& values : kSets) {
      std::vector<uint8_t> outs[2];
      for (int garbage = 0; garbage < 2; ++garbage) {
        // Both runs get a new state, so the initial contents of stage 3 are the sole difference
        // between them.
        test::StateFixture fx;
        ProjectState& s = fx.state();
        s.textures.textureSize = 32;
        s.textures.currentStage = 3;
        for (int k = 1; k <= 3; ++k) {
          uint8_t* p = StagePointer(s, k);
          // The multiplier differs per stage so that a routine reading the wrong one shows up:
          // byte 8 is 48, 85 and 122 in stages 1, 2 and 3.
          for (size_t i = 0; i < PictureBytes(32); ++i) p[i] = uint8_t(i * (k * 37 + 11) >> 3);
        }
        // The first run starts with previous copied into out, as a replay does for unflagged rows;
        // the second keeps the unrelated pattern.
        if (!garbage) CopyStage(s, 2, 3);
        std::copy(std::begin(values), std::end(values), s.textures.sliders.begin());
        ExecuteCommand(s, row);
        outs[garbage].assign(StagePointer(s, 3), StagePointer(s, 3) + PictureBytes(32));
      }
      ASSERT_EQ(outs[0], outs[1]) << "row " << row << " reads out, values from " << values[0];
    }
  }
  // Without this floor the test would pass with nothing checked if the flags were lost.
  EXPECT_GE(flagged, 30);
}

// The replay as written: every finished stage copied into the next one at once.
void ReplayCopyingEveryStep(ProjectState& s) {
  TextureStore& t = s.textures;
  // Saved first because the loop moves currentStage, which the commands read to find their output
  // and to clamp stage references.
  const int m = t.currentStage;
  t.currentStage = 1;
  ClearStage(s, 1);
  ClearStage(s, 0);
  for (int i = 1; i <= m - 1; ++i) {
    // Must come before ExecuteCommand, which takes its values from the sliders and not from the
    // stored step.
    LoadStepIntoSliders(s, i);
    ExecuteCommand(s, t.slots[0].program[size_t(i)].command);
    t.viewStage = i;
    CopyStage(s, i, i + 1);
    t.currentStage = i + 1;
  }
  t.currentStage = m;
  t.viewStage = m - 1;
}

TEST(Replay, GivesTheStagesOfCopyingEveryStep) {
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    // The fixed seed makes failures repeatable. The shift drops the low bits, which repeat with
    // short periods in a generator of this kind.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  TextureStore table;
  BuildCommandTable(table);
  for (int program = 0; program < 12; ++program) {
    test::StateFixture a, b;
    const int steps = 20 + int(next(25));
    for (ProjectState* s : {&a.state(), &b.state()}) {
      s->textures.textureSize = 64;
      s->textures.currentStage = steps + 1;
    }
    for (int i = 1; i <= steps; ++i) {
      int row;
      // Draws again until the row is executable and not RenderScene, so each step holds a real
      // command.
      do row = int(next(kCommandRowCount));
      while (!IsExecutableRow(table.table, row) || row == kRowRenderScene);
      TextureCommand rec;
      rec.command = row;
      for (int k = 0; k < 7; ++k) rec.params[size_t(k)] = int32_t(next(256));
      if (row == kRowCells) rec.params[3] = int32_t(next(64));
      // Both states get the identical record, leaving the way of replaying as the only difference.
      a.state().textures.slots[0].program[size_t(i)] = rec;
      b.state().textures.slots[0].program[size_t(i)] = rec;
    }
    RegenerateTexture(a.state(), ReplayMode::kPlain);
    ReplayCopyingEveryStep(b.state());
    EXPECT_EQ(a.state().textures.viewStage, b.state().textures.viewStage);
    EXPECT_EQ(a.state().textures.sliders, b.state().textures.sliders);
    // Includes stage 0 and the stage after the last step, so a skipped copy at either end is
    // noticed too.
    for (int k = 0; k <= steps + 1; ++k) {
      ASSERT_EQ(
          std::memcmp(StagePointer(a.state(), k), StagePointer(b.state(), k), PictureBytes(64)), 0)
          << "program " << program << ", stage " << k << " (row "
          << a.state().textures.slots[0].program[size_t(std::max(k, 1))].command << ")";
    }
  }
}

class AnimationCommands : public Interpreter {
 protected:
  // Runs a row straight from the sliders, without storing it as a step or moving currentStage.
  void RunRow(int row, std::array<int32_t, 7> values) {
    tex().sliders = values;
    ExecuteCommand(state(), row);
  }
};

// The lock is set in a new fixture, which is why the other animation tests clear it first. Here
// neither the base values nor the target step may change.
TEST_F(AnimationCommands, DoNothingWhileTheLockIsSet) {
  SetProgram({kRowSetTxBase, kRowSinAnimP, kRowEmpty});
  step(3).params = {1, 2, 3, 4, 5, 6, 7};
  tex().currentStage = 2;
  RunRow(kRowSetTxBase, {100, 100, 100, 100, 100, 100, 100});
  RunRow(kRowSinAnimP, {3, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(tex().animation.base[0], 0);
  EXPECT_EQ(step(3).params[0], 1);
}

TEST_F(AnimationCommands, SinAnimPWithBaseOnlySetsAllSevenParameters) {
  tex().animationLock = 0;
  SetProgram({kRowSinAnimP, kRowInvertAlfa});
  tex().currentStage = 1;
  RunRow(kRowSetTxBase, {100, 100, 100, 100, 100, 100, 100});
  // The first value names the step to rewrite. No amplitude has been given, so the wave adds
  // nothing and the base of 100 arrives unchanged.
  RunRow(kRowSinAnimP, {2, 0, 0, 0, 0, 0, 0});
  for (int k = 0; k < 7; ++k) EXPECT_EQ(step(2).params[k], 100) << k;
}

TEST_F(AnimationCommands, WavesFollowAnimationTime) {
  tex().animationLock = 0;
  SetProgram({kRowEmpty, kRowEmpty});
  tex().currentStage = 1;
  state().render.animationTime = 64.0;
  RunRow(kRowSetTxBase, {100, 100, 100, 100, 100, 100, 100});
  RunRow(kRowSetTxAmp, {50, 50, 50, 50, 50, 50, 50});
  RunRow(kRowSetTxSpd, {2, 0, 0, 0, 0, 0, 0});
  RunRow(kRowSetTxFz, {0, 64, 0, 0, 0, 0, 0});
  RunRow(kRowSinAnimP, {2, 0, 0, 0, 0, 0, 0});
  // sin((2 * 64 + 0) / 128) = sin(1): 100 + 42.07 -> 142; slot 2: sin(0.5) -> 123; others 100.
  EXPECT_EQ(step(2).params[0], 142);
  // sin(0.5) * 50 + 100 is 123.97, so this also proves truncation; rounding would give 124.
  EXPECT_EQ(step(2).params[1], 123);
  EXPECT_EQ(step(2).params[2], 100);
  state().render.animationTime = 192.0;
  RunRow(kRowSetTxSpd, {2, 0, 0, 0, 0, 0, 0});
  RunRow(kRowSetTxFz, {0, 0, 0, 0, 0, 0, 0});
  // The base of 100 is kept from the earlier command. The absolute value is taken before the
  // multiplication, so a negative amplitude pulls the result below the base.
  RunRow(kRowSetTxAmp, {-50, 0, 0, 0, 0, 0, 0});
  RunRow(kRowAbsSinAnimP, {2, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(step(2).params[0], 92);  // |sin 3| * -50 + 100 = 92.94, truncated
}

TEST_F(AnimationCommands, CycleAnimPKeepsTheLowByte) {
  tex().animationLock = 0;
  SetProgram({kRowEmpty, kRowEmpty});
  tex().currentStage = 1;
  // Chosen so the quotient is not whole: -7.81 truncates to -7 and gives 31, while rounding down
  // to -8 would give 34.
  state().render.animationTime = 1000.0;
  RunRow(kRowSetTxBase, {10, 0, 0, 0, 0, 0, 0});
  RunRow(kRowSetTxAmp, {3, 0, 0, 0, 0, 0, 0});
  RunRow(kRowSetTxSpd, {1, 0, 0, 0, 0, 0, 0});
  RunRow(kRowSetTxFz, {0, 0, 0, 0, 0, 0, 0});
  RunRow(kRowCycleAnimP, {2, 0, 0, 0, 0, 0, 0});
  // trunc(1000 * -1/128) = -7; (10 - (-7) * 3) & 255 = 31.
  EXPECT_EQ(step(2).params[0], 31);
  EXPECT_EQ(step(2).params[1], 0);
}

TEST_F(AnimationCommands, NeverRewriteAnimationStepsOrRecordsPastTheSlot) {
  tex().animationLock = 0;
  SetProgram({kRowSetTxBase, kRowSinAnimP});
  tex().currentStage = 1;
  RunRow(kRowSetTxBase, {100, 100, 100, 100, 100, 100, 100});
  step(1).params = {1, 1, 1, 1, 1, 1, 1};
  // Targets step 1, itself an animation command, so its parameters must stay 1 although the base
  // is 100.
  RunRow(kRowSinAnimP, {1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(step(1).params[0], 1);
  RunRow(kRowSinAnimP, {255, 0, 0, 0, 0, 0, 0});  // slots hold records 0..254 only
  // Negative targets must be ignored as well. These last two calls have no value to compare; they
  // only have to return.
  RunRow(kRowSinAnimP, {-3, 0, 0, 0, 0, 0, 0});
  SUCCEED();
}

}  // namespace
}  // namespace quob
