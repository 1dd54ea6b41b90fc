/*
 * Records played sound through SDL's disk driver into a raw file, then measures the 16-bit samples
 * read back. The environment variables must be set before the output opens. Each reopening starts
 * a new numbered file, and reading takes the latest one.
 */
#include "support/disk_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quob::test {

size_t Sound::FirstLoud(int level) const {
  for (size_t i = 0; i < samples.size(); ++i) {
    // Two samples make a frame, so index 5 is frame 2.
    if (std::abs(samples[i]) > level) return i / 2;
  }
  return SIZE_MAX;
}

size_t Sound::LastLoud(int level) const {
  for (size_t i = samples.size(); i-- > 0;) {
    if (std::abs(samples[i]) > level) return i / 2;
  }
  return 0;
}

double Sound::LoudSeconds(int level) const {
  const size_t first = FirstLoud(level), last = LastLoud(level);
  // With nothing loud, first is SIZE_MAX and last is 0, which gives 0 seconds; one loud frame
  // counts as 1 / kOutputRate.
  return first > last ? 0 : double(last - first + 1) / kOutputRate;
}

double Sound::Rms() const {
  double sum = 0;
  for (int16_t s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

DiskAudio::DiskAudio() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // Milliseconds between buffers of 1024 frames (23 ms of sound).
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  Reopen();
}

void DiskAudio::Reopen() {
  output_.reset();
  const std::string file = "out" + std::to_string(++recordings_) + ".raw";
  setenv("SDL_DISKAUDIOFILE", (folder_ / file).c_str(), 1);
  std::string error;
  output_ = SdlAudioOutput::Open(&error);
  if (!output_) ADD_FAILURE() << "the disk driver did not open: " << error;
}

DiskAudio::~DiskAudio() = default;

Sound DiskAudio::CloseAndRead() {
  // Closing the output first ends the recording before its file is read.
  output_.reset();
  const std::string bytes = ReadFileBytes(folder_ / ("out" + std::to_string(recordings_) + ".raw"));
  Sound sound;
  sound.samples.resize(bytes.size() / 2);
  std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * 2);
  return sound;
}

}  // namespace quob::test
