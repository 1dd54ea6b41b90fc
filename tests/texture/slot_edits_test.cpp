/*
 * Drives the texture editor's operations and checks that undo and redo bring back exact earlier
 * states. The fixture's Ok helper commits steps as the editor would, while the texture text serves
 * as a fingerprint of the current slot, joined in one test by the final picture and the recorded
 * history. Edits are kept per slot, and the tests rely on their order: undo walks back from the
 * newest edit, redo walks forward again, and a new edit after an undo ends the redo branch. Change
 * mode blocks undo until it is committed.
 */
#include "texture/slot_edits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "texture/command_table.h"
#include "texture/editor_controls.h"
#include "texture/stages.h"
#include "texture/texture_text.h"

namespace quob {
namespace {

class SlotEdits : public ::testing::Test {
 protected:
  // The recorder has to be attached before the first edit, or its history would miss steps.
  void SetUp() override { history.AttachTo(state()); }
  ProjectState& state() { return fx.state(); }
  TextureStore& tex() { return fx.state().textures; }
  // The current slot as its file would hold it: name, type, size and every step.
  std::string Program() { return WriteTextureText(state()); }
  // Steps fill stages from 1 and currentStage is one past the last, so the result lies one below
  // it; with an empty program this reads stage 0. The bytes are copied because later edits render
  // into the same stages.
  std::vector<uint8_t> FinalPicture() {
    const uint8_t* p = StagePointer(state(), tex().currentStage - 1);
    return {p, p + PictureBytes(tex().textureSize)};
  }

  // Picks `row`, sets its first parameters and presses "OK".
  void Ok(int row, std::initializer_list<int> values = {}) {
    // MoveParameter takes no row and acts on the picked command, so the pick comes first.
    PickCommand(state(), row);
    int k = 0;
    for (int v : values) MoveParameter(state(), k++, v);
    PreviewCommand(state(), row);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(CommitPickedCommand(state()), EditStatus::kDone);
  }

  test::StateFixture fx;
  test::HistoryRecorder history;
};

// Every kind of edit is taken back by undo and done again by redo, with the program bytes, the
// history and the picture as they were.
TEST_F(SlotEdits, UndoAndRedoGiveBackTheSameProgramAfterEveryKindOfEdit) {
  Ok(kRowCells);
  Ok(kRowBlur, {2, 0});
  Ok(kRowInvert);
  struct Edit {
    const char* what;
    std::function<void()> run;
  };
  // The edits run in this order on one slot, each starting from the redone result of the one
  // before. Insert, Delete and Change therefore need the steps committed above them, and Clear All
  // comes after them.
  const std::vector<Edit> edits = {
      {"OK",
       [&] {
         Ok(kRowCircle, {10, 20, 30});
       }},
      {"Insert", [&] { ASSERT_EQ(InsertStep(state(), 2), EditStatus::kDone); }},
      {"Delete", [&] { ASSERT_EQ(DeleteStep(state(), 1), EditStatus::kDone); }},
      {"Change",
       [&] {
         ASSERT_EQ(BeginChange(state(), 2), EditStatus::kDone);
         PickCommand(state(), kRowMedian);
         PreviewCommand(state(), kRowMedian);
         ASSERT_EQ(CommitPickedCommand(state()), EditStatus::kDone);
       }},
      {"Clear All", [&] { ClearTexture(state()); }},
      {"size", [&] { ASSERT_EQ(SetTextureSize(state(), 64), EditStatus::kDone); }},
      {"type", [&] { ASSERT_TRUE(SetTextureType(state(), kTextureDmap)); }},
      {"name", [&] { SetTextureName(state(), "bricks"); }},
  };
  for (const Edit& e : edits) {
    const std::string before = Program();
    const std::vector<uint8_t> picture = FinalPicture();
    const auto entries = history.history;
    e.run();
    const std::string after = Program();
    // An edit that left the text unchanged would make the undo check below prove nothing.
    ASSERT_NE(after, before) << e.what;
    ASSERT_TRUE(UndoSlotEdit(state())) << e.what;
    EXPECT_EQ(Program(), before) << e.what;
    EXPECT_EQ(FinalPicture(), picture) << e.what;
    EXPECT_EQ(history.history, entries) << e.what;
    ASSERT_TRUE(RedoSlotEdit(state())) << e.what;
    EXPECT_EQ(Program(), after) << e.what;
    // The redo above took the only undone edit, so a second one must report failure.
    EXPECT_FALSE(RedoSlotEdit(state())) << e.what;
  }
}

TEST_F(SlotEdits, UndoWalksBackThroughInsertDeleteAndChangeInOrder) {
  Ok(kRowCells);
  Ok(kRowBlur);
  // Holds the text before the first edit and after each one, so undoing edit i must give states[i
  // - 1] and redoing it states[i].
  std::vector<std::string> states = {Program()};
  ASSERT_EQ(InsertStep(state(), 1), EditStatus::kDone);
  states.push_back(Program());
  ASSERT_EQ(BeginChange(state(), 1), EditStatus::kDone);
  PickCommand(state(), kRowPlasm);
  CommitPickedCommand(state());
  states.push_back(Program());
  ASSERT_EQ(DeleteStep(state(), 3), EditStatus::kDone);
  states.push_back(Program());
  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(UndoSlotEdit(state()));
    EXPECT_EQ(Program(), states[i - 1]) << i;
  }
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(RedoSlotEdit(state()));
    EXPECT_EQ(Program(), states[i]) << i;
  }
  // A new edit after an undo starts a new branch: nothing is left to redo.
  ASSERT_TRUE(UndoSlotEdit(state()));
  Ok(kRowInvert);
  EXPECT_FALSE(CanRedoSlotEdit(state()));
}

