#include "pack/header_export.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files_support.h"
#include "pack/pack_loading.h"
#include "platform/c_text.h"
#include "scene/clone_expansion.h"

namespace quob::test {
namespace {

std::string Array(const std::string& header, const std::string& declaration) {
  const size_t start = header.find(declaration);
  EXPECT_NE(start, std::string::npos) << declaration;
  return header.substr(start, header.find("};", start) + 2 - start);
}

TEST(HeaderExport, NoTextureBeyondZeroGivesAnEmptyProgramListAndCountOne) {
  StateFixture f;
  for (Material& m : f.state().materials.records) m.map = 0;
  const std::string h = WriteHeader(f.state());
  EXPECT_EQ(h.substr(0, 38), "unsigned char tdt[]={0};\n\nint textures");
  EXPECT_NE(h.find("int textures_count=1;\n\n"), std::string::npos);
}

TEST(HeaderExport, CommandNumbersCountLineFeedsAcrossTexturesAndTextsAreSigned) {
  StateFixture f;
  ProjectState& s = f.state();
  s.scenes.scenes[0].objects[0].texture = 2;  // T = 2: slots 0 and 1 are exported
  TextureSlot& a = s.textures.slots[0];
  for (int i = 1; i <= 7; ++i) a.program[i].command = kRowInvert;
  a.stageCount = 8;
  TextureSlot& b = s.textures.slots[1];
  b.program[1].command = kRowDrwTxt;
  b.program[1].params = {1, 2, 3};
  CopyToField("ab\xE9", b.program[1].text.data(), 32);
  for (int i = 2; i <= 4; ++i) b.program[i].command = kRowAddNoise;
  b.stageCount = 5;
  b.storedSize = 64;
  s.textures.textureSize = a.storedSize;
  s.textures.currentStage = a.stageCount;
  const std::string h = WriteHeader(s);
  EXPECT_EQ(Array(h, "unsigned char tdt[]"),
            "unsigned char "
            "tdt[]={8,0,1,48,48,48,48,48,\n48,48,5,0,2,15,1,2,3,97,98,-23,0,18,0,18,\n0,18,0,0};");
  EXPECT_NE(h.find("int textures_count=3;"), std::string::npos);
  EXPECT_EQ(s.textures.currentTexture, 0);
}

TEST(HeaderExport, ParameterCountsCoverTheCommandRows) {
  StateFixture f;
  const std::string tnp = Array(WriteHeader(f.state()), "int tnp[]");
  EXPECT_EQ(std::count(tnp.begin(), tnp.end(), ','), 61);
  EXPECT_EQ(tnp.substr(0, 20), "int tnp[]={0,4,4,2,4");
}

TEST(HeaderExport, GeometryAndClonesFollowTheFontAndEmptyScenesKeepTheirLines) {
  StateFixture f;
  ProjectState& s = f.state();
  s.scenes.sceneCount = 2;
  s.scenes.scenes[0].objects[0].posX = -1;
  s.scenes.scenes[0].objects[0].sizeX = -300;
  s.scenes.scenes[1].objectCount = 0;
  const std::string h = WriteHeader(s);
  const std::string geo = h.substr(h.find("//fontname:[micra.wbmp]\nshort int geo[]={"));
  const std::string rows =
      "2,\n1,\n1,\n1,\n0,\n0,\n32,\n32,\n-1,\n-44,\n0,\n64,\n0,\n64,\n0,\n0,\n127,\n255,\n128,\n0,"
      "\n128,\n0,\n0,\n\n0,\n\n0,\n\n";
  EXPECT_EQ(geo.substr(41, rows.size()), rows);
  const std::string rest = geo.substr(41 + rows.size());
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
  CopyToField("end\\", f.state().materials.records[0].name.data(), 100);
  CopyToField(
      "what?"
      "?/",
      f.state().materials.records[1].name.data(), 100);
  const std::string m = Array(WriteHeader(f.state()), "unsigned char materials[]");
  EXPECT_NE(m.find("//mname=end/;\n"), std::string::npos);
  EXPECT_NE(m.find("//mname=what?_/;\n"), std::string::npos);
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

  const std::string program =
      "#include <stdio.h>\n#include \"demo.h\"\n"
      "#define N(a) (int)(sizeof(a) / sizeof(a[0]))\n"
      "int main(void) { printf(\"%d %d %d %d %d %d %d %d %d\\n\", N(tdt), textures_count, N(tnp),"
      " N(track_data), N(newtrack_data), N(materials), N(camera_data), N(geo), N(clones_data));"
      " return 0; }\n";
  WriteFileBytes(tmp / "count.c", program);
  WriteFileBytes(tmp / "count.cpp", program);
  const std::string c = (tmp / "count.c").string(), cpp = (tmp / "count.cpp").string();
  const CommandResult gcc = RunCommand({"/usr/bin/env", "gcc", "-std=c99", "-Wall", "-Wextra",
                                        "-Werror", "-o", (tmp / "count-c").string(), c});
  ASSERT_EQ(gcc.exitCode, 0) << gcc.err;
  const CommandResult gxx = RunCommand({"/usr/bin/env", "g++", "-std=c++17", "-Wall", "-Wextra",
                                        "-Werror", "-o", (tmp / "count-cpp").string(), cpp});
  ASSERT_EQ(gxx.exitCode, 0) << gxx.err;
  const CommandResult runC = RunCommand({(tmp / "count-c").string()});
  const CommandResult runCpp = RunCommand({(tmp / "count-cpp").string()});
  EXPECT_EQ(runC.out, runCpp.out);

  // Expected counts from the project.
  const int T = 15;  // the example's objects and materials reach texture 15
  int tdt = 1;
  for (int t = 0; t < T; ++t) {
    const TextureSlot& slot = s.textures.slots[t];
    tdt += 3;
    for (int i = 1; i < slot.stageCount; ++i) {
      const int row = slot.program[i].command;
      tdt += 1 + s.textures.table.rows[row].paramCount;
      if (row == kRowDrwTxt) tdt += static_cast<int>(strnlen(slot.program[i].text.data(), 32)) + 1;
    }
  }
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
  EXPECT_EQ(runC.out, expected);
}

}  // namespace
}  // namespace quob::test
