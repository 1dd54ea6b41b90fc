// The modular filters: low and high shelf, resonator, the 257-tap high-pass and the two
// resonant low-passes. Outputs are clamped and truncated unless noted.

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/hot_loop.h"
#include "sound/mam_modules.h"
#include "sound/sine_blocks.h"
#include "sound/sound_math.h"
#include "sound/sound_operations.h"

namespace quob {

namespace {

constexpr int kHpTaps = 257;
constexpr int kHpReach = 128;  // taps on either side of j = 0

// Y[i] = sum over j = -128 .. 128 of h[j + 128] X[i + j], added in that order; `padded` holds X
// with 128 zeros on either side (a zero term leaves every sum as it was). 32 outputs are
// summed side by side: enough independent sums to keep the adders busy.
QUOB_HOT_LOOP void HpConvolve(const double* padded, const double* h, int16_t* y, int length) {
  constexpr int kSide = 32;
  int i = 0;
  for (; i + kSide <= length; i += kSide) {
    double acc[kSide] = {};
    const double* xs = padded + i;
    for (int k = 0; k < kHpTaps; ++k) {
      const double hk = h[k];
      for (int l = 0; l < kSide; ++l) acc[l] = acc[l] + hk * xs[k + l];
    }
    for (int l = 0; l < kSide; ++l) y[i + l] = TruncSample(ClampLevel(acc[l]));
  }
  for (; i < length; ++i) {
    double acc = 0;
    for (int k = 0; k < kHpTaps; ++k) acc = acc + h[k] * padded[i + k];
    y[i] = TruncSample(ClampLevel(acc));
  }
}

constexpr int kLsPasses = 8;
constexpr int kLsBlock = 256;

// The eight passes of the low shelf, each Q[i] = (1 - a) P[i] + a Q[i - 1] over the whole stage
// followed by Q[i] = (Q[i] - (1 - a) P[i] / (a + 1)) (a + 1) / (2a), P = Q. Pass p only needs
// pass p - 1's results up to the same sample, so the passes run as a wavefront over blocks: in
// step s, pass p works on block s - p. The eight recursions of a step advance side by side
// (values of sample j of all passes lie next to each other), and the corrections of a step run
// over all its values at once. Every value is computed as in pass-by-pass order.
QUOB_HOT_LOOP void LsFilterPasses(const int16_t* x, int16_t* y, int length, double a,
                                  double* work) {
  constexpr int kStride = kLsPasses;
  double* in = work;                       // [j][p]: P of pass p at sample j of its block
  double* raw = in + kLsBlock * kStride;   // [j][p]: Q before the correction
  double* out = raw + kLsBlock * kStride;  // [j][p]: corrected Q
  std::fill(in, in + 3 * kLsBlock * kStride, 0.0);
  const double keep = 1 - a;
  const double up = a + 1;
  const double twice = 2 * a;
  double previous[kLsPasses] = {};
  const int blocks = (length + kLsBlock - 1) / kLsBlock;
  for (int step = 0; step < blocks + kLsPasses - 1; ++step) {
    // Pass 0 reads the input block `step`.
    const int first = step * kLsBlock;
    for (int j = 0; j < kLsBlock; ++j) {
      in[j * kStride] = first + j < length ? double(x[first + j]) : 0.0;
    }
    // A pass starting its first block starts its recursion afresh.
    if (step < kLsPasses) previous[step] = 0;
    for (int j = 0; j < kLsBlock; ++j) {
      for (int p = 0; p < kLsPasses; ++p) {
        const double q = keep * in[j * kStride + p] + a * previous[p];
        raw[j * kStride + p] = q;
        previous[p] = q;
      }
    }
    for (int k = 0; k < kLsBlock * kStride; ++k) {
      out[k] = (raw[k] - keep * in[k] / up) * up / twice;
    }
    // The last pass's block is the output; every other pass feeds the next one.
    const int done = (step - (kLsPasses - 1)) * kLsBlock;
    if (done >= 0) {
      const int n = length - done < kLsBlock ? length - done : kLsBlock;
      for (int j = 0; j < n; ++j) {
        y[done + j] = TruncSample(ClampLevel(out[j * kStride + kLsPasses - 1]));
      }
    }
    for (int j = 0; j < kLsBlock; ++j) {
      for (int p = 1; p < kLsPasses; ++p) in[j * kStride + p] = out[j * kStride + p - 1];
    }
  }
}

// The recursion of the resonant low-pass with per-sample coefficients f and r.
inline void LowPassStep(double f, double r, double x, double& band, double& low) {
  const double k = 1 - r * f;
  band = k * band - f * low + f * x;
  low = k * low + f * band;
}

}  // namespace

void MamLsFilter(const int16_t* x, int16_t* y, int length, double factor, double* work) {
  if (length <= 0) return;
  const double a = 1 - (1 - factor) * (1 - factor);
  if (a == 0) {
    // Each pass is then Q[i] = P[i] without a correction.
    for (int i = 0; i < length; ++i) y[i] = TruncSample(ClampLevel(x[i]));
    return;
  }
  LsFilterPasses(x, y, length, a, work);
}

void MamHsFilter(const int16_t* x, int16_t* y, int length, double factor) {
  if (length <= 0) return;
  const double a = 1 - (1 - factor) * (1 - factor);
  double b = (1 - a) * x[0];
  y[0] = TruncSample(b);
  for (int i = 1; i < length; ++i) {
    b = ClampLevel((1 - a) * x[i] - a * b);
    y[i] = TruncSample(b);
  }
}

void MamResonator(const int16_t* x, int16_t* y, int length, double frequency, double resonance,
                  double decay, double* cosines) {
  if (length <= 0) return;
  y[0] = x[0];
  if (length < 2) return;
  const double twoR = 2 * resonance;
  const double y1 = twoR * SoundCos(frequency * kSoundW) * x[0] + x[1];
  y[1] = TruncSample(y1);
  for (int i = 2; i < length; ++i) {
    cosines[i] = frequency * (decay * (1 - double(i) / length) + 1 - decay) * kSoundW;
  }
  SoundCosArray(cosines + 2, cosines + 2, size_t(length - 2));
  const double rr = resonance * resonance;
  double prev = y1;     // P
  double older = x[0];  // Q: y0 = X[0] at i = 2, then the previous output as well
  for (int i = 2; i < length; ++i) {
    const double v = ClampLevel(twoR * cosines[i] * prev - rr * older + x[i]);
    y[i] = TruncSample(v);
    prev = v;
    older = v;
  }
}

void MamHpFilter(const int16_t* x, int16_t* y, int length, double frequency, double* padded) {
  double h[kHpTaps];
  for (int k = 0; k < kHpTaps; ++k) {
    const int d = k - 129;
    h[k] = d == 0 ? 1 - frequency * 2 / 44100
                  : -SoundSin(d * frequency * kSoundW) / (d * 3.141592653589793);
  }
  if (length <= 0) return;
  std::fill(padded, padded + kHpReach, 0.0);
  for (int i = 0; i < length; ++i) padded[kHpReach + i] = x[i];
  std::fill(padded + kHpReach + length, padded + 2 * kHpReach + length, 0.0);
  HpConvolve(padded, h, y, length);
}

void MamLpFilter(const int16_t* x, int16_t* y, int length, int cutoff, int resonance) {
  const double f = HalfPower((128 - cutoff) * 0.0625);
  const double r = HalfPower((resonance + 24) * 0.0625);
  double band = r;
  double low = r;
  for (int i = 0; i < length; ++i) {
    LowPassStep(f, r, x[i], band, low);
    y[i] = TruncSample(ClampLevel(low));
  }
}

// The sweep and exponent loops run several samples at once.
QUOB_HOT_LOOP void MamLpFilter2(const int16_t* x, int16_t* y, int length, int cutoff, int resonance,
                                int cutoffSpeed, int cutoffAmp, int resonanceSpeed,
                                int resonanceAmp, int phase, double* fs, double* rs) {
  if (length <= 0) return;
  constexpr double kQuarterTurn = 0.09817477042468103;  // pi / 32
  const double phi = phase / 255.0;
  const double len = length;
  // The sweeps first (they do not depend on the filter), then the recursion. Equal speeds give
  // equal sines, and a depth of 0 a fixed coefficient (0 times a sine adds nothing).
  const bool sweepCutoff = cutoffAmp != 0;
  const bool sweepResonance = resonanceAmp != 0;
  const bool sameSines = cutoffSpeed == resonanceSpeed && sweepCutoff && sweepResonance;
  for (int i = 0; i < length; ++i) {
    const double t = i / len;
    fs[i] = t * cutoffSpeed * kQuarterTurn + phi;
    rs[i] = t * resonanceSpeed * kQuarterTurn + phi;
  }
  if (sweepCutoff) SoundSinArray(fs, fs, size_t(length));
  if (sameSines) {
    std::copy(fs, fs + length, rs);
  } else if (sweepResonance) {
    SoundSinArray(rs, rs, size_t(length));
  }
  for (int i = 0; i < length; ++i) {
    fs[i] = ((128 - cutoff) + cutoffAmp * (sweepCutoff ? fs[i] : 0.0) * 0.5) * 0.0625;
    rs[i] = (resonance + resonanceAmp * (sweepResonance ? rs[i] : 0.0) * 0.5 + 24) * 0.0625;
  }
  if (sweepCutoff) {
    HalfPowerArray(fs, fs, size_t(length));
  } else {
    std::fill(fs, fs + length, HalfPower(fs[0]));
  }
  if (sweepResonance) {
    HalfPowerArray(rs, rs, size_t(length));
  } else {
    std::fill(rs, rs + length, HalfPower(rs[0]));
  }
  // Both states start at the first sample's r, as the fixed low-pass starts at its r.
  double band = rs[0];
  double low = rs[0];
  for (int i = 0; i < length; ++i) {
    LowPassStep(fs[i], rs[i], x[i], band, low);
    y[i] = TruncSample(ClampLevel(low));
  }
}

}  // namespace quob
