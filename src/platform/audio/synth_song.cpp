/*
 * Keeps the play state of one song and moves its position on without making sound. Open records
 * the image, Play sets the starting frame, Render advances it while playing, and Close forgets the
 * song. Each method takes the same non-recursive lock, so none may call another while holding it.
 */
#include "platform/audio/synth_song.h"

#include <cstring>

namespace quob {

bool SynthSongPlayer::Open(const uint8_t* image, size_t size, int rate) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!image || size == 0 || rate <= 0) return false;
  image_ = image;
  size_ = size;
  rate_ = rate;
  playing_ = false;
  position_ = 0;
  return true;
}

void SynthSongPlayer::Play(int32_t startMs) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!image_) return;
  playing_ = true;
  // At 44,100 Hz, 1500 ms is frame 66,150. The product is 64-bit because 32 bits would overflow
  // after about 48 seconds; a negative start counts as 0.
  position_ = startMs > 0 ? uint64_t(startMs) * uint64_t(rate_) / 1000 : 0;
}

void SynthSongPlayer::Stop(int32_t) {
  std::lock_guard<std::mutex> hold(lock_);
  playing_ = false;
}

void SynthSongPlayer::Close() {
  std::lock_guard<std::mutex> hold(lock_);
  image_ = nullptr;
  size_ = 0;
  playing_ = false;
  position_ = 0;
}

void SynthSongPlayer::Render(float* stereo, size_t frames, bool mix) {
  std::lock_guard<std::mutex> hold(lock_);
  // When mixing, the buffer stays untouched, as adding silence changes nothing.
  if (!mix) std::memset(stereo, 0, frames * 2 * sizeof(float));
  if (playing_) position_ += frames;
}

bool SynthSongPlayer::isOpen() const {
  std::lock_guard<std::mutex> hold(lock_);
  return image_ != nullptr;
}

bool SynthSongPlayer::isPlaying() const {
  std::lock_guard<std::mutex> hold(lock_);
  return playing_;
}

uint64_t SynthSongPlayer::position() const {
  std::lock_guard<std::mutex> hold(lock_);
  return position_;
}

void RenderSynthSong(void* player, float* stereo, size_t frames) {
  static_cast<SynthSongPlayer*>(player)->Render(stereo, frames, false);
}

}  // namespace quob
