#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace quob {

// A channel of the output: a loaded module or stream. 0 is no channel.
using AudioChannel = uint32_t;

// Called on the output's thread for the next `frames` stereo frames (floats, interleaved),
// which it must write whole.
using AudioRenderCallback = void (*)(void* user, float* stereo, size_t frames);

// The audio output at 44,100 Hz as the engine uses it: music channels (modules and streams),
// the synthesizer's output with its render callback, and the sample preview. Sound plays on the
// output's own thread; every operation returns at once.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Loads a module (".xm" and other module formats) or an Ogg Vorbis stream, ready to play;
  // 0 with the reason when the file cannot be read or decoded.
  virtual AudioChannel LoadModule(const std::filesystem::path& path, std::string* error) = 0;
  virtual AudioChannel LoadStream(const std::filesystem::path& path, std::string* error) = 0;
  // Plays a channel, from its start when `restart` (otherwise from where it was stopped).
  // Channel 0 and unknown channels do nothing.
  virtual void Play(AudioChannel channel, bool restart) = 0;
  virtual void Stop(AudioChannel channel) = 0;
  // Stops the channel and frees what it holds.
  virtual void Free(AudioChannel channel) = 0;
  // False once a channel has played to its end, was stopped, or does not exist.
  virtual bool IsPlaying(AudioChannel channel) = 0;

  // Starts the synthesizer's output: from now on the output thread calls `render(user, ...)`
  // for every piece of sound. One output at a time: false while one runs, or without a device.
  virtual bool StartOutput(AudioRenderCallback render, void* user) = 0;
  // Ends the output: once this returns, the callback is no longer called.
  virtual void StopOutput() = 0;

  // The sample preview: plays a WAV file or 16-bit samples asynchronously; a new preview
  // replaces the one playing, so a second "Play" restarts the sound.
  virtual bool PlayWaveFile(const std::filesystem::path& path, std::string* error) = 0;
  virtual bool PlaySamples(const int16_t* samples, size_t frames, int channels, int rate,
                           std::string* error) = 0;
  virtual void StopPreview() = 0;
  virtual bool PreviewPlaying() = 0;
};

// What a state has until a real output is put in place (the tests, the command-line tool):
// nothing plays, and what would play says why.
class SilentAudioOutput final : public AudioOutput {
 public:
  AudioChannel LoadModule(const std::filesystem::path&, std::string* error) override {
    return NoOutput(error);
  }
  AudioChannel LoadStream(const std::filesystem::path&, std::string* error) override {
    return NoOutput(error);
  }
  void Play(AudioChannel, bool) override {}
  void Stop(AudioChannel) override {}
  void Free(AudioChannel) override {}
  bool IsPlaying(AudioChannel) override { return false; }
  bool StartOutput(AudioRenderCallback, void*) override { return false; }
  void StopOutput() override {}
  bool PlayWaveFile(const std::filesystem::path&, std::string* error) override {
    return NoOutput(error) != 0;
  }
  bool PlaySamples(const int16_t*, size_t, int, int, std::string* error) override {
    return NoOutput(error) != 0;
  }
  void StopPreview() override {}
  bool PreviewPlaying() override { return false; }

 private:
  static AudioChannel NoOutput(std::string* error) {
    if (error) *error = "there is no audio output";
    return 0;
  }
};

}  // namespace quob
