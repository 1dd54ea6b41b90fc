/*
 * Plays a timeline on a clock moved by hand: construction swaps in the simulated clock and audio
 * output and starts the play, RunUpTo steps it frame by frame, and destruction undoes the swap.
 */
#include "cli/simulated_play.h"

#include <cmath>

#include "cli/cli_support.h"

namespace quob::cli {

SimulatedPlay::SimulatedPlay(ProjectState& state, PlayMode mode)
    : state_(state), previousClock_(state.services.clock), previousAudio_(state.services.audio) {
  state.services.clock = &clock_;
  state.services.audio = &audio_;
  // The frame before the play: the clocks at 0, as a frame drawn just then leaves them.
  state.render.frameClock = 0;
  StartPlaying(state, mode);
}

SimulatedPlay::~SimulatedPlay() {
  // The play stops while the simulated outputs are still installed; the old pointers return before
  // clock_ and audio_ are destroyed.
  StopPlaying(state_);
  state_.services.clock = previousClock_;
  state_.services.audio = previousAudio_;
}

void SimulatedPlay::SetTime(double ms) {
  now_ = ms;
  clock_.Set(uint32_t(std::llround(ms)));
}

void SimulatedPlay::RunUpTo(double ms, double fps) {
  const double start = now_;
  for (long k = 0;; ++k) {
    // Computed from the start each time, not summed, so rounding errors do not build up over a
    // long play.
    const double t = start + k * 1000.0 / fps;
    if (t >= ms || Interrupted()) break;
    SetTime(t);
    AdvanceWithoutDrawing(state_);
  }
  SetTime(ms);
}

}  // namespace quob::cli
