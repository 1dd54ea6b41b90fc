/*
 * Feeds program texts to the reader and checks the slot it fills, the warnings it returns, the
 * dialog messages it raises and the text the writer makes from that slot. A read goes into the
 * slot named by currentTexture and leaves currentStage one past the last step, and the writer
 * starts from the same two values. Tests that compare two programs therefore switch currentTexture
 * between reads. Problems show up in three places: a refusal in ok and error, a tolerated oddity
 * in warnings, and unknown commands in a single dialog message.
 */
#include "texture/texture_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_support.h"
#include "texture/command_table.h"
#include "texture/interpreter.h"
#include "texture/program_editing.h"

namespace quob {
namespace {

class TextureText : public ::testing::Test {
 protected:
  ProjectState& state() { return fx.state(); }
  TextureStore& tex() { return fx.state().textures; }
  // Follows currentTexture at each call, so after a test switches slots the same index names a
  // step of the other slot. Steps are numbered from 1.
  TextureCommand& step(int i) { return tex().slots[tex().currentTexture].program[i]; }
  // Puts currentStage back to 1, where Commands() lists nothing, so a second read in the same test
  // starts from an empty program.
  TextureTextResult Read(std::string_view text) {
    tex().currentStage = 1;
    return ReadTextureText(state(), text);
  }
  // currentStage is one past the last step: a program of three steps leaves it at 4, and the loop
  // visits 1, 2 and 3.
  std::vector<int> Commands() {
    std::vector<int> rows;
    for (int i = 1; i < tex().currentStage; ++i) rows.push_back(step(i).command);
    return rows;
  }
  test::StateFixture fx;
};

// Compared byte for byte with the writer's output, so it has to keep the writer's own form: no
// blanks after commas, LF line ends and a closing "end" line.
constexpr std::string_view kExample =
    "texture generation log\n"
    "tsize=256;\n"
    "ttype=0;\n"
    "tname=brick wall;\n"
    "Cells(166,233,166,233);\n"
    "Blur(1,0);\n"
    "DrwTxt(0,0,14,HELLO);\n"
    "end\n";

TEST_F(TextureText, ReadsTheExampleAndWritesItBackByteForByte) {
  ASSERT_TRUE(Read(kExample).ok);
  EXPECT_EQ(tex().textureSize, 256);
  EXPECT_EQ(tex().slots[0].storedSize, 256);
  EXPECT_STREQ(tex().slots[0].name.data(), "brick wall");
  EXPECT_EQ(Commands(), (std::vector<int>{kRowCells, kRowBlur, kRowDrwTxt}));
  EXPECT_EQ(step(1).params[1], 233);
  EXPECT_STREQ(step(3).text.data(), "HELLO");
  EXPECT_EQ(step(3).params[2], 14);
  EXPECT_EQ(WriteTextureText(state()), kExample);
}

TEST_F(TextureText, AnEmptyProgramIsTheHeaderAndEnd) {
  // The percent sign must come out as it stands; a writer that used the name as a format string
  // would garble it.
  std::strcpy(tex().slots[0].name.data(), "100% gray");
  tex().slots[0].type = kTextureDmap;
  EXPECT_EQ(WriteTextureText(state()),
            "texture generation log\ntsize=32;\nttype=2;\ntname=100% gray;\nend\n");
}

TEST_F(TextureText, LongerNamesWinOverTheirPrefixes) {
  // Invert begins InvertAlfa, Clear begins ClearRGB, and Map2dPShift begins Map2dPShift2. A reader
  // that took the first name that fits would pick the shorter command and lose the fifth value
  // checked below.
  ASSERT_TRUE(Read("tsize=32;\nttype=0;\ntname=;\nInvertAlfa();\nClearRGB();\nClear();\n"
                   "Map2dPShift2(1,2,3,4,5);\nMap2dPShift(1,2,3);\nSharpen();\nend\n")
                  .ok);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowInvertAlfa, kRowClearRGB, kRowClear, kRowMap2dPShift2,
                                          kRowMap2dPShift, kRowSharpen}));
  EXPECT_EQ(step(4).params[4], 5);
}

