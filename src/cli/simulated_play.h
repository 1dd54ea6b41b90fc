#pragma once

#include "app/project_state.h"
#include "platform/audio/audio_mixer.h"
#include "platform/clock.h"
#include "timeline/player.h"

namespace quob::cli {

// A pack's timeline played on a clock the command moves, frame by frame at a fixed rate, with
// the music (for "play with music") going into an output that renders offline. The state's
// clock and audio output are put back when it goes.
class SimulatedPlay {
 public:
  SimulatedPlay(ProjectState& state, PlayMode mode);
  ~SimulatedPlay();
  SimulatedPlay(const SimulatedPlay&) = delete;
  SimulatedPlay& operator=(const SimulatedPlay&) = delete;

  // Runs the frames the editor would draw before `ms` at `fps`, without drawing them, then
  // sets the clock to `ms`.
  void RunUpTo(double ms, double fps);
  // Sets the clock to `ms` after the play started.
  void SetTime(double ms);
  OfflineAudioOutput& audio() { return audio_; }

 private:
  ProjectState& state_;
  ManualClock clock_;
  OfflineAudioOutput audio_;
  const Clock* previousClock_;
  AudioOutput* previousAudio_;
  double now_ = 0;
};

}  // namespace quob::cli
