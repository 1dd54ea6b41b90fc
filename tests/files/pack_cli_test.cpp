#include <gtest/gtest.h>

#include "files_support.h"

namespace quob::test {
namespace {

TEST(PackCli, CheckDescribesTheExamplePack) {
  const CommandResult r = RunCommand({CliPath(), "pack", "check", DemoPackPath().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* line : {"scenes: 4\n", "textures with programs: 16\n",
                           "timeline: new style, 7 new-style entries", "material 2 \"terrain\"",
                           "stored cameras other than the start-up camera: 7", "music: demo.xm"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
}

TEST(PackCli, RefusedPacksAndBadCommandLinesExitWithTheirCodes) {
  TempFolder tmp;
  WriteFileBytes(tmp / "bad.psc", "fontname:[micra.wbmp]\n");
  const CommandResult bad = RunCommand({CliPath(), "pack", "check", (tmp / "bad.psc").string()});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("section:geometry_"), std::string::npos) << bad.err;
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
  EXPECT_EQ(std::filesystem::file_size(tmp / "tex" / "slot-000.bgra"), 256u * 256u * 4u);
  EXPECT_EQ(std::filesystem::file_size(tmp / "tex" / "slot-013.bgra"), 32u * 32u * 4u);
  EXPECT_FALSE(std::filesystem::exists(tmp / "tex" / "slot-016.bgra"));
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
