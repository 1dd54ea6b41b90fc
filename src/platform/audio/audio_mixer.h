#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"

namespace quob {

// The sources an output plays, mixed into 16-bit stereo. Mix runs on the output's thread, the
// other operations on any thread: one mutex guards the voices (no spinning; Mix holds it for the
// time one piece of sound takes to decode). Sources are destroyed outside the lock.
class AudioMixer {
 public:
  AudioMixer();

  // Takes a source as a stopped channel.
  AudioChannel Add(std::unique_ptr<AudioSource> source);
  // Plays a channel, from its start when `restart` or when it had played to its end.
  void Play(AudioChannel channel, bool restart);
  void Stop(AudioChannel channel);
  void Remove(AudioChannel channel);
  bool IsPlaying(AudioChannel channel);
  // Waits until the channel is no longer playing; false when `timeout` passed first.
  bool WaitUntilStopped(AudioChannel channel, std::chrono::milliseconds timeout);

  // Writes the next `frames` stereo frames of every playing channel, summed and clipped. Returns
  // how many leading frames hold sound of a channel (frames while one still plays, less when
  // the last ended within this piece, 0 when none played).
  size_t Mix(int16_t* stereo, size_t frames);

 private:
  struct Voice {
    AudioChannel channel = 0;
    std::unique_ptr<AudioSource> source;
    bool playing = false;
    bool ended = false;  // played to its end: a new Play starts it again
  };
  Voice* Find(AudioChannel channel);

  std::mutex lock_;
  std::condition_variable stopped_;
  std::vector<Voice> voices_;
  AudioChannel nextChannel_ = 1;
  std::vector<float> sum_;
  std::vector<float> piece_;
};

// An AudioOutput over a mixer; the outputs differ in what drives Mix (a device's thread, or the
// caller rendering offline).
class MixingAudioOutput : public AudioOutput {
 public:
  AudioChannel LoadModule(const std::filesystem::path& path, std::string* error) override;
  AudioChannel LoadStream(const std::filesystem::path& path, std::string* error) override;
  void Play(AudioChannel channel, bool restart) override;
  void Stop(AudioChannel channel) override;
  void Free(AudioChannel channel) override;
  bool IsPlaying(AudioChannel channel) override;
  bool StartOutput(AudioRenderCallback render, void* user) override;
  void StopOutput() override;
  bool PlayWaveFile(const std::filesystem::path& path, std::string* error) override;
  bool PlaySamples(const int16_t* samples, size_t frames, int channels, int rate,
                   std::string* error) override;
  void StopPreview() override;
  bool PreviewPlaying() override;

  // Waits until a channel stops playing (for tests); the preview's channel is previewChannel().
  bool WaitUntilStopped(AudioChannel channel, std::chrono::milliseconds timeout);
  AudioChannel previewChannel() const { return preview_; }

 protected:
  AudioMixer& mixer() { return mixer_; }

 private:
  bool StartPreview(std::unique_ptr<AudioSource> source);

  AudioMixer mixer_;
  // Owned by the thread that calls the operations (the user-interface thread).
  AudioChannel preview_ = 0;
  AudioChannel synthOutput_ = 0;
};

// An output without a device: the caller pulls the sound (music of a rendered timeline,
// "music render").
class OfflineAudioOutput final : public MixingAudioOutput {
 public:
  // See AudioMixer::Mix.
  size_t Render(int16_t* stereo, size_t frames) { return mixer().Mix(stereo, frames); }
};

}  // namespace quob
