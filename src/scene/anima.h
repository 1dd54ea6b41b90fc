#pragma once

#include <array>
#include <cstdint>

namespace quob {

// The animation state of one stack application: per parameter P0..P4 a speed, a phase and an
// amplitude (raw stored values) and one shared mode. It starts cleared, so the anima entries
// only move the parameters of the entries that follow them.
struct AnimaState {
  enum Mode : int32_t { kSine = 0, kAbsSine = 1, kSawTooth = 2 };
  std::array<int32_t, 5> speed{};
  std::array<int32_t, 5> phase{};
  std::array<int32_t, 5> amplitude{};
  int32_t mode = kSine;
};

// The term added to parameter k (0..4) at animation time `time`: a sine, an absolute sine or a
// saw-tooth of amplitude A/64 world units. Exactly 0 while the parameter has no amplitude.
double AnimaTerm(const AnimaState& state, int k, double time);

}  // namespace quob