TEST_F(SlotEdits, ChangeModeIsOneEditOnceItEndsAndBlocksUndoMeanwhile) {
  Ok(kRowCells);
  Ok(kRowBlur);
  const std::string before = Program();
  ASSERT_EQ(BeginChange(state(), 1), EditStatus::kDone);
  // The two committed steps could be undone, but not while a step is being changed.
  EXPECT_FALSE(CanUndoSlotEdit(state()));
  EXPECT_FALSE(UndoSlotEdit(state()));
  PickCommand(state(), kRowPlasm);
  ASSERT_EQ(Prerender(state()), EditStatus::kDone);  // a commit, and the mode goes on
  EXPECT_TRUE(tex().changeMode);
  PickCommand(state(), kRowClouds);
  ASSERT_EQ(CommitPickedCommand(state()), EditStatus::kDone);
  ASSERT_TRUE(UndoSlotEdit(state()));  // back to Plasm, as the prerender left it
  ASSERT_TRUE(UndoSlotEdit(state()));
  EXPECT_EQ(Program(), before);

  // Change mode ended without a change keeps no edit.
  const size_t depth = state().textureEdits.undo[0].size();
  ASSERT_EQ(BeginChange(state(), 2), EditStatus::kDone);
  CommitPickedCommand(state());  // the step's own command, picked by Change
  EXPECT_EQ(state().textureEdits.undo[0].size(), depth);
}

TEST_F(SlotEdits, TypingANameIsOneEditAndSemicolonsAndLineBreaksStayOut) {
  // Four calls stand for keystrokes; the single undo at the end takes back these and all later
  // names together.
  for (const char* typed : {"b", "br", "bri;", "bri\nck"}) SetTextureName(state(), typed);
  EXPECT_STREQ(tex().slots[0].name.data(), "brick");
  EXPECT_FALSE(SetTextureName(state(), "a;b"));
  // Shortening a name still returns true, unlike the semicolon above.
  EXPECT_TRUE(SetTextureName(state(), std::string(120, 'n')));
  EXPECT_EQ(std::strlen(tex().slots[0].name.data()), size_t(kNameFieldLength));
  // A long name is cut before a character that would not fit whole.
  const std::string prefix(size_t(kNameFieldLength) - 1, 'n');
  // The prefix leaves one byte free and the next character takes two in UTF-8, so it is dropped
  // whole. The t after it would fit, but the cut ends the name there.
  EXPECT_TRUE(SetTextureName(state(), prefix + "\xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(std::string(tex().slots[0].name.data()), prefix);
  ASSERT_TRUE(UndoSlotEdit(state()));
  EXPECT_STREQ(tex().slots[0].name.data(), "");
  EXPECT_FALSE(UndoSlotEdit(state()));
}

TEST_F(SlotEdits, DefPIsUndoneWithTheDefaultsItReplaced) {
  PickCommand(state(), kRowCells);
  // The value reaches the row's defaults as well as the slider, which is why undo must bring back
  // 7 in both.
  MoveParameter(state(), 0, 7);
  ASSERT_TRUE(RestoreDefaults(state()));
  EXPECT_EQ(tex().sliders[0], 166);
  ASSERT_TRUE(UndoSlotEdit(state()));
  EXPECT_EQ(tex().table.rows[kRowCells].defaults[0], 7);
  EXPECT_EQ(tex().sliders[0], 7);
  ASSERT_TRUE(RedoSlotEdit(state()));
  EXPECT_EQ(tex().table.rows[kRowCells].defaults[0], 166);
}

TEST_F(SlotEdits, EachSlotKeepsItsOwnEditsAtLeastAHundredDeep) {
  // More edits than kDepth, so the oldest are discarded and their steps stay after the last undo.
  // With a depth of 100, 30 steps would remain and currentStage would be 31.
  for (int i = 0; i < 130; ++i) Ok(kRowEmpty);
  MakeTextureCurrent(state(), 5);
  EXPECT_FALSE(CanUndoSlotEdit(state()));
  Ok(kRowInvert);
  MakeTextureCurrent(state(), 0);
  int undone = 0;
  while (UndoSlotEdit(state())) ++undone;
  EXPECT_EQ(undone, int(SlotEditHistory::kDepth));
  EXPECT_GE(undone, 100);
  EXPECT_EQ(tex().currentStage, 131 - int(SlotEditHistory::kDepth));
  MakeTextureCurrent(state(), 5);
  // The edit of slot 5 must have survived all the undoing in slot 0.
  ASSERT_TRUE(UndoSlotEdit(state()));
  EXPECT_EQ(tex().currentStage, 1);
}

TEST_F(SlotEdits, LoadingATextureIsUndoneAndAPackLoadForgetsEveryEdit) {
  Ok(kRowCells);
  const std::string before = Program();
  const std::string file =
      "texture generation log\ntsize=64;\nttype=0;\ntname=x;\nPlasm(1,2,3,4);\nend\n";
  ASSERT_TRUE(LoadTextureText(state(), file).ok);
  EXPECT_NE(Program(), before);
  ASSERT_TRUE(UndoSlotEdit(state()));
  EXPECT_EQ(Program(), before);
  // At this point the load can be redone and the first step undone, so both lists have something
  // to lose.
  ForgetSlotEdits(state());
  EXPECT_FALSE(CanRedoSlotEdit(state()));
  EXPECT_FALSE(CanUndoSlotEdit(state()));
}

}  // namespace
}  // namespace quob
