// The waveform view's picture: which value each column reads, its stroke, the sliders and the
// level text.

#include "sound/waveform_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quob::test {
namespace {

// The rows (counted from the bottom) painted in column `column` of a picture drawn top row first.
std::vector<int> StrokeRows(const std::vector<uint32_t>& pixels, const WaveformView& v,
                            int column) {
  std::vector<int> rows;
  const int height = 2 * v.half;
  for (int r = 0; r < height; ++r) {
    const uint32_t p = pixels[size_t(height - 1 - r) * size_t(v.width) + size_t(column)];
    if (p == kWaveformStroke) rows.push_back(r);
    EXPECT_TRUE(p == 0 || p == kWaveformStroke) << column << ", " << r;
  }
  return rows;
}

std::vector<int> Range(int from, int to) {  // from ... to, either way
  std::vector<int> r;
  for (int k = from;; k += from <= to ? 1 : -1) {
    r.push_back(k);
    if (k == to) break;
  }
  std::sort(r.begin(), r.end());
  return r;
}

TEST(WaveformPicture, EachColumnReadsTwoValuesOnAndDrawsFromTheCentreRow) {
  // A stage of 12 samples; the odd positions (never read at zoom 256) hold something else.
  std::vector<int16_t> stage(64, 30000);
  const int16_t even[] = {32767, -32768, 4096, 2048, -4096, 0};
  for (int n = 0; n < 6; ++n) stage[size_t(2 * n)] = even[n];
  const int length = 12;
  const WaveformView v{8, 16, 256, 0};
  std::vector<uint32_t> pixels(size_t(v.width) * 32, 0xDEADBEEF);
  DrawWaveform(stage.data(), length, v, pixels.data());
  // g = trunc(16 v / 32768): 15 paints rows 16 ... 29, -16 rows 16 down to 2, +-2 row 16 only,
  // 1 and 0 nothing; columns 6 and 7 read positions 12 and 14, beyond the stage.
  const std::vector<std::vector<int>> expected = {Range(16, 29), Range(16, 2), {16}, {},
                                                  {16},          {},           {},   {}};
  for (int i = 0; i < v.width; ++i) EXPECT_EQ(StrokeRows(pixels, v, i), expected[size_t(i)]) << i;
  EXPECT_EQ(WaveformStroke(stage.data(), length, v, 0), 15);
  EXPECT_EQ(WaveformStroke(stage.data(), length, v, 1), -16);
  EXPECT_EQ(WaveformStroke(stage.data(), length, v, 6), 0);
}

TEST(WaveformPicture, ZoomAndScrollChooseTheSamples) {
  std::vector<int16_t> stage(4000);
  for (size_t k = 0; k < stage.size(); ++k) stage[k] = int16_t(k * 8);
  struct Case {
    int zoom, scroll, column;
    int position;  // the stage position the column reads
  };
  const Case cases[] = {
      {256, 0, 5, 10},
      {384, 0, 5, 14},  // one and a half samples per column: n = trunc(5 * 1.5) = 7
      {WaveZoomFromSlider(1), 10, 3, 2 * (10 + 4)},
      {256, 1000, 0, 2000},
  };
  for (const Case& c : cases) {
    const WaveformView v{64, 64, c.zoom, c.scroll};
    EXPECT_EQ(WaveformStroke(stage.data(), 4000, v, c.column), 64 * (c.position * 8) / 32768)
        << c.zoom << " " << c.scroll;
  }
  EXPECT_EQ(WaveZoomFromSlider(0), 256);
  EXPECT_EQ(WaveZoomFromSlider(160), 20736);
  EXPECT_EQ(WaveScrollFromSlider(255, 512), 21963);
  EXPECT_EQ(WaveScrollFromSlider(1, 512), 86);
}

TEST(WaveformPicture, TheLevelTextGivesThePeakInDecibelsAndTheLength) {
  const int16_t stage[] = {100, -16384, 3};
  EXPECT_EQ(StagePeak(stage, 3), 16384);
  EXPECT_EQ(StageLevelText(16384, 44100), "peak -6.0 dB, 1.00 s");
  EXPECT_EQ(StageLevelText(32767, 22050), "peak 0.0 dB, 0.50 s");
  EXPECT_EQ(StageLevelText(32766, 22050), "peak 0.0 dB, 0.50 s");  // not "-0.0"
  EXPECT_EQ(StageLevelText(32390, 22050), "peak -0.1 dB, 0.50 s");
  EXPECT_EQ(StageLevelText(32768, 441000), "peak 0.0 dB, 10.00 s");
  EXPECT_EQ(StageLevelText(0, 4410), "silent, 0.10 s");
}

}  // namespace
}  // namespace quob::test
