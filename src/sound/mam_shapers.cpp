// The modular shapers: slew compressor, distorter, FM operator, normaliser and easy loop.

#include <algorithm>
#include <cstdlib>

#include "sound/mam_modules.h"
#include "sound/sine_blocks.h"
#include "sound/sound_math.h"
#include "sound/sound_operations.h"

namespace quob {

// The output chases the input from its own last value c, by at most limit per sample before
// scaling. 1073741824 is 32768 squared: with factor = 1 a gap of 16384 is scaled by 1/4 and moves
// c by 4096, while factor = 0 closes the whole limited gap.
void MamSlewCompressor(const int16_t* x, int16_t* y, int length, double factor, double limitation) {
  if (length <= 0) return;
  double c = x[0];
  y[0] = TruncSample(c);
  const double limit = 32768 * limitation;
  for (int i = 1; i < length; ++i) {
    double f = x[i] - c;
    if (f < -limit) f = -limit;
    if (f > limit) f = limit;
    c = ClampLevel(c + f * (factor * (f * f) / 1073741824.0 + (1 - factor)));
    y[i] = TruncSample(c);
  }
}

// Two straight lines shape the magnitude, 0 .. q to 0 .. centre and q .. 1 to centre .. high; the
// sign is put back after. With centre 0.5 and q 0.25, 4096 becomes 8192.
void MamDistorter(const int16_t* x, int16_t* y, int length, double centre, double high,
                  double centrePosition) {
  // With q = 0 a zero sample would take the second line and come out at centre.
  const double q = centrePosition <= 0 ? 0.001 : centrePosition;
  for (int i = 0; i < length; ++i) {
    const int v = x[i];
    const double m = std::abs(v) / 32768.0;
    double out = m < q ? centre * m / q : centre + (high - centre) * (m - q) / (1 - q);
    if (v < 0) out = -out;
    y[i] = TruncSample(ClampLevel(out * 32768));
  }
}

void MamFmOperator(const int16_t* x, int16_t* y, int length, double frequency, double amp,
                   double modulation, double* angles) {
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    // The phase accumulates, so the input bends the pitch without jumps in the angle.
    phase = phase + x[i] * modulation / 32767 + frequency;
    angles[i] = phase * kSoundW;
  }
  SoundSinArray(angles, angles, size_t(std::max(length, 0)));
  for (int i = 0; i < length; ++i) y[i] = TruncSample(ClampLevel(amp * angles[i] * 32768));
}

void MamNormalise(const int16_t* x, int16_t* y, int length) {
  int peak = 0;
  // Widening to int first lets -32768 have the magnitude 32768.
  for (int i = 0; i < length; ++i) peak = std::max(peak, std::abs(int(x[i])));
  if (peak == 0) {
    std::fill(y, y + std::max(length, 0), int16_t{0});  // 32765 / 0 would make every value NaN
    return;
  }
  const double gain = 32765.0 / peak;
  for (int i = 0; i < length; ++i) y[i] = TruncSample(gain * x[i]);
}

// Fades from the middle of the input at both ends: with length 1000 the output starts at x[500]
// and its last sample leans on x[499], so the restart joins neighbours. With smooth = 0, b is 0,
// neither fade is entered and nothing divides by b.
void MamEasyLoop(const int16_t* x, int16_t* y, int length, double smooth) {
  const double b = length * smooth * 0.5;
  const int half = length / 2;
  for (int i = 0; i < length; ++i) {
    double v;
    if (i < b) {
      v = (1 - i / b) * SampleAt(x, int64_t(half) + i, length) + x[i] * (i / b);
    } else if (length - b < i) {
      const double c = (length - i) / b;
      v = (1 - c) * SampleAt(x, int64_t(i) - half, length) + c * x[i];
    } else {
      v = x[i];
    }
    y[i] = TruncSample(ClampLevel(v));
  }
}

}  // namespace quob
