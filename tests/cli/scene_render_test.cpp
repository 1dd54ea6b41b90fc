/*
 * Runs the command-line tool's scene render on the example pack and checks the picture it writes
 * into a temporary folder. One fixture helper builds and runs the command, and a second turns its
 * exit code, error text and PNG into pixels. Without an OpenGL device the drawing test is skipped,
 * unless QUOB_REQUIRE_GL is 1, which makes the missing device a failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "support/test_support.h"

namespace quob {
namespace {

using test::CliPath;
using test::RunCommand;

class SceneRender : public ::testing::Test {
 protected:
  test::CommandResult Render(std::vector<std::string> extra) {
    std::vector<std::string> argv = {CliPath(), "scene", "render", Demo(), Out()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return RunCommand(argv);
  }
  static std::string Demo() { return std::string(QUOB_SOURCE_DATA_DIR) + "/examples/demo.psc"; }
  std::string Out() const { return (dir / "demo.png").string(); }
  // Reads the picture; false (with the test skipped or failed) when no device could draw it.
  bool Picture(const test::CommandResult& r, std::vector<uint8_t>* rgba) {
    // Exit code 1 is also the answer for a scene the pack lacks, so the error text has to confirm
    // that the device is the cause.
    if (r.exitCode == 1 && r.err.find("no OpenGL") != std::string::npos) {
      const char* required = std::getenv("QUOB_REQUIRE_GL");
      if (required && std::strcmp(required, "1") == 0) ADD_FAILURE() << r.err;
      return false;
    }
    EXPECT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0;
    EXPECT_TRUE(ReadPngRgba(dir / "demo.png", &w, &h, rgba).ok);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    return w == 800 && h == 600;
  }
  test::TempFolder dir;
};

TEST_F(SceneRender, DrawsTheExampleSceneAsThe3dViewShowsIt) {
  std::vector<uint8_t> editing, presentation;
  if (!Picture(Render({}), &editing)) GTEST_SKIP() << "no OpenGL device";
  // The first picture has just been drawn, so a device exists and a false here is a failure, not a
  // reason to skip.
  ASSERT_TRUE(Picture(Render({"--presentation", "--time", "2.5"}), &presentation));
  // The frame rate's white text in the top-left corner only outside presentation mode.
  const auto whiteInCorner = [](const std::vector<uint8_t>& rgba) {
    int white = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 150; ++x) {
        // Picture has checked the 800 by 600 size, so the index stays in range: pixel (10, 2)
        // starts at byte (2 * 800 + 10) * 4 = 6440.
        const uint8_t* p = &rgba[(size_t(y) * 800 + x) * 4];
        white += p[0] == 255 && p[1] == 255 && p[2] == 255;
      }
    }
    return white;
  };
  EXPECT_GT(whiteInCorner(editing), 50);
  EXPECT_EQ(whiteInCorner(presentation), 0);
  // The scene is more than the grey of the clear, and the picture is opaque.
  int grey = 0;
  for (size_t i = 0; i < editing.size(); i += 4) {
    grey += editing[i] == 120 && editing[i + 1] == 120 && editing[i + 2] == 120;
    ASSERT_EQ(editing[i + 3], 255);
  }
  // Fewer than 432000 of the 480000 pixels may be clear grey, so more than a tenth must show
  // something else.
  EXPECT_LT(grey, 800 * 600 * 9 / 10);
}

TEST_F(SceneRender, RefusesWrongArgumentsAndScenesThePackLacks) {
  struct Case {
    std::vector<std::string> extra;
    int exitCode;
  };
  const Case cases[] = {
      {{"--camera", "255"}, 2},
      {{"--scene", "x"}, 2},
      {{"--time"}, 2},
      {{"--scene", "9"}, 1},
  };
  for (const Case& c : cases) {
    const test::CommandResult r = Render(c.extra);
    // Scene 9 expects exit code 1 too, so without this check a missing device would pass for the
    // refusal of the scene.
    if (r.exitCode == 1 && r.err.find("no OpenGL") != std::string::npos) continue;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_FALSE(r.err.empty());
  }
  const test::CommandResult wrongOut =
      RunCommand({CliPath(), "scene", "render", Demo(), (dir / "demo.bmp").string()});
  EXPECT_EQ(wrongOut.exitCode, 2);
}

}  // namespace
}  // namespace quob
