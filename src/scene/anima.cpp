#include "scene/anima.h"

#include <cmath>

#include "scene/point3.h"

namespace quob {

double AnimaTerm(const AnimaState& state, int k, double time) {
  const int32_t a = state.amplitude[size_t(k)];
  if (a == 0) return 0;
  const double speed = state.speed[size_t(k)];
  const double phase = state.phase[size_t(k)];
  if (state.mode == AnimaState::kSawTooth) {
    // The position within the period: the integer part of the ramp, taken modulo 65536 into
    // 0..65535. fmod is exact, so this holds for any time, however large.
    const double ramp = time * speed * 64 + phase * (k < 3 ? 256 : 1.40625);
    double w = std::fmod(std::trunc(ramp), 65536.0);
    if (w < 0) w += 65536;
    return w * a * 0x1p-21 - a / 64.0;
  }
  const double wave = std::sin(phase * 1.40625 * kRadiansPerDegree + time * speed / 256);
  return a / 64.0 * (state.mode == AnimaState::kAbsSine ? std::fabs(wave) : wave);
}

}  // namespace quob