TEST_F(TextureText, AnUnknownCommandBecomesAnEmptyStepAndIsNamedInOneMessage) {
  // The third argument is the source name, passed with its own quotes and put into the message
  // unchanged. The control byte in Twist's line has to appear there as a readable escape.
  ASSERT_TRUE(ReadTextureText(state(),
                              "tsize=64;\nttype=0;\ntname=x;\nClearAlfa();\nSwirl(1,2);\n"
                              "Mixer(1,2,128,128,0);\nTwist(\x01);\nend\n",
                              "\"a.ptx\"")
                  .ok);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClearAlfa, kRowEmpty, kRowMixer, kRowEmpty}));
  EXPECT_EQ(step(3).params[1], 2);  // stage numbers of the later steps stay as written
  ASSERT_EQ(fx.dialogs().messages.size(), 1u);
  EXPECT_EQ(fx.dialogs().messages[0].text,
            "unknown command in \"a.ptx\":\nstep 2: \"Swirl(1,2);\"\nstep 4: \"Twist(\\x01);\"");
  EXPECT_EQ(fx.dialogs().messages[0].caption, "error");
}

TEST(UnknownCommandMessage, ListsTenLinesThenCountsTheRest) {
  std::vector<UnknownCommandPlace> lines;
  for (int k = 0; k < 13; ++k) lines.push_back({k, {k + 1, "X();"}});
  const std::string m = UnknownCommandMessage("\"p.psc\"", lines);
  // The first line's newline is at index 27, so searching from 30 finds the end of the second
  // line, and the comparison covers the heading and the first entry.
  EXPECT_EQ(m.substr(0, m.find('\n', 30)),
            "unknown command in \"p.psc\":\ntexture 0, step 1: \"X();\"");
  // Thirteen places, textures 0 to 12: ten are listed, the last being texture 9, and 13 - 10 = 3
  // are only counted.
  EXPECT_NE(m.find("texture 9, step 10: \"X();\"\nand 3 more unknown commands."),
            std::string::npos);
  EXPECT_EQ(m.find("texture 10,"), std::string::npos);
}

TEST_F(TextureText, ToleratesWhatTheReaderToleratesAndNoMore) {
  // Signs, leading blanks, missing values, extra text before ";", no "end".
  ASSERT_TRUE(Read("3,texture generation log\ntsize= 32;\nttype=1;\ntname=n;\n"
                   "Mixer(+1, 7,x,,);\nBlur(4,2,9,9);\nAddNoise(12)")
                  .ok);
  EXPECT_EQ(tex().slots[0].type, kTextureRenderTarget);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowMixer, kRowBlur, kRowAddNoise}));
  EXPECT_EQ(step(1).params[0], 1);
  EXPECT_EQ(step(1).params[1], 7);
  // The third value is "x", which holds no digits and reads as 0.
  EXPECT_EQ(step(1).params[2], 0);
  EXPECT_EQ(step(3).params[0], 12);
  // Spaces before a name or blank lines make the next name unknown.
  fx.dialogs().messages.clear();
  ASSERT_TRUE(Read("tsize=32;\nttype=0;\ntname=n;\n Clear();\n\nClearAlfa();\nend\n").ok);
  // Two steps, not three: the blank line joins the name after it instead of making a step of its
  // own.
  EXPECT_EQ(Commands(), (std::vector<int>{kRowEmpty, kRowEmpty}));
  EXPECT_EQ(fx.dialogs().messages.size(), 1u);
}

