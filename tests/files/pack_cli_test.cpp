/*
 * Runs the command-line tools as child processes and checks exit codes, printed text and the files
 * they write. Input is the example pack or a pack built in a StateFixture and saved to a
 * TempFolder, so data passes between test and tool only through the command line and the disk.
 * Expected numbers such as 4 scenes or a 256 pixel slot 0 belong to that example pack and change
 * with it. The last two tests run the generators and compare their output with the committed
 * example files byte for byte.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "files_support.h"
#include "pack/pack_writer.h"

namespace quob::test {
namespace {

TEST(PackCli, CheckDescribesTheExamplePack) {
  const CommandResult r = RunCommand({CliPath(), "pack", "check", DemoPackPath().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Looks for fragments rather than the whole report, so the tool may print further lines without
  // breaking this test.
  for (const char* line : {"scenes: 4\n", "textures with programs: 16\n",
                           "timeline: new style, 7 new-style entries", "material 2 \"terrain\"",
                           "stored cameras other than the start-up camera: 7", "music: demo.xm"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
}

TEST(PackCli, RefusedPacksAndBadCommandLinesExitWithTheirCodes) {
  TempFolder tmp;
  // The font line is valid and the file ends there, so the error has to name the next marker the
  // reader wants.
  WriteFileBytes(tmp / "bad.psc", "fontname:[micra.wbmp]\n");
  const CommandResult bad = RunCommand({CliPath(), "pack", "check", (tmp / "bad.psc").string()});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("section:geometry_"), std::string::npos) << bad.err;
  // Exit code 2 stands for a bad command line, here a missing pack path and then an unknown
  // format; 1 above is for a pack that was refused.
  EXPECT_EQ(RunCommand({CliPath(), "pack", "check"}).exitCode, 2);
  EXPECT_EQ(RunCommand({CliPath(), "pack", "textures", "a", "b", "--format", "gif"}).exitCode, 2);
}

TEST(PackCli, ExportSaveMergeStatsAndTexturesWork) {
  TempFolder tmp;
  const std::string demo = DemoPackPath().string();
  const CommandResult h =
      RunCommand({CliPath(), "pack", "export-h", demo, (tmp / "demo.h").string()});
  ASSERT_EQ(h.exitCode, 0) << h.err;
  EXPECT_NE(ReadFileBytes(tmp / "demo.h").find("short int clones_data[]={"), std::string::npos);

  ASSERT_EQ(RunCommand({CliPath(), "pack", "save", demo, (tmp / "again.psc").string()}).exitCode,
            0);
  EXPECT_EQ(ReadFileBytes(tmp / "again.psc"), ReadFileBytes(DemoPackPath()));

  // Merging the pack with itself doubles its 4 scenes to the 8 expected below.
  ASSERT_EQ(
      RunCommand({CliPath(), "pack", "merge", demo, demo, (tmp / "merged.psc").string()}).exitCode,
      0);
  const CommandResult merged =
      RunCommand({CliPath(), "pack", "check", (tmp / "merged.psc").string()});
  EXPECT_NE(merged.out.find("scenes: 8\n"), std::string::npos) << merged.out;

  const CommandResult stats = RunCommand({CliPath(), "pack", "stats", demo});
  EXPECT_EQ(stats.out.substr(0, 24), "unused texture commands:");

  const CommandResult tex =
      RunCommand({CliPath(), "pack", "textures", demo, (tmp / "tex").string(), "--format", "bgra"});
  ASSERT_EQ(tex.exitCode, 0) << tex.err;
  // The bgra files hold four bytes a pixel and no header, so the file size alone proves the
  // texture size: 256 * 256 * 4 = 262144 bytes.
  EXPECT_EQ(std::filesystem::file_size(tmp / "tex" / "slot-000.bgra"), 256u * 256u * 4u);
  EXPECT_EQ(std::filesystem::file_size(tmp / "tex" / "slot-013.bgra"), 32u * 32u * 4u);
  EXPECT_FALSE(std::filesystem::exists(tmp / "tex" / "slot-016.bgra"));
}

// A pack whose RenderScene slot sits between large slots: `pack textures` on every processor
// writes the bytes it writes on one (where the slots are regenerated one after the other), and
// the scene slot draws the sphere textured by slot 0.
TEST(PackCli, TexturesOnEveryProcessorAreThoseOfOne) {
  TempFolder tmp;
  {
    StateFixture fx;
    ProjectState& s = fx.state();
    s.scenes.scenes[0].objects[0].texture = 0;
    TextureStore& t = s.textures;
    // Steps start at program[1], and stageCount is one more than the number of steps: the three
    // steps of slot 0 give stageCount 4. Parameters not listed are zero.
    auto program = [&](int slot, int size,
                       std::vector<std::pair<int, std::array<int32_t, 9>>> steps) {
      TextureSlot& rec = t.slots[size_t(slot)];
      rec.storedSize = size;
      rec.stageCount = int32_t(steps.size()) + 1;
      for (size_t i = 0; i < steps.size(); ++i) {
        rec.program[i + 1].command = steps[i].first;
        rec.program[i + 1].params = steps[i].second;
      }
    };
    program(0, 1024, {{kRowPlasm, {255, 0, 255, 0}}, {kRowInvert, {}}, {kRowEmpty, {}}});
    program(1, 256, {{kRowRenderScene, {0, 0}}});
    program(2, 1024, {{kRowChessField, {12, 12}}, {kRowJulia, {183, 231}}, {kRowEmpty, {}}});
    program(3, 512, {{kRowCells, {166, 233, 166, 233}}, {kRowMedian, {}}});
    t.currentTexture = 254;
    // The block ends the fixture after the save, so both runs below depend on the file alone.
    ASSERT_TRUE(SavePackTo(s, tmp / "scene.psc").ok);
  }
  const std::string pack = (tmp / "scene.psc").string();
  const CommandResult all =
      RunCommand({CliPath(), "pack", "textures", pack, (tmp / "all").string(), "--format", "bgra"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  // taskset ties the process to processor 0, which gives the run with one texture after the other.
  const CommandResult one =
      RunCommand({"/usr/bin/taskset", "-c", "0", CliPath(), "pack", "textures", pack,
                  (tmp / "one").string(), "--format", "bgra"});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  for (const char* name : {"slot-000.bgra", "slot-001.bgra", "slot-002.bgra", "slot-003.bgra"}) {
    const std::string a = ReadFileBytes(tmp / "all" / name);
    // Two empty results would compare equal, so emptiness is ruled out first.
    ASSERT_FALSE(a.empty()) << name;
    // EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both files, 4 MiB each for slot 0.
    EXPECT_TRUE(a == ReadFileBytes(tmp / "one" / name)) << name;
  }
  const std::string scene = ReadFileBytes(tmp / "all" / "slot-001.bgra");
  // Compares the corner pixel with the middle one. Slot 1 is 256 pixels wide, so half the file,
  // 131072, starts row 128, and 512 bytes more reach pixel 128 of that row.
  EXPECT_NE(scene.substr(0, 4), scene.substr(scene.size() / 2 + 512, 4))
      << "the capture shows no sphere";
}

TEST(ExamplePack, GeneratorWritesTheCommittedBytes) {
  TempFolder tmp;
  const CommandResult r = RunCommand({QUOB_DEMO_TOOL_PATH, (tmp / "demo.psc").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(tmp / "demo.psc"), ReadFileBytes(DemoPackPath()))
      << "data/examples/demo.psc is out of date: cmake --build build --target demo-pack";
}

TEST(ExamplePack, MusicGeneratorWritesTheCommittedModule) {
  TempFolder tmp;
  const CommandResult r = RunCommand({QUOB_DEMO_MUSIC_TOOL_PATH, (tmp / "demo.xm").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(tmp / "demo.xm"),
            ReadFileBytes(std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "demo.xm"))
      << "data/examples/demo.xm is out of date: cmake --build build --target demo-music";
}

}  // namespace
}  // namespace quob::test
