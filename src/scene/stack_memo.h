#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scene/anima.h"

namespace quob {

// Values that every grid point of one build computes alike: anima terms (they depend only on the
// anima state reached and the animation time) and the cosine and sine of fixed turning angles.
// Each is keyed by everything it depends on, so a lookup returns exactly what computing it again
// would give; the memo only saves the time.
class StackMemo {
 public:
  explicit StackMemo(double time);
  double time() const { return time_; }

  // AnimaTerm(state, k, time()).
  double Term(const AnimaState& state, int k);
  // std::cos(angle) and std::sin(angle), for the few fixed turning angles of a build.
  void SinCos(double angle, double* cosine, double* sine);
  // The same for the phases of the wave types that depend only on the grid indices: a build's
  // grid repeats them (square grids give (i + j) / 2, say), so they get a larger table.
  void WaveSinCos(double angle, double* cosine, double* sine);

 private:
  struct TermSlot {
    int32_t speed, phase, amplitude, mode;  // mode -1: empty
    double value;
  };
  struct AngleSlot {
    uint64_t bits;
    bool used;
    double cosine, sine;
  };
  static void Lookup(AngleSlot* slots, size_t count, double angle, double* cosine, double* sine);

  double time_;
  std::array<TermSlot, 64> terms_;
  std::array<AngleSlot, 16> angles_;
  std::array<AngleSlot, 256> waves_;
};

}  // namespace quob