// A hand-edited line with fewer values than its command takes: the values are searched on in
// the lines after it, but every line stays a step of its own, and the reader says so once.
TEST_F(TextureText, AShortLineReadsItsMissingValuesOnAndKeepsTheNextLines) {
  const TextureTextResult r = Read(
      "tsize=32;\nttype=0;\ntname=n;\nDrwTxt(10,10,14);\nInvert();\nMozaic(1,0);\n"
      "Mixer(1);\nBlur(4,2,9,9);\nAddStars(1,3);\nend\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowDrwTxt, kRowInvert, kRowMozaic, kRowMixer, kRowBlur,
                                          kRowAddStars}));
  // The search goes on after the next comma. DrwTxt's line has none left and Invert's has none, so
  // the text comes from behind the comma in "Mozaic(1,0)", which is "0".
  EXPECT_STREQ(step(1).text.data(), "0");
  EXPECT_EQ(step(3).params[0], 1);
  // Mixer has its 1, then takes 2, 9, 9 from Blur's line and 3 from AddStars'. The 4 and the 1
  // that open those lines stand before their first comma and are passed over.
  EXPECT_EQ((std::vector<int>(step(4).params.begin(), step(4).params.begin() + 5)),
            (std::vector<int>{1, 2, 9, 9, 3}));
  EXPECT_EQ(step(5).params[0], 4);
  ASSERT_EQ(r.warnings.size(), 2u);
  EXPECT_EQ(r.warnings[0],
            "step 1 (DrwTxt) \"DrwTxt(10,10,14);\" has fewer values than the command takes; the "
            "missing ones were read from the lines after it.");
  EXPECT_EQ(r.warnings[1].substr(0, 15), "step 4 (Mixer) ");
}

// A damaged DrwTxt text with a ";" and no ")" on its line: the text ends with its line, and the
// program reads back the same once written (found by fuzzing the pack writer).
TEST_F(TextureText, ADrwTxtTextEndsWithItsLineAndReadsBackAsWritten) {
  ASSERT_TRUE(Read("tsize=32;\nttype=0;\ntname=n;\nDrwTxt(65,120,11,AB,0,x=;\n0,0,0,);\n"
                   "Invert();\nend\n")
                  .ok);
  EXPECT_STREQ(step(1).text.data(), "AB,0,x=;");
  // The remainder "0,0,0,);" is a line of its own with no known name, hence the empty step between
  // the two commands.
  EXPECT_EQ(Commands(), (std::vector<int>{kRowDrwTxt, kRowEmpty, kRowInvert}));
  const std::string first = WriteTextureText(state());
  ASSERT_TRUE(Read(first).ok);
  EXPECT_EQ(WriteTextureText(state()), first);
}

// Files pass through tools that write CR LF: such a text, or one with lone CRs, reads exactly as
// its LF twin.
TEST_F(TextureText, CrLfAndLoneCrLineEndsReadAsLf) {
  const std::string lf(kExample);
  ASSERT_TRUE(Read(lf).ok);
  const std::string written = WriteTextureText(state());
  for (const char* end : {"\r\n", "\r"}) {
    std::string other;
    for (char c : lf) other += c == '\n' ? std::string(end) : std::string(1, c);
    // Slot 1 takes these reads, so the program that the LF text left in slot 0 cannot pass for
    // their result.
    tex().currentTexture = 1;
    ASSERT_TRUE(Read(other).ok);
    EXPECT_EQ(WriteTextureText(state()), written) << (end[1] ? "CR LF" : "CR");
    tex().currentTexture = 0;
  }
  // A line end character left over would join the next name, as a blank line does, and raise an
  // unknown command message.
  EXPECT_TRUE(fx.dialogs().messages.empty());
}

