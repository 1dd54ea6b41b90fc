#include "sound/waveform_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "sound/sample_types.h"

namespace quob {

int WaveformStroke(const int16_t* stage, int64_t length, const WaveformView& view, int column) {
  if (!stage) return 0;
  const int64_t n = int64_t(view.scroll) + int64_t(column) * view.zoom / 256;
  const int64_t position = 2 * n;
  if (n < 0 || position >= length) return 0;
  return int(int64_t(view.half) * stage[position] / 32768);
}

void DrawWaveform(const int16_t* stage, int64_t length, const WaveformView& view,
                  uint32_t* pixels) {
  const int width = view.width;
  const int height = 2 * view.half;
  std::fill(pixels, pixels + size_t(width) * size_t(height), 0u);
  // Rows are counted from the bottom of the picture; the buffer holds the top row first.
  const auto pixel = [&](int column, int rowFromBottom) -> uint32_t& {
    return pixels[size_t(height - 1 - rowFromBottom) * size_t(width) + size_t(column)];
  };
  for (int i = 0; i < width; ++i) {
    const int g = WaveformStroke(stage, length, view, i);
    if (g > 0) {
      for (int r = view.half; r <= view.half + g - 2; ++r) pixel(i, r) = kWaveformStroke;
    } else if (g < 0) {
      for (int r = view.half; r >= view.half + g + 2; --r) pixel(i, r) = kWaveformStroke;
    }
  }
}

int StagePeak(const int16_t* stage, int64_t length) {
  int peak = 0;
  if (!stage) return 0;
  for (int64_t i = 0; i < length; ++i) peak = std::max(peak, std::abs(int(stage[i])));
  return peak;
}

std::string StageLevelText(int peak, int64_t length) {
  // Written without the locale, which would turn the decimal point into a comma in some.
  const auto fixed = [](double v, int digits) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, digits);
    return std::string(text, end.ptr);
  };
  const std::string seconds = fixed(double(length) / kSampleRate, 2) + " s";
  if (peak <= 0) return "silent, " + seconds;
  // -32768 reads as a hair above full scale; the view says 0.0 dB for it, and for a peak a hair
  // below full scale, which would otherwise round to "-0.0".
  double db = std::min(20.0 * std::log10(peak / 32767.0), 0.0);
  if (db > -0.05) db = 0.0;
  return "peak " + fixed(db, 1) + " dB, " + seconds;
}

}  // namespace quob
