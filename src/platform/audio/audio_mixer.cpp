/*
 * Mixes the playing voices into 16-bit stereo and offers music channels, a synthesizer callback
 * and a sample preview on top of that one mixer. Every sound, whatever its origin, becomes an
 * AudioSource held by a voice, so playing, stopping and removing work alike for all of them. Mix
 * pulls from the sources under the mutex that guards the voice list, and Stop, Remove and a
 * source's end wake the threads waiting in WaitUntilStopped.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/music_sources.h"

namespace quob {

namespace {

// Pieces of sound are mixed this many frames at a time.
constexpr size_t kPieceFrames = 1024;

// The synthesizer's output as a channel: its callback writes every frame asked for.
class CallbackSource final : public AudioSource {
 public:
  CallbackSource(AudioRenderCallback render, void* user) : render_(render), user_(user) {}
  size_t Read(float* stereo, size_t frames) override {
    render_(user_, stereo, frames);
    return frames;
  }
  // Live output has no start to return to.
  void Rewind() override {}

 private:
  AudioRenderCallback render_;
  void* user_;
};

// Clamping comes before the cast, since converting an out-of-range float to int16_t is undefined.
// A sum of 1.5 scales to about 49150 and is written as 32767.
int16_t ToSample(float v) {
  const float scaled = std::nearbyint(v * 32767.0f);
  return int16_t(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

// Two floats per frame, left and right; allocated once here so that Mix does not allocate them on
// the output thread.
AudioMixer::AudioMixer() : sum_(2 * kPieceFrames), piece_(2 * kPieceFrames) {}

// The caller must hold lock_, and the pointer is good only until voices_ next changes size.
AudioMixer::Voice* AudioMixer::Find(AudioChannel channel) {
  for (Voice& v : voices_) {
    if (v.channel == channel) return &v;
  }
  return nullptr;
}

AudioChannel AudioMixer::Add(std::unique_ptr<AudioSource> source) {
  std::lock_guard<std::mutex> hold(lock_);
  Voice v;
  v.channel = nextChannel_++;
  // Zero means no channel, so the counter skips it when it wraps round.
  if (nextChannel_ == 0) nextChannel_ = 1;
  v.source = std::move(source);
  voices_.push_back(std::move(v));
  return voices_.back().channel;
}

void AudioMixer::Play(AudioChannel channel, bool restart) {
  std::lock_guard<std::mutex> hold(lock_);
  Voice* v = Find(channel);
  if (!v) return;
  if (restart || v->ended) v->source->Rewind();
  v->ended = false;
  v->playing = true;
}

void AudioMixer::Stop(AudioChannel channel) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    Voice* v = Find(channel);
    if (!v) return;
    v->playing = false;
  }
  stopped_.notify_all();
}

void AudioMixer::Remove(AudioChannel channel) {
  // Declared outside the locked block so that the source is destroyed after the mutex is released.
  std::unique_ptr<AudioSource> gone;
  {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [channel](const Voice& v) { return v.channel == channel; });
    if (it == voices_.end()) return;
    gone = std::move(it->source);
    voices_.erase(it);
  }
  stopped_.notify_all();
}

bool AudioMixer::IsPlaying(AudioChannel channel) {
  std::lock_guard<std::mutex> hold(lock_);
  const Voice* v = Find(channel);
  return v && v->playing;
}

bool AudioMixer::WaitUntilStopped(AudioChannel channel, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> hold(lock_);
  // A removed channel counts as stopped, so a waiter is not held up by Remove.
  return stopped_.wait_for(hold, timeout, [&] {
    const Voice* v = Find(channel);
    return !v || !v->playing;
  });
}

size_t AudioMixer::Mix(int16_t* stereo, size_t frames) {
  size_t audible = 0;
  bool anyEnded = false;
  {
    std::lock_guard<std::mutex> hold(lock_);
    for (size_t done = 0; done < frames; done += kPieceFrames) {
      const size_t n = std::min(kPieceFrames, frames - done);
      std::fill(sum_.begin(), sum_.begin() + long(2 * n), 0.0f);
      for (Voice& v : voices_) {
        if (!v.playing) continue;
        // Runs under the lock, so a source's Read must not call the mixer's operations: std::mutex
        // is not recursive.
        const size_t got = v.source->Read(piece_.data(), n);
        for (size_t i = 0; i < 2 * got; ++i) sum_[i] += piece_[i];
        audible = std::max(audible, done + got);
        // A short read is taken as the end of the source. If 2048 frames are asked for and the
        // only voice gives 100 in the second piece, audible ends at 1124.
        if (got < n) {
          v.playing = false;
          v.ended = true;
          anyEnded = true;
        }
      }
      for (size_t i = 0; i < 2 * n; ++i) stereo[2 * done + i] = ToSample(sum_[i]);
    }
  }
  if (anyEnded) stopped_.notify_all();
  return audible;
}

AudioChannel MixingAudioOutput::LoadModule(const std::filesystem::path& path, std::string* error) {
  std::unique_ptr<AudioSource> source = OpenModule(path, error);
  return source ? mixer_.Add(std::move(source)) : 0;
}

AudioChannel MixingAudioOutput::LoadStream(const std::filesystem::path& path, std::string* error) {
  std::unique_ptr<AudioSource> source = OpenVorbis(path, error);
  return source ? mixer_.Add(std::move(source)) : 0;
}

void MixingAudioOutput::Play(AudioChannel channel, bool restart) {
  mixer_.Play(channel, restart);
}

void MixingAudioOutput::Stop(AudioChannel channel) {
  mixer_.Stop(channel);
}

void MixingAudioOutput::Free(AudioChannel channel) {
  mixer_.Remove(channel);
}

bool MixingAudioOutput::IsPlaying(AudioChannel channel) {
  return mixer_.IsPlaying(channel);
}

bool MixingAudioOutput::StartOutput(AudioRenderCallback render, void* user) {
  if (synthOutput_ != 0 || !render) return false;
  synthOutput_ = mixer_.Add(std::make_unique<CallbackSource>(render, user));
  mixer_.Play(synthOutput_, false);
  return true;
}

void MixingAudioOutput::StopOutput() {
  // Removing the channel takes the mixer's lock, which Mix holds while it calls the callback.
  mixer_.Remove(synthOutput_);
  synthOutput_ = 0;
}

bool MixingAudioOutput::StartPreview(std::unique_ptr<AudioSource> source) {
  if (!source) return false;
  // After the null check, so a sound that fails to open leaves the current preview playing.
  StopPreview();
  preview_ = mixer_.Add(std::move(source));
  mixer_.Play(preview_, false);
  return true;
}

bool MixingAudioOutput::PlayWaveFile(const std::filesystem::path& path, std::string* error) {
  return StartPreview(OpenWaveFile(path, error));
}

bool MixingAudioOutput::PlaySamples(const int16_t* samples, size_t frames, int channels, int rate,
                                    std::string* error) {
  return StartPreview(MakeSampleSource(samples, frames, channels, rate, error));
}

void MixingAudioOutput::StopPreview() {
  // Channel 0 is never given out, so this does nothing when no preview exists.
  mixer_.Remove(preview_);
  preview_ = 0;
}

bool MixingAudioOutput::PreviewPlaying() {
  return mixer_.IsPlaying(preview_);
}

bool MixingAudioOutput::WaitUntilStopped(AudioChannel channel, std::chrono::milliseconds timeout) {
  return mixer_.WaitUntilStopped(channel, timeout);
}

}  // namespace quob