// Texture parameters reach the player as bytes: a value the header cannot carry is computed
// with the byte the player gets, and said once per value.
TEST_F(TextureText, ValuesOutsideAByteAreUsedAsThePlayerGetsThemAndNamed) {
  const TextureTextResult r = Read(
      "tsize=256;\nttype=0;\ntname=n;\nClouds(300,7,32);\n"
      "List(3,-2147483649,64,64,64,64,64);\nCells(166,233,166,16777216);\nend\n");
  ASSERT_TRUE(r.ok);
  // 300 - 256 = 44, the low byte.
  EXPECT_EQ(step(1).params[0], 44);
  // The written value is one below the smallest 32-bit int; the low byte of 2147483647 is 255.
  EXPECT_EQ(step(2).params[1], 255);  // atoi keeps 2147483647
  // 16777216 is 2 to the 24th, so its low byte is 0.
  EXPECT_EQ(step(3).params[3], 0);
  ASSERT_EQ(r.warnings.size(), 3u);
  EXPECT_EQ(r.warnings[0],
            "step 1 (Clouds), parameter 1: the value 300 does not fit the exported byte; 44 is "
            "used, as in the player.");
  EXPECT_NE(r.warnings[1].find("step 2 (List), parameter 2: the value 2147483647"),
            std::string::npos);
  EXPECT_NE(r.warnings[2].find("step 3 (Cells), parameter 4: the value 16777216"),
            std::string::npos);
  // As written, List would run 2,147,483,647 times and Cells take many seconds: now both are
  // steps of ordinary length.
  RegenerateTexture(state(), ReplayMode::kPlain);
  EXPECT_EQ(tex().currentStage, 4);
}

TEST_F(TextureText, WriteThenReadGivesTheSameProgram) {
  // A program with every parameter count and a DrwTxt text.
  const int rows[] = {kRowList,  kRowBox,     kRowDrwTxt,    kRowSharpen,
                      kRowMixer, kRowSetTxFz, kRowLGradient, kRowEmpty};
  int i = 1;
  for (int r : rows) {
    step(i).command = r;
    // Values within a step all differ, so a swapped or shifted parameter would show.
    for (int k = 0; k < 7; ++k) step(i).params[k] = r * 3 + k;
    ++i;
  }
  std::strcpy(step(3).text.data(), "A, B.!?");
  tex().currentStage = i;
  std::strcpy(tex().slots[0].name.data(), "round trip");
  const std::string first = WriteTextureText(state());

  fx.state().textures.currentTexture = 1;
  ASSERT_TRUE(Read(first).ok);
  EXPECT_EQ(WriteTextureText(state()), first);
  for (int s = 1; s < i; ++s) {
    // Only paramCount values are compared: all seven were filled above, but the text carries just
    // those the command takes. rows counts from 0 and steps from 1, hence s - 1.
    const int count = tex().table.rows[rows[s - 1]].paramCount;
    for (int k = 0; k < count; ++k) {
      EXPECT_EQ(tex().slots[1].program[s].params[k], tex().slots[0].program[s].params[k]);
    }
  }
  EXPECT_STREQ(tex().slots[1].program[3].text.data(), "A, B.!?");
}

struct RefusedCase {
  const char* what;
  std::string text;
  const char* messagePart;
};

TEST_F(TextureText, RefusesTextsItCannotHoldAndChangesNothing) {
  std::string tooMany = "tsize=32;\nttype=0;\ntname=n;\n";
  // One step over the limit of 254; tooBig below is likewise one over the 125 allowed at size
  // 1024.
  for (int k = 0; k < 255; ++k) tooMany += "Empty();\n";
  std::string tooBig = "tsize=1024;\nttype=0;\ntname=n;\n";
  for (int k = 0; k < 126; ++k) tooBig += "Empty();\n";
  const RefusedCase cases[] = {
      {"no size", "ttype=0;\ntname=n;\nend\n", "\"tsize=\" is missing"},
      {"no type", "tsize=32;\ntname=n;\nend\n", "\"ttype=\" is missing"},
      {"no name", "tsize=32;\nttype=0;\nend\n", "\"tname=\" is missing"},
      {"unterminated name", "tsize=32;\nttype=0;\ntname=abc", "no closing"},
      {"odd size", "tsize=48;\nttype=0;\ntname=n;\nend\n", "48 is not one of"},
      {"size 2048", "tsize=2048;\nttype=0;\ntname=n;\nend\n", "2048 is not one of"},
      {"255 steps", tooMany, "more than 254 steps"},
      {"126 steps at 1024", tooBig, "more than 125 steps"},
      {"empty", "", "\"tsize=\" is missing"},
  };
  // The name is a marker. Several refused texts carry the name "n", and tooBig also carries size
  // 1024, so a reader that stored the header before it had checked the whole text would fail the
  // two checks at the end of the loop.
  std::strcpy(tex().slots[0].name.data(), "before");
  for (const RefusedCase& c : cases) {
    tex().currentStage = 1;
    const TextureTextResult r = ReadTextureText(state(), c.text);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_NE(r.error.find(c.messagePart), std::string::npos) << c.what << ": " << r.error;
    EXPECT_EQ(tex().textureSize, 32) << c.what;
    EXPECT_STREQ(tex().slots[0].name.data(), "before") << c.what;
  }
  // 254 steps at 512 and 125 at 1024 fit.
  std::string full = "tsize=512;\nttype=0;\ntname=n;\n";
  for (int k = 0; k < 254; ++k) full += "Empty();\n";
  EXPECT_TRUE(Read(full).ok);
  // 254 steps, so one past the last is 255.
  EXPECT_EQ(tex().currentStage, 255);
}

