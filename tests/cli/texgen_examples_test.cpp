// The example textures of the generator, geometry and colour commands render through the
// command-line tool to the same bytes on every run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace quob {
namespace {

using test::CliPath;
using test::RunCommand;

std::filesystem::path Example(std::string_view name) {
  return std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "textures" / name;
}

TEST(TexgenExamples, RenderTheSameBytesEveryRun) {
  test::TempFolder dir;
  for (const char* name : {"command_sampler.ptx", "fern_on_sky.ptx", "glowing_title.ptx",
                           "fractal_glow.ptx", "cells_on_chess.ptx", "example_tile.ptx"}) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
      const auto out = dir / "out.bgra";
      const auto r =
          RunCommand({CliPath(), "texture", "render", Example(name).string(), out.string()});
      ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err;
      EXPECT_EQ(r.err, "") << name;  // every command is built, nothing is reported
      const std::string bytes = test::ReadFileBytes(out);
      if (run == 0) {
        first = bytes;
        EXPECT_NE(bytes.find_first_not_of(bytes[0]), std::string::npos) << name << " is uniform";
      } else {
        EXPECT_EQ(bytes, first) << name;
      }
    }
  }
}

// The sampler's first step loads data/example_tile.tga, the picture of example_tile.ptx.
TEST(TexgenExamples, SamplerLoadsTheExampleTile) {
  test::TempFolder dir;
  const auto tile = dir / "tile.bgra", loaded = dir / "loaded.bgra";
  ASSERT_EQ(RunCommand({CliPath(), "texture", "render", Example("example_tile.ptx").string(),
                        tile.string()})
                .exitCode,
            0);
  ASSERT_EQ(RunCommand({CliPath(), "texture", "render", Example("command_sampler.ptx").string(),
                        loaded.string(), "--stage", "1"})
                .exitCode,
            0);
  const std::string tga =
      test::ReadFileBytes(std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "example_tile.tga");
  ASSERT_EQ(tga.size(), 18u + 64 * 64 * 4);
  EXPECT_EQ(tga.substr(18), test::ReadFileBytes(tile));
  EXPECT_EQ(test::ReadFileBytes(loaded), test::ReadFileBytes(tile));
}

}  // namespace
}  // namespace quob
