/*
 * Checks the exported C header in three ways: as text, by compiling and running small programs
 * that include it, and by rebuilding a texture from its numbers. The tests fill a fixture's
 * project, or load the example pack, and write the header either as a string or to a temporary
 * folder, where the compilers also work. Values that do not fit an array are narrowed to their low
 * bits and reported through the dialog, and one test checks that the editor draws from the same
 * narrowed values.
 */
#include "pack/header_export.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files_support.h"
#include "pack/pack_loading.h"
#include "pack/pack_writer.h"
#include "platform/c_text.h"
#include "texture/program_editing.h"
#include "texture/stages.h"
#include "scene/clone_expansion.h"

namespace quob::test {
namespace {

// Returns an array from its declaration through the first closing brace and semicolon. Callers can
// count commas or compare the whole text without matching other arrays in the header.
std::string Array(const std::string& header, const std::string& declaration) {
  const size_t start = header.find(declaration);
  EXPECT_NE(start, std::string::npos) << declaration;
  return header.substr(start, header.find("};", start) + 2 - start);
}

TEST(HeaderExport, NoTextureBeyondZeroGivesAnEmptyProgramListAndCountOne) {
  StateFixture f;
  // Material maps count towards the highest texture number just as object textures do, so both
  // must be 0 for the list to be empty.
  for (Material& m : f.state().materials.records) m.map = 0;
  const std::string h = WriteHeader(f.state());
  EXPECT_EQ(h.substr(0, 38), "unsigned char tdt[]={0};\n\nint textures");
  EXPECT_NE(h.find("int textures_count=1;\n\n"), std::string::npos);
}

TEST(HeaderExport, CommandNumbersCountLineFeedsAcrossTexturesAndTextsAreTheirBytes) {
  StateFixture f;
  ProjectState& s = f.state();
  // Texture numbers are one above their slot index, as 0 stands for no texture.
  s.scenes.scenes[0].objects[0].texture = 2;  // T = 2: slots 0 and 1 are exported
  TextureSlot& a = s.textures.slots[0];
  for (int i = 1; i <= 7; ++i) a.program[i].command = kRowInvert;
  a.stageCount = 8;
  TextureSlot& b = s.textures.slots[1];
  b.program[1].command = kRowDrwTxt;
  b.program[1].params = {1, 2, 3};
  // The character 0xE9 must come out as 233. Taken as a signed char it would be -23.
  CopyToField("ab\xE9", b.program[1].text.data(), 32);
  for (int i = 2; i <= 4; ++i) b.program[i].command = kRowAddNoise;
  b.stageCount = 5;
  b.storedSize = 64;
  // Slot 0 is the current texture, so the live size and stage are kept equal to what the slot
  // stores.
  s.textures.textureSize = a.storedSize;
  s.textures.currentStage = a.stageCount;
  const std::string h = WriteHeader(s);
  // Each texture starts with its stage count, type and size divided by 32, here 5,0,2 for the
  // second. The line feed follows every fifth command number, even before that command's
  // parameters: the tenth command is an 18 at the end of a line, with its 0 on the next. The count
  // runs on from the seven commands of the first texture, and a final 0 closes the array.
  EXPECT_EQ(Array(h, "unsigned char tdt[]"),
            "unsigned char "
            "tdt[]={8,0,1,48,48,48,48,48,\n48,48,5,0,2,15,1,2,3,97,98,233,0,18,0,18,\n0,18,0,0};");
  EXPECT_NE(h.find("int textures_count=3;"), std::string::npos);
  EXPECT_EQ(s.textures.currentTexture, 0);
}

TEST(HeaderExport, ParameterCountsCoverTheCommandRows) {
  StateFixture f;
  const std::string tnp = Array(WriteHeader(f.state()), "int tnp[]");
  // The 61 commas separate 62 numbers, as there is none after the last. The first entry is 0 and
  // belongs to row 0.
  EXPECT_EQ(std::count(tnp.begin(), tnp.end(), ','), 61);
  EXPECT_EQ(tnp.substr(0, 20), "int tnp[]={0,4,4,2,4");
}

TEST(HeaderExport, GeometryAndClonesFollowTheFontAndEmptyScenesKeepTheirLines) {
  StateFixture f;
  ProjectState& s = f.state();
  s.scenes.sceneCount = 2;
  s.scenes.scenes[0].objects[0].posX = -1;
  // A negative size keeps its sign in both parts, -1 and -44, whereas the position -1 is shifted
  // by 32768 and becomes 127 and 255.
  s.scenes.scenes[0].objects[0].sizeX = -300;
  s.scenes.scenes[1].objectCount = 0;
  const std::string h = WriteHeader(s);
  const std::string geo = h.substr(h.find("//fontname:[micra.wbmp]\nshort int geo[]={"));
  const std::string rows =
      "2,\n1,\n1,\n1,\n0,\n0,\n32,\n32,\n-1,\n-44,\n0,\n64,\n0,\n64,\n0,\n0,\n127,\n255,\n128,\n0,"
      "\n128,\n0,\n0,\n\n0,\n\n0,\n\n";
  // The searched text is 41 characters long, so the numbers start at that offset.
  EXPECT_EQ(geo.substr(41, rows.size()), rows);
  const std::string rest = geo.substr(41 + rows.size());
  // The empty scene is its count and 26 line feeds. The next 0 is the modifier count of the only
  // object, and the last 0 closes the array.
  EXPECT_EQ(rest, "0,\n" + std::string(26, '\n') +
                      "0,\n\n\n0};\nshort int clones_data[]={0,0,0,0,\n\n0};\n");
}

TEST(HeaderExport, ExportKeepsTheCurrentItemsAndWritesCloneCopiesAsMade) {
  StateFixture f;
  ProjectState& s = f.state();
  BuildSampleProject(s);
  s.scenes.currentScene = 1;
  s.materials.current = 2;
  Scene& scene = s.scenes.scenes[1];
  scene.clones[0] = CloneSettings{3, 1, 10, 0};
  // The geometry is exported once before and once after the clones are expanded, and both must
  // agree. The later checks make sure that exporting moves neither the current scene, material or
  // texture nor the generated object.
  const std::string geometry = Array(WriteHeader(s), "short int geo[]");
  ExpandClonesOfCurrentScene(s);
  const SceneObject generated = scene.objects[1];
  ASSERT_EQ(generated.sizeY, scene.objects[0].sizeY);
  EXPECT_EQ(Array(WriteHeader(s), "short int geo[]"), geometry);
  EXPECT_EQ(s.scenes.currentScene, 1);
  EXPECT_EQ(s.materials.current, 2);
  EXPECT_EQ(s.textures.currentTexture, 0);
  EXPECT_EQ(scene.objects[1], generated);
}

TEST(HeaderExport, MaterialNamesCannotJoinTheNextLine) {
  StateFixture f;
  // A backslash at the end of a comment line would pull the next line into the comment, so the
  // name is written with a slash instead.
  CopyToField("end\\", f.state().materials.records[0].name.data(), 100);
  // In C99 two question marks and a slash are a trigraph for a backslash. The literal is split in
  // two so that this source does not contain the trigraph itself.
  CopyToField(
      "what?"
      "?/",
      f.state().materials.records[1].name.data(), 100);
  const std::string m = Array(WriteHeader(f.state()), "unsigned char materials[]");
  EXPECT_NE(m.find("//mname=end/;\n"), std::string::npos);
  EXPECT_NE(m.find("//mname=what?_/;\n"), std::string::npos);
}

// Compiles a program that includes the header as C99 and as C++17, pedantically and with
// every warning an error, runs both and returns what they print.
std::string CompileAndCount(const std::filesystem::path& header, const TempFolder& tmp) {
  // The header is included by its bare file name, so it must lie in the same folder as the two
  // programs. Dividing the array size by the element size gives counts as the compiler sees them,
  // whatever the layout of the text.
  const std::string program =
      "#include <stdio.h>\n#include \"" + header.filename().string() +
      "\"\n"
      "#define N(a) (int)(sizeof(a) / sizeof(a[0]))\n"
      "int main(void) { printf(\"%d %d %d %d %d %d %d %d %d\\n\", N(tdt), textures_count, N(tnp),"
      " N(track_data), N(newtrack_data), N(materials), N(camera_data), N(geo), N(clones_data));"
      " return 0; }\n";
  WriteFileBytes(tmp / "count.c", program);
  WriteFileBytes(tmp / "count.cpp", program);
  const std::string c = (tmp / "count.c").string(), cpp = (tmp / "count.cpp").string();
  const CommandResult gcc =
      RunCommand({"/usr/bin/env", "gcc", "-std=c99", "-pedantic-errors", "-Wall", "-Wextra",
                  "-Werror", "-o", (tmp / "count-c").string(), c});
  EXPECT_EQ(gcc.exitCode, 0) << gcc.err;
  const CommandResult gxx =
      RunCommand({"/usr/bin/env", "g++", "-std=c++17", "-pedantic-errors", "-Wall", "-Wextra",
                  "-Werror", "-o", (tmp / "count-cpp").string(), cpp});
  EXPECT_EQ(gxx.exitCode, 0) << gxx.err;
  // The program files may not exist after a failed compilation. The empty string lets callers tell
  // this from real output.
  if (gcc.exitCode != 0 || gxx.exitCode != 0) return "";
  const CommandResult runC = RunCommand({(tmp / "count-c").string()});
  const CommandResult runCpp = RunCommand({(tmp / "count-cpp").string()});
  EXPECT_EQ(runC.out, runCpp.out);
  return runC.out;
}

// A project a C compiler would refuse as it stood: no new-style timeline (an empty array),
// a DrwTxt character above 127 (a negative constant in an unsigned char array) and values the
// arrays cannot carry. Its header compiles, keeps the counts and names every such value.
TEST(HeaderExport, AHeaderWithoutTimelineOrWithValuesOutOfRangeCompilesPedantically) {
  StateFixture f;
  ProjectState& s = f.state();
  s.tracks.newCount = 0;
  s.scenes.scenes[0].objects[0].texture = 1;
  TextureSlot& t = s.textures.slots[0];
  t.program[1].command = kRowDrwTxt;
  t.program[1].params = {1, 2, 3};
  CopyToField("\xE9t\xE9", t.program[1].text.data(), 32);
  t.program[2].command = kRowClouds;
  t.program[2].params = {300, 7, -1};
  t.stageCount = 3;
  t.storedSize = 64;
  // With slot 5 current, the live size and stage do not belong to slot 0, so they need not be set
  // to match it.
  s.textures.currentTexture = 5;
  s.materials.records[2].diffuse.r = 5.0f;  // 320
  s.cameras.stored[3].centerX = 40000;
  TempFolder tmp;
  ASSERT_TRUE(ExportHeaderTo(s, tmp / "odd.h").ok);
  const std::string h = ReadFileBytes(tmp / "odd.h");
  // C does not allow an empty initialiser list, so one filler number stands in the array while the
  // separate count stays 0.
  EXPECT_NE(h.find("unsigned char newtrack_data[]={0,};"), std::string::npos);
  EXPECT_NE(h.find("unsigned char newtrack_data_count=0;"), std::string::npos);
  // The leading 3 is the last parameter of the text command. Then come the three characters and
  // their closing 0, the Clouds row number 7, and 300, 7 and -1 as 44, 7 and 255.
  EXPECT_NE(h.find("3,233,116,233,0,7,44,7,255,"), std::string::npos);
  EXPECT_NE(CompileAndCount(tmp / "odd.h", tmp), "");

  // The values from textures, materials and cameras are collected into one message, not shown one
  // by one.
  ASSERT_EQ(f.dialogs().messages.size(), 1u);
  const std::string& m = f.dialogs().messages[0].text;
  EXPECT_NE(m.find("texture 0, step 2 (Clouds), parameter 1: the value 300 does not fit the "
                   "exported byte; 44 is used, as in the player."),
            std::string::npos)
      << m;
  EXPECT_NE(m.find("texture 0, step 2 (Clouds), parameter 3: the value -1"), std::string::npos);
  EXPECT_NE(m.find("material 2 \"\", diffuse red: the value 320"), std::string::npos) << m;
  EXPECT_NE(m.find("camera 3, centre x: the value 40000 does not fit the exported short; -25536"),
            std::string::npos)
      << m;
}

// The numbers of an array as the player's compiler stores them in unsigned char.
std::vector<int> ByteArray(const std::string& header, const std::string& declaration) {
  const std::string a = Array(header, declaration);
  std::vector<int> v;
  size_t p = a.find('{') + 1;
  while (p < a.size() && a[p] != '}') {
    // Going through an unsigned type makes the narrowing well defined for negative numbers: -1
    // becomes 255 and 300 becomes 44.
    v.push_back(static_cast<int>(static_cast<uint32_t>(ParseCInt(a, p, &p)) & 0xFF));
    const size_t comma = a.find(',', p);
    // The last number has no comma after it. Where a comma does precede the brace, the loop
    // condition ends the loop instead.
    if (comma == std::string::npos) break;
    p = comma + 1;
  }
  return v;
}

// A pack holding a value its header cannot carry draws, in the editor, the picture that the
// player regenerates from the header's values.
TEST(HeaderExport, APackWithAValueOutsideAByteDrawsWhatItsHeaderRegenerates) {
  StateFixture f;
  ProjectState& s = f.state();
  s.scenes.scenes[0].objects[0].texture = 1;
  TextureSlot& t = s.textures.slots[0];
  t.program[1].command = kRowClouds;
  t.program[1].params = {1, 7, 32};
  t.stageCount = 2;
  t.storedSize = 64;
  s.textures.textureSize = 64;  // slot 0 is the current one
  s.textures.currentStage = 2;
  std::string pack = WritePackBytes(s);
  // The value is changed in the finished pack, so it meets the loader as it would in a file. The
  // replaced call is exactly 15 characters long.
  pack.replace(pack.find("Clouds(1,7,32);"), 15, "Clouds(300,7,32);");
  TempFolder tmp;
  WriteFileBytes(tmp / "odd.psc", pack);
  NoEffectLoader effects;
  ASSERT_TRUE(LoadPackFrom(s, tmp / "odd.psc", true, effects).ok);
  ASSERT_FALSE(f.dialogs().messages.empty());
  EXPECT_NE(f.dialogs().messages.back().text.find(
                "texture 0, step 1 (Clouds), parameter 1: the value 300 does not fit"),
            std::string::npos)
      << f.dialogs().messages.back().text;
  MakeTextureCurrent(s, 0, ReplayMode::kPlain);
  // The stage is copied as 64 x 64 pixels of 4 bytes, so the editor's picture is held apart from
  // the second project it is compared with.
  const std::vector<uint8_t> editor(StagePointer(s, 1), StagePointer(s, 1) + 64 * 64 * 4);

  // The player's side: slot 0 rebuilt from tdt and tnp alone.
  const std::string h = WriteHeader(s);
  const std::vector<int> tdt = ByteArray(h, "unsigned char tdt[]");
  ASSERT_GE(tdt.size(), 7u);
  EXPECT_EQ((std::vector<int>(tdt.begin(), tdt.begin() + 7)),
            (std::vector<int>{2, 0, 2, kRowClouds, 44, 7, 32}));
  StateFixture player;
  ProjectState& p = player.state();
  TextureSlot& rebuilt = p.textures.slots[0];
  rebuilt.stageCount = tdt[0];
  rebuilt.type = tdt[1];
  // The header stores the size in units of 32, so 2 gives back 64.
  rebuilt.storedSize = tdt[2] * 32;
  rebuilt.program[1].command = tdt[3];
  // Three is the parameter count of Clouds, which follow the row number at index 3. A different
  // command would need another count.
  for (int k = 0; k < 3; ++k) rebuilt.program[1].params[k] = tdt[4 + k];
  p.textures.textureSize = rebuilt.storedSize;  // slot 0 is the current one
  p.textures.currentStage = rebuilt.stageCount;
  MakeTextureCurrent(p, 0, ReplayMode::kPlain);
  EXPECT_TRUE(std::equal(editor.begin(), editor.end(), StagePointer(p, 1)));
}

// The header of the example pack compiles as C and C++ and its arrays hold what the project
// holds.
TEST(HeaderExport, ExamplePackHeaderCompilesAndItsArraysHaveTheExpectedSizes) {
  StateFixture f;
  ProjectState& s = f.state();
  NoEffectLoader effects;
  ASSERT_TRUE(LoadPackFrom(s, DemoPackPath(), true, effects).ok);
  TempFolder tmp;
  ASSERT_TRUE(ExportHeaderTo(s, tmp / "demo.h").ok);
  EXPECT_TRUE(f.dialogs().messages.empty());
  const std::string counts = CompileAndCount(tmp / "demo.h", tmp);

  // Expected counts from the project.
  const int T = 15;  // the example's objects and materials reach texture 15
  // The count starts at 1 for the closing 0. Each texture then adds its three leading numbers, and
  // each row adds its command number and parameters.
  int tdt = 1;
  for (int t = 0; t < T; ++t) {
    const TextureSlot& slot = s.textures.slots[t];
    tdt += 3;
    for (int i = 1; i < slot.stageCount; ++i) {
      const int row = slot.program[i].command;
      tdt += 1 + s.textures.table.rows[row].paramCount;
      // A text takes at most 32 bytes, found without relying on a closing zero in the field, plus
      // the 0 the header adds.
      if (row == kRowDrwTxt) tdt += static_cast<int>(strnlen(slot.program[i].text.data(), 32)) + 1;
    }
  }
  // Geometry starts at 2 for the scene count and the closing 0. An object adds 23 numbers and its
  // modifier count, and each modifier adds its five values and type. Clones have four numbers per
  // object and a closing 0.
  int geo = 2, clones = 1;
  for (int k = 0; k < s.scenes.sceneCount; ++k) {
    const Scene& scene = s.scenes.scenes[k];
    geo += 1 + 23 * scene.objectCount;
    clones += 4 * scene.objectCount;
    for (int o = 0; o < scene.objectCount; ++o) geo += 1 + 6 * scene.stacks[o].count;
  }
  const std::string expected = std::to_string(tdt) + " " + std::to_string(T + 1) + " 62 4996 " +
                               std::to_string(181 * s.tracks.newCount) + " " +
                               std::to_string(255 * 16 + 1) + " " + std::to_string(254 * 8 + 1) +
                               " " + std::to_string(geo) + " " + std::to_string(clones) + "\n";
  EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace quob::test
