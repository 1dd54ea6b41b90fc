#pragma once

#include <cstddef>

namespace quob {

// The audio output's format: 44,100 stereo frames a second.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

// Sound an output plays: stereo frames at the output's rate, as floats in -1 .. 1 (left and
// right interleaved). Decoders and players are sources.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Writes up to `frames` frames into `stereo` and returns how many it wrote; fewer than asked
  // only when the sound has ended.
  virtual size_t Read(float* stereo, size_t frames) = 0;
  // Goes back to the beginning.
  virtual void Rewind() = 0;
  // How long the sound lasts from its beginning; below 0 when that is not known.
  virtual double Seconds() const { return -1; }
};

}  // namespace quob
