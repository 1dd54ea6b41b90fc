// The commands that share their rows out in bands over the workers give the bytes of one band.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "support/test_support.h"
#include "texture/bands.h"
#include "texture/interpreter.h"
#include "texture/stages.h"

namespace quob {
namespace {

struct BandCase {
  int row;
  int size;
  std::array<int32_t, 7> params;
};
void PrintTo(const BandCase& c, std::ostream* os) {
  *os << "row " << c.row << " at " << c.size << " (";
  for (int32_t v : c.params) *os << v << ",";
  *os << ")";
}

// Out (stage 2) after running `c` on a patterned previous picture in `state`.
std::vector<uint8_t> RunOnPattern(ProjectState& state, const BandCase& c) {
  TextureStore& t = state.textures;
  t.textureSize = c.size;
  t.currentStage = 2;
  uint8_t* prev = StagePointer(state, 1);
  for (size_t i = 0; i < PictureBytes(c.size); ++i) {
    const size_t px = i / 4;
    prev[i] = uint8_t((px * 2654435761u >> (8 + i % 4 * 5)) ^ (px / size_t(c.size) * 3));
  }
  CopyStage(state, 1, 2);
  t.sliders = c.params;
  ExecuteCommand(state, c.row);
  const uint8_t* out = StagePointer(state, 2);
  return std::vector<uint8_t>(out, out + PictureBytes(c.size));
}

class BandedCommand : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandedCommand, GivesTheBytesOfOneBand) {
  const BandCase& c = GetParam();
  test::StateFixture serial, banded;
  WorkerPool pool(5);
  banded.state().services.workers = &pool;
  ASSERT_EQ(BandCount(serial.state(), c.size), 1);
  ASSERT_GT(BandCount(banded.state(), c.size), 1);
  const std::vector<uint8_t> one = RunOnPattern(serial.state(), c);
  const std::vector<uint8_t> many = RunOnPattern(banded.state(), c);
  ASSERT_EQ(one.size(), many.size());
  for (size_t i = 0; i < one.size(); ++i) {
    ASSERT_EQ(int(one[i]), int(many[i]))
        << "byte " << i << " (row " << i / 4 / size_t(c.size) << ")";
  }
}

constexpr int32_t kBig = 2147483647;

const BandCase kBandCases[] = {
    // The fractals: the table's defaults, zoomed in, and values only a file can hold.
    {kRowMandelbrot, 256, {164, 22, 164, 13}},
    {kRowMandelbrot, 1024, {100, 40, 150, 40}},
    {kRowMandelbrot, 64, {-kBig, kBig, 3, -5}},
    {kRowJulia, 256, {183, 231}},
    {kRowJulia, 1024, {60, 90}},
    {kRowJulia, 128, {-kBig, 4096}},
    // Twirl over the whole picture, a small disc, and a disc reaching past the edges.
    {kRowTwirl, 1024, {128, 128, 200, 255, 255}},
    {kRowTwirl, 256, {30, 200, 60, 10, 40}},
    {kRowTwirl, 64, {-300, 5000, kBig, -kBig, 700}},
    // Tiling: both mixes, every angle step, a mix that adds nothing.
    {kRowTiling, 256, {0, 0, 0, 0}},
    {kRowTiling, 1024, {40, 90, 30, 1}},
    {kRowTiling, 128, {-7, 300, 255, 2}},
    // Clouds: few and many layers, the seed 1, more than 256 layers (reads past the table).
    {kRowClouds, 256, {32, 32, 32}},
    {kRowClouds, 1024, {100, 1, 200}},
    {kRowClouds, 64, {-5, 77, 100000}},
    // Cells: no spots, many spots, large radii.
    {kRowCells, 256, {166, 233, 166, 233}},
    {kRowCells, 1024, {0, 255, 20, 255}},
    {kRowCells, 64, {-90, 4096, 3, 0}},
    {kRowCells, 128, {17, 40, 255, 8000}},
    // The 3 x 3 filters, at every size from a few rows per band up.
    {kRowMedian, 32, {}},
    {kRowMedian, 1024, {}},
    {kRowSharpen, 256, {}},
    {kRowDilate, 64, {}},
    {kRowErode, 128, {}},
    {kRowEdge, 256, {}},
    {kRowEmboss, 512, {}},
    // RadialPShift: shifts of either sign, a saturation from a file.
    {kRowRadialPShift, 256, {200, 100, 30, 128}},
    {kRowRadialPShift, 1024, {0, 255, 128, 0}},
    {kRowRadialPShift, 64, {-kBig, kBig, -256, 4096}},
};

INSTANTIATE_TEST_SUITE_P(Commands, BandedCommand, ::testing::ValuesIn(kBandCases),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                           return "row" + std::to_string(info.param.row) + "_size" +
                                  std::to_string(info.param.size) + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace quob
