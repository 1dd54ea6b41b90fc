/*
 * Runs the tool's texture render on small program texts written to a temporary folder and compares
 * the output byte for byte with pictures worked out by hand. The raw output is checked at several
 * stages, the PNG output through the image reader, and the RenderScene step against what pack
 * textures writes for the same program in a pack. The last test ties each kind of error to its
 * exit code and a part of its message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstdlib>
#include <cstring>

#include "pack/pack_writer.h"
#include "platform/png_image.h"
#include "support/test_support.h"

namespace quob {
namespace {

using test::CliPath;
using test::RunCommand;

// Alpha changes at each of the first four steps while the colour stays black: Clear gives 0,
// ClearAlfa 255, CopyBlueToAlfa copies the blue 0, and InvertAlfa turns that into 255.
// Neighbouring stages therefore differ, and a stage that is off by one shows in the bytes.
constexpr char kChannelProgram[] =
    "texture generation log\n"
    "tsize=64;\n"
    "ttype=0;\n"
    "tname=channels;\n"
    "Clear();\n"
    "ClearAlfa();\n"
    "CopyBlueToAlfa();\n"
    "InvertAlfa();\n"
    "Empty();\n"
    "end\n";

class TextureRender : public ::testing::Test {
 protected:
  // Written anew for each test, because each test gets its own fixture and folder.
  void SetUp() override { test::WriteFileBytes(dir / "channels.ptx", kChannelProgram); }
  test::CommandResult Render(std::vector<std::string> extra) {
    std::vector<std::string> argv = {CliPath(), "texture", "render"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return RunCommand(argv);
  }
  test::TempFolder dir;
};

// The pixel comes as a string_view, which carries its length, so zero bytes inside it are repeated
// like others. Two pixels of four bytes give eight bytes.
std::string Pixels(int count, std::string_view bgra) {
  std::string out;
  for (int i = 0; i < count; ++i) out += bgra;
  return out;
}

TEST_F(TextureRender, WritesTheFinalPictureAndAnyStageAsRawBytes) {
  struct Case {
    std::vector<std::string> stage;
    std::string pixel;
  };
  // The explicit length of 4 is needed because the pixels start with a zero byte; built from the
  // bare literal, each string would be empty.
  const Case cases[] = {
      {{}, std::string("\0\0\0\xff", 4)},                // the picture the view shows
      {{"--stage", "1"}, std::string("\0\0\0\0", 4)},    // after Clear
      {{"--stage", "2"}, std::string("\0\0\0\xff", 4)},  // after ClearAlfa
      {{"--stage", "3"}, std::string("\0\0\0\0", 4)},    // blue copied into alpha
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {(dir / "channels.ptx").string(), (dir / "out.bgra").string()};
    args.insert(args.end(), c.stage.begin(), c.stage.end());
    const auto r = Render(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::ReadFileBytes(dir / "out.bgra"), Pixels(64 * 64, c.pixel));
  }
}

// RenderScene captures the frame of the scene on the headless device, as `pack textures` does
// for the same program as a pack's slot.
TEST_F(TextureRender, DrawsRenderSceneStepsAsPackTexturesDoes) {
  test::WriteFileBytes(dir / "scene.ptx",
                       "tsize=64;\nttype=0;\ntname=capture;\nRenderScene(0,0);\nend\n");
  const auto r = Render({(dir / "scene.ptx").string(), (dir / "scene.bgra").string()});
  // A missing device skips the test, or also fails it when QUOB_REQUIRE_GL is 1. Other errors with
  // exit code 1 fall through to the assertion below.
  if (r.exitCode == 1 && r.err.find("need an OpenGL 3.3 device") != std::string::npos) {
    const char* required = std::getenv("QUOB_REQUIRE_GL");
    if (required && std::strcmp(required, "1") == 0) ADD_FAILURE() << r.err;
    GTEST_SKIP() << r.err;
  }
  ASSERT_EQ(r.exitCode, 0) << r.err;

  test::StateFixture f;
  ProjectState& s = f.state();
  // The same one-step program as the text above, set directly in the state: the command sits at
  // index 1 and the current stage is 2, one past it. The size must match the text's tsize=64 for
  // the bytes to be equal.
  s.textures.slots[0].program[1].command = kRowRenderScene;
  s.textures.textureSize = 64;
  s.textures.currentStage = 2;
  test::WriteFileBytes(dir / "scene.psc", WritePackBytes(s));
  const auto p = RunCommand({CliPath(), "pack", "textures", (dir / "scene.psc").string(),
                             (dir / "slots").string(), "--format", "bgra"});
  ASSERT_EQ(p.exitCode, 0) << p.err;
  const std::string fromText = test::ReadFileBytes(dir / "scene.bgra");
  EXPECT_EQ(fromText, test::ReadFileBytes(dir / "slots" / "slot-000.bgra"));
  // The size, 16384 bytes, is asserted first, since a missing or short file would also differ from
  // the black frame below.
  ASSERT_EQ(fromText.size(), 64u * 64 * 4);
  EXPECT_NE(fromText, Pixels(64 * 64, std::string("\0\0\0\xff", 4)));  // not the black frame
}

TEST_F(TextureRender, WritesAPngThatAnImageReaderOpens) {
  const auto r = Render({(dir / "channels.ptx").string(), (dir / "out.png").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadPngRgba(dir / "out.png", &w, &h, &rgba).ok);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 64);
  std::vector<uint8_t> expected(64 * 64 * 4, 0);
  // Black is zero in either channel order, so only the alpha byte of each pixel, at index 3, 7, 11
  // and so on, has to be set.
  for (size_t i = 3; i < expected.size(); i += 4) expected[i] = 255;  // alpha kept
  EXPECT_EQ(rgba, expected);
}

TEST_F(TextureRender, ReportsErrorsOnOneLineWithExitCodes) {
  test::WriteFileBytes(dir / "notes.txt", "shopping list\n");
  test::WriteFileBytes(dir / "big.ptx", "tsize=2048;\nttype=0;\ntname=x;\nend\n");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string errPart;
  };
  // Exit code 1 stands for input that cannot be used, such as a missing file or a stage the
  // program lacks; 2 stands for a command line that is itself wrong. So --stage 7 on the five-step
  // program gives 1, while --stage without a value gives 2.
  const Case cases[] = {
      {{(dir / "missing.ptx").string(), (dir / "o.png").string()}, 1, "Cannot open"},
      {{(dir / "notes.txt").string(), (dir / "o.png").string()}, 1, "not a texture text"},
      {{(dir / "big.ptx").string(), (dir / "o.png").string()}, 1, "2048 is not one of"},
      {{(dir / "channels.ptx").string(), (dir / "o.bgra").string(), "--stage", "7"},
       1,
       "outside the program's stages"},
      {{(dir / "channels.ptx").string(), (dir / "o.jpg").string()}, 2, "must end in .png"},
      {{(dir / "channels.ptx").string()}, 2, "needs IN.ptx and OUT"},
      {{(dir / "channels.ptx").string(), (dir / "o.png").string(), "--stage"}, 2, "needs a value"},
  };
  for (const Case& c : cases) {
    const auto r = Render(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
  }
  EXPECT_EQ(RunCommand({CliPath(), "texture"}).exitCode, 2);
  EXPECT_EQ(RunCommand({CliPath(), "--version"}).exitCode, 0);
  const auto help = RunCommand({CliPath(), "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("texture render"), std::string::npos);
}

}  // namespace
}  // namespace quob
