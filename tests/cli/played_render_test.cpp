// The command-line tool playing the example pack's timeline: one frame after a time, every
// frame of a span with its music, and music files decoded to WAV.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "support/test_support.h"

namespace quob {
namespace {

using test::CliPath;
using test::CommandResult;
using test::RunCommand;

std::string Demo() {
  return std::string(QUOB_SOURCE_DATA_DIR) + "/examples/demo.psc";
}
std::string DemoMusic() {
  return std::string(QUOB_SOURCE_DATA_DIR) + "/examples/demo.xm";
}

// True when the command could draw; without a device the test is skipped (or fails where GL
// is required).
bool Drew(const CommandResult& r) {
  if (r.exitCode == 1 && r.err.find("no OpenGL") != std::string::npos) {
    const char* required = std::getenv("QUOB_REQUIRE_GL");
    if (required && std::strcmp(required, "1") == 0) ADD_FAILURE() << r.err;
    return false;
  }
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0;
}

std::vector<uint8_t> Picture(const std::filesystem::path& png, int* w = nullptr, int* h = nullptr) {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  EXPECT_TRUE(ReadPngRgba(png, &width, &height, &rgba).ok) << png;
  if (w) *w = width;
  if (h) *h = height;
  return rgba;
}

std::string Soxi(const std::string& flag, const std::filesystem::path& wav) {
  std::string out = RunCommand({"/usr/bin/soxi", flag, wav.string()}).out;
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

TEST(PlayedSceneRender, ThreeSecondsIntoThePlayTheTimelineHasMovedTheCamera) {
  test::TempFolder dir;
  const auto render = [&](const std::string& ms, const std::string& name) {
    return RunCommand({CliPath(), "scene", "render", Demo(), (dir / name).string(), "--play", ms,
                       "--presentation"});
  };
  if (!Drew(render("0", "start.png"))) GTEST_SKIP() << "no OpenGL device";
  ASSERT_TRUE(Drew(render("3000", "later.png")));
  const std::vector<uint8_t> start = Picture(dir / "start.png");
  const std::vector<uint8_t> later = Picture(dir / "later.png");
  ASSERT_EQ(start.size(), later.size());
  size_t differing = 0;
  for (size_t i = 0; i < start.size(); i += 4) differing += start[i] != later[i];
  EXPECT_GT(differing, start.size() / 4 / 10);  // the valley has drifted under the title

  // The same moment of the play rendered by timeline render (at another frame rate) is the
  // same picture: the timeline follows the clock, not the frames.
  const CommandResult span =
      RunCommand({CliPath(), "timeline", "render", Demo(), (dir / "span").string(), "--from", "3",
                  "--to", "3.1", "--fps", "10"});
  ASSERT_EQ(span.exitCode, 0) << span.err;
  EXPECT_EQ(Picture(dir / "span" / "frame_00000.png"), later);
}

TEST(PlayedSceneRender, RefusesPlayOptionsThatDoNotGoTogether) {
  test::TempFolder dir;
  const std::string out = (dir / "x.png").string();
  for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
           {"--fps", "30"},
           {"--with-music"},
           {"--play", "-5"},
           {"--play", "100", "--fps", "0"},
           {"--play", "100", "--time", "1"},
       }) {
    std::vector<std::string> argv = {CliPath(), "scene", "render", Demo(), out};
    argv.insert(argv.end(), extra.begin(), extra.end());
    const CommandResult r = RunCommand(argv);
    EXPECT_EQ(r.exitCode, 2) << extra[0] << ": " << r.err;
    EXPECT_NE(r.err.find("usage"), std::string::npos);
  }
}

// Tried as a new user would: two seconds at 30 frames a second.
TEST(TimelineRender, TwoSecondsAt30FpsGiveSixtyFramesAndTwoSecondsOfMusic) {
  test::TempFolder dir;
  const std::filesystem::path out = dir / "video";
  const CommandResult r =
      RunCommand({CliPath(), "timeline", "render", Demo(), out.string(), "--to", "2"});
  if (!Drew(r)) GTEST_SKIP() << "no OpenGL device";
  int pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    pngs += entry.path().extension() == ".png";
  }
  EXPECT_EQ(pngs, 60);
  EXPECT_TRUE(std::filesystem::exists(out / "frame_00059.png"));
  EXPECT_NE(r.err.find("frame 60 of 60"), std::string::npos) << r.err;
  EXPECT_EQ(Soxi("-D", out / "music.wav"), "2.000000");
  EXPECT_EQ(Soxi("-r", out / "music.wav"), "44100");
  EXPECT_EQ(Soxi("-c", out / "music.wav"), "2");
  EXPECT_EQ(Soxi("-b", out / "music.wav"), "16");
  // The pad plays under the title from the first moment.
  const std::string wav = test::ReadFileBytes(out / "music.wav");
  int loud = 0;
  for (size_t i = 44; i + 1 < wav.size(); i += 2) {
    loud += std::abs(int16_t(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8))) > 500;
  }
  EXPECT_GT(loud, 88200);
  EXPECT_NE(Picture(out / "frame_00000.png"), Picture(out / "frame_00059.png"));
}

