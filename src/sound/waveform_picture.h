#pragma once

#include <cstdint>
#include <string>

namespace quob {

// The sample generator's waveform view: a picture `width` pixels wide and 2 x `half` high, of
// 4-byte pixels (blue, green, red, unused), black with a blue vertical stroke per column from
// the centre line.
struct WaveformView {
  int width = 512;  // WaveWidth
  int half = 64;    // WaveHalf
  int zoom = 256;   // WaveZoom: the advance per column in 1/256 sample positions
  int scroll = 0;   // WaveScroll: the sample index of column 0
};

constexpr uint32_t kWaveformStroke = 0x000000FFu;  // the blue byte at 255

// The zoom and scroll sliders (0..160 and 0..255) as the view's zoom and scroll.
constexpr int WaveZoomFromSlider(int position) {
  return position * 128 + 256;
}
constexpr int WaveScrollFromSlider(int position, int width) {
  return width > 0 ? int(int64_t(position) * 44100 / width) : 0;
}

// The stroke of column i: sample n = scroll + i x zoom / 256 reads the value at position 2n of
// the stage (two values per column at zoom 256), and g = half x v / 32768 (truncated) gives a
// stroke of |g| - 1 pixels from the centre row up (g > 0) or down (g < 0). Positions at or beyond
// the stage's `length` values hold no sample of it and draw nothing.
int WaveformStroke(const int16_t* stage, int64_t length, const WaveformView& view, int column);

// Clears `pixels` (width x 2 half, the top row first) and draws every column's stroke. A null
// stage draws nothing.
void DrawWaveform(const int16_t* stage, int64_t length, const WaveformView& view, uint32_t* pixels);

// The largest magnitude among the stage's samples.
int StagePeak(const int16_t* stage, int64_t length);

// What the view says of the stage beside the picture: its peak level in dB of full scale (32767)
// and its length in seconds, e.g. "peak -6.0 dB, 1.00 s"; a silent stage reads "silent, 1.00 s".
std::string StageLevelText(int peak, int64_t length);

}  // namespace quob
