#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sdl_audio_output.h"
#include "support/test_support.h"

namespace quob::test {

// Sound as 16-bit stereo frames, and where it is not silent.
struct Sound {
  std::vector<int16_t> samples;  // left, right, left, ...
  size_t frames() const { return samples.size() / 2; }
  // First and last frame louder than `level`; first > last when there is none.
  size_t FirstLoud(int level = 64) const;
  size_t LastLoud(int level = 64) const;
  double LoudSeconds(int level = 64) const;
  double Rms() const;
};

// An output on SDL's disk driver: everything it plays is written to a file in a temporary
// folder, at about ten times the real speed, and read back when the output is closed.
class DiskAudio {
 public:
  DiskAudio();
  ~DiskAudio();
  DiskAudio(const DiskAudio&) = delete;
  DiskAudio& operator=(const DiskAudio&) = delete;

  SdlAudioOutput& output() { return *output_; }
  // Opens the output again, writing to a new file.
  void Reopen();
  // Closes the output and reads everything it wrote.
  Sound CloseAndRead();

 protected:
  TempFolder folder_;
  std::unique_ptr<SdlAudioOutput> output_;
  int recordings_ = 0;
};

}  // namespace quob::test