TEST_F(TextureText, CutsOverlongNamesAndTextsAndSaysSo) {
  const std::string name(150, 'n');
  const std::string text(40, 'T');
  const TextureTextResult r =
      Read("tsize=32;\nttype=0;\ntname=" + name + ";\nDrwTxt(1,2,3," + text + ");\nend\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(std::string(tex().slots[0].name.data()), std::string(99, 'n'));
  EXPECT_EQ(std::string(step(1).text.data()), std::string(31, 'T'));
  EXPECT_EQ(r.warnings.size(), 2u);
}

TEST_F(TextureText, ReadingStopsAtTheTerminatingNul) {
  // The length 55 counts the NUL and everything behind it. Without it the string would end at the
  // NUL, and the reader would never be given the second command.
  const std::string text("tsize=32;\nttype=0;\ntname=n;\nClear();\n\0ClearAlfa();\nend\n", 55);
  ASSERT_TRUE(Read(text).ok);
  EXPECT_EQ(Commands(), (std::vector<int>{kRowClear}));
}

TEST_F(TextureText, LoadingRegeneratesForTheEditorAndSetsTheLock) {
  test::HistoryRecorder history;
  history.AttachTo(state());
  // Cleared first, so that the 1 checked below can only come from the load.
  tex().animationLock = 0;
  ASSERT_TRUE(LoadTextureText(state(), "tsize=64;\nttype=0;\ntname=a;\nClearAlfa();\nend\n").ok);
  EXPECT_EQ(tex().animationLock, 1);
  EXPECT_EQ(tex().currentStage, 2);
  EXPECT_EQ(tex().viewStage, 2);
  EXPECT_EQ(history.history.size(), 1u);
}

}  // namespace
}  // namespace quob

namespace quob {
namespace {

// LoadTGA reads only a plain file name of the program folder: a name with a folder in it is
// still refused, and the reader says why.
TEST(TextureTextLoadTga, ANameThatIsNotAPlainFileNameIsNamedInAWarning) {
  test::StateFixture fx;
  struct Case {
    const char* name;
    size_t warnings;
  };
  for (const Case c : {Case{"./plain.tga", 1}, Case{"sub\\\\x.tga", 1}, Case{"plain.tga", 0}}) {
    // The cases share one fixture, so the program is emptied before each read.
    fx.state().textures.currentStage = 1;
    const TextureTextResult r = ReadTextureText(
        fx.state(), std::string("tsize=32;\nttype=0;\ntname=") + c.name + ";\nLoadTGA();\nend\n");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.warnings.size(), c.warnings) << c.name;
    if (c.warnings) {
      // The fixed part up to the opening quote is 50 characters long, which leaves 10 for the
      // name: "./plain.tga" is compared without its last letter, while the other name, with its
      // two backslashes, fits whole.
      EXPECT_EQ(r.warnings[0].substr(0, 60),
                std::string("step 1 (LoadTGA) loads nothing: the texture name \"") +
                    std::string(c.name).substr(0, 10));
      EXPECT_NE(r.warnings[0].find("holds a \"/\" or \"\\\""), std::string::npos) << r.warnings[0];
    }
  }
}

}  // namespace
}  // namespace quob
