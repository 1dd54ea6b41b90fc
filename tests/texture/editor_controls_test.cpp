/*
 * Drives the texture editor's controls through their functions, without a window. A pick chooses
 * the table row that later calls act on and loads its defaults into the sliders, so the tests pick
 * first and then move, step, click, restore or type. Sliders and table defaults are checked
 * separately, because some controls change both and others only the sliders. Each test gets a
 * fresh state, so edited defaults do not carry over.
 */
#include "texture/editor_controls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_support.h"
#include "texture/command_table.h"

namespace quob {
namespace {

class EditorControls : public ::testing::Test {
 protected:
  ProjectState& state() { return fx.state(); }
  TextureStore& tex() { return fx.state().textures; }
  // Points into the live table, so each call shows the defaults as the controls have left them.
  const int32_t* defaults(int row) { return tex().table.rows[row].defaults.data(); }
  std::string text() { return tex().slots[0].program[size_t(tex().currentStage)].text.data(); }

  test::StateFixture fx;
};

TEST_F(EditorControls, APickLoadsTheCommandsDefaultsAndAHeaderPicksNothingToPreview) {
  tex().sliders = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_TRUE(PickCommand(state(), kRowCells));
  EXPECT_EQ(tex().pickedRow, kRowCells);
  // Cells has four parameters; the last three sliders keep their old 9.
  EXPECT_EQ(tex().sliders, (std::array<int32_t, 7>{166, 233, 166, 233, 9, 9, 9}));
  EXPECT_FALSE(PickCommand(state(), kRowFilters));
  // The header does become the picked row although the call returns false, unlike row 61 below,
  // which leaves the pick alone.
  EXPECT_EQ(tex().pickedRow, kRowFilters);
  EXPECT_FALSE(PickedHasParameter(state(), 0));
  EXPECT_FALSE(PickCommand(state(), 61));  // "end" is not in the list
  EXPECT_EQ(tex().pickedRow, kRowFilters);
}

TEST_F(EditorControls, TabWrapsFromTheLastRowToRowOneAndBack) {
  EXPECT_EQ(TabPickRow(5, false), 6);
  EXPECT_EQ(TabPickRow(60, false), 1);
  EXPECT_EQ(TabPickRow(5, true), 4);
  EXPECT_EQ(TabPickRow(1, true), 60);
  // Row 0 lies outside the cycle of 1 to 60, and stepping back from it also lands on 60.
  EXPECT_EQ(TabPickRow(0, true), 60);
}

// Slider moves make the picked command's defaults; "+" and "-" stay within 0..255 and leave the
// defaults alone; the wheel with a key held moves one default.
TEST_F(EditorControls, ParameterChangesKeepTheRangeAndFollowTheirDefaultRules) {
  PickCommand(state(), kRowCells);
  MoveParameter(state(), 1, 300);
  EXPECT_EQ(tex().sliders[1], 255);
  EXPECT_EQ(defaults(kRowCells)[1], 255);
  EXPECT_EQ(defaults(kRowCells)[0], 166);

  StepParameter(state(), 1, +1);
  EXPECT_EQ(tex().sliders[1], 255);
  MoveParameter(state(), 2, 0);
  StepParameter(state(), 2, -1);
  EXPECT_EQ(tex().sliders[2], 0);
  StepParameter(state(), 3, -1);
  EXPECT_EQ(tex().sliders[3], 232);
  // The slider went down to 232, but a step leaves the default at 233.
  EXPECT_EQ(defaults(kRowCells)[3], 233);

  struct Case {
    int start, delta, expected;
  };
  // A delta of 120 adds 2 but -120 takes away 3, so the two directions do not mirror each other. A
  // delta of 30 is too small to move 100, and the ends stop at 0 and 255.
  for (const Case& c : {Case{100, 120, 102}, Case{100, -120, 97}, Case{254, 240, 255},
                        Case{1, -240, 0}, Case{100, 30, 100}}) {
    tex().sliders[2] = c.start;
    ASSERT_TRUE(WheelParameter(state(), 2, c.delta));
    EXPECT_EQ(tex().sliders[2], c.expected) << c.start << " " << c.delta;
    // The default takes the slider's new value rather than moving by its own amount: in the last
    // case it goes from 0 to 100 although the slider stays still.
    EXPECT_EQ(defaults(kRowCells)[2], c.expected);
  }
  EXPECT_FALSE(WheelParameter(state(), 4, 120));  // Cells has four parameters
}

TEST_F(EditorControls, ClicksSetPositionsOnlyForCommandsWhoseFirstParameterIsX) {
  PickCommand(state(), kRowCircle);
  // The 300 is clamped to 255, and both coordinates become defaults as well.
  ASSERT_TRUE(SetPickedPosition(state(), 128, 300));
  EXPECT_EQ(tex().sliders[0], 128);
  EXPECT_EQ(tex().sliders[1], 255);
  EXPECT_EQ(defaults(kRowCircle)[0], 128);
  EXPECT_EQ(defaults(kRowCircle)[1], 255);
  for (int row : {kRowCells, kRowBlur, kRowAddNoise, kRowGenerators}) {
    PickCommand(state(), row);
    const auto before = tex().sliders;
    EXPECT_FALSE(SetPickedPosition(state(), 10, 10)) << row;
    EXPECT_EQ(tex().sliders, before);
  }
  PickCommand(state(), kRowTwirl);
  EXPECT_TRUE(SetPickedPosition(state(), 10, 20));
}

TEST_F(EditorControls, DefPRestoresTheFactoryRowAndLoadsIt) {
  PickCommand(state(), kRowCells);
  // Changes the default too, so there is something for the restore to undo.
  MoveParameter(state(), 0, 1);
  ASSERT_TRUE(RestorePickedDefaults(state()));
  EXPECT_EQ(defaults(kRowCells)[0], 166);
  EXPECT_EQ(tex().sliders[0], 166);
  PickCommand(state(), kRowColor);
  EXPECT_FALSE(RestorePickedDefaults(state()));
}

TEST_F(EditorControls, DrwTxtTextTakesItsCharactersAsCapitalsUpTo31) {
  // The text belongs to the current stage's program, so the stage is set before typing and
  // `text()` reads the same one.
  tex().currentStage = 3;
  PickCommand(state(), kRowDrwTxt);
  EXPECT_TRUE(DrawTextPicked(state()));
  for (char32_t c : {U'h', U'I', U' ', U'7', U'!', U',', U'.', U'?'}) {
    EXPECT_TRUE(TypeDrawTextCharacter(state(), c));
  }
  for (char32_t c : {U';', U'\t', U'-', U'\u00e9', U'\n'}) {
    EXPECT_FALSE(TypeDrawTextCharacter(state(), c));
  }
  EXPECT_EQ(text(), "HI 7!,.?");
  // Character 8 is backspace: it removes the last character, and returns false once nothing is
  // left.
  EXPECT_TRUE(TypeDrawTextCharacter(state(), 8));
  EXPECT_EQ(text(), "HI 7!,.");
  // Seven characters are already there, so 24 of these 40 fit and the rest are refused.
  for (int i = 0; i < 40; ++i) TypeDrawTextCharacter(state(), U'X');
  EXPECT_EQ(text().size(), 31u);
  EXPECT_FALSE(TypeDrawTextCharacter(state(), U'Y'));
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(TypeDrawTextCharacter(state(), 8));
  EXPECT_FALSE(TypeDrawTextCharacter(state(), 8));  // empty stays empty
  EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace quob
