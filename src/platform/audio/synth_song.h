#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace quob {

// The synthesizer-song layer that plays ".v2m" songs: one player for the process, used through
// open, play, stop, close and render, with an output that calls the render callback on its own
// thread. No such synthesizer exists on this platform, so a song that opens plays in silence:
// the renderer writes zeros while the position runs on.
//
// The output thread renders under the player's own lock; the other operations take it too, so
// they may be called while the output runs.
class SynthSongPlayer {
 public:
  // Takes the song image (which must outlive the open song) at `rate` frames a second. False,
  // and nothing open, for an empty image or a rate of 0.
  bool Open(const uint8_t* image, size_t size, int rate);
  // Starts the song at `startMs`.
  void Play(int32_t startMs);
  // Stops it; the fade time is not used (nothing sounds).
  void Stop(int32_t fadeMs);
  void Close();
  // Renders the next `frames` stereo frames: `mix` false overwrites the buffer, true adds to it.
  void Render(float* stereo, size_t frames, bool mix);

  bool isOpen() const;
  bool isPlaying() const;
  // Frames rendered since Play.
  uint64_t position() const;

 private:
  mutable std::mutex lock_;
  const uint8_t* image_ = nullptr;
  size_t size_ = 0;
  int rate_ = 0;
  bool playing_ = false;
  uint64_t position_ = 0;
};

// The render callback the output is started with: `player` is the SynthSongPlayer.
void RenderSynthSong(void* player, float* stereo, size_t frames);

}  // namespace quob