TEST(TimelineRender, ScalesFramesToTheSizeAskedWithTheirProportions) {
  test::TempFolder dir;
  const std::filesystem::path out = dir / "wide";
  const CommandResult r =
      RunCommand({CliPath(), "timeline", "render", Demo(), out.string(), "--from", "14", "--to",
                  "14.1", "--fps", "10", "--size", "640x360"});
  if (!Drew(r)) GTEST_SKIP() << "no OpenGL device";
  int w = 0, h = 0;
  const std::vector<uint8_t> frame = Picture(out / "frame_00000.png", &w, &h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 360);
  // 4:3 in 16:9: black bars of 80 columns left and right.
  const auto pixel = [&](int x, int y) { return &frame[(size_t(y) * 640 + x) * 4]; };
  EXPECT_EQ(pixel(40, 180)[0] + pixel(40, 180)[1] + pixel(40, 180)[2], 0);
  EXPECT_EQ(pixel(620, 180)[0] + pixel(620, 180)[1] + pixel(620, 180)[2], 0);
  EXPECT_GT(pixel(320, 180)[0] + pixel(320, 180)[1] + pixel(320, 180)[2], 0);
  EXPECT_EQ(Soxi("-s", out / "music.wav"), "4410");
}

TEST(TimelineRender, RefusesWrongSpansAndSizes) {
  test::TempFolder dir;
  for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
           {"--from", "3", "--to", "2"},
           {"--size", "800"},
           {"--size", "4x4"},
           {"--fps", "0"},
       }) {
    std::vector<std::string> argv = {CliPath(), "timeline", "render", Demo(),
                                     (dir / "out").string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    EXPECT_EQ(RunCommand(argv).exitCode, 2) << extra[0];
  }
  EXPECT_EQ(RunCommand({CliPath(), "timeline", "render", (dir / "none.psc").string(),
                        (dir / "out").string()})
                .exitCode,
            1);
}

TEST(MusicRender, DecodesTheWholePieceOrExactlyTheSecondsAsked) {
  test::TempFolder dir;
  const std::filesystem::path whole = dir / "whole.wav", part = dir / "part.wav";
  CommandResult r = RunCommand({CliPath(), "music", "render", DemoMusic(), whole.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const double seconds = std::stod(Soxi("-D", whole));
  EXPECT_GT(seconds, 23.9);  // 24 seconds of music
  EXPECT_LT(seconds, 24.1);
  r = RunCommand({CliPath(), "music", "render", DemoMusic(), part.string(), "--seconds", "30.5"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Soxi("-s", part), std::to_string(30 * 44100 + 22050));  // silence after the end
  EXPECT_EQ(Soxi("-c", part), "2");
}

TEST(MusicRender, RefusesWhatIsNoMusic) {
  test::TempFolder dir;
  test::WriteFileBytes(dir / "bad.xm", "no module");
  test::WriteFileBytes(dir / "bad.ogg", "no stream");
  const std::string out = (dir / "out.wav").string();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  for (const Case& c : {
           Case{{(dir / "bad.xm").string(), out}, 1},
           Case{{(dir / "bad.ogg").string(), out}, 1},
           Case{{(dir / "missing.xm").string(), out}, 1},
           Case{{(dir / "song.mod").string(), out}, 2},
           Case{{DemoMusic(), (dir / "out.mp3").string()}, 2},
           Case{{DemoMusic(), out, "--seconds", "0"}, 2},
       }) {
    std::vector<std::string> argv = {CliPath(), "music", "render"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandResult r = RunCommand(argv);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << ": " << r.err;
    EXPECT_FALSE(r.err.empty());
  }
}

// Ctrl+C stops a timeline render between two frames: the tool ends with 130 long before the
// hour of frames would be drawn, the frames written stay whole, and no music.wav is started.
TEST(TimelineRender, CtrlCStopsBetweenFramesAndWritesNoMusic) {
  test::TempFolder dir;
  const std::filesystem::path out = dir / "video";
  const CommandResult r =
      RunCommand({CliPath(), "timeline", "render", Demo(), out.string(), "--to", "3600"}, 2500);
  if (r.exitCode == 1 && r.err.find("no OpenGL") != std::string::npos) {
    EXPECT_FALSE(Drew(r));
    GTEST_SKIP() << "no OpenGL device";
  }
  EXPECT_EQ(r.exitCode, 130) << r.err;
  EXPECT_NE(r.err.find("stopped after"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("quobrastine-cli: interrupted"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out / "music.wav"));
  // However many frames were written by then (none on a slow machine), each is whole.
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    int w = 0, h = 0;
    Picture(entry.path(), &w, &h);
    EXPECT_EQ(w, 800) << entry.path();
  }
}

}  // namespace
}  // namespace quob
