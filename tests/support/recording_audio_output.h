/*
 * Logs requests as short text lines in call order and plays nothing, so a test can compare `calls`
 * with the exact sequence it expects. Loads hand out channel numbers that later appear in the
 * play, stop and free lines. Starting and stopping the output share one flag; playing a channel
 * does not change what IsPlaying answers.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace quob::test {

// An audio output that records what the music control asks of it. Files whose name contains
// "broken" do not load.
class RecordingAudioOutput final : public AudioOutput {
 public:
  std::vector<std::string> calls;
  AudioChannel next = 1;
  bool outputRunning = false;

  AudioChannel LoadModule(const std::filesystem::path& path, std::string* error) override {
    return Load("module", path, error);
  }
  AudioChannel LoadStream(const std::filesystem::path& path, std::string* error) override {
    return Load("stream", path, error);
  }
  void Play(AudioChannel c, bool restart) override {
    calls.push_back("play " + std::to_string(c) + (restart ? " restart" : ""));
  }
  void Stop(AudioChannel c) override { calls.push_back("stop " + std::to_string(c)); }
  void Free(AudioChannel c) override { calls.push_back("free " + std::to_string(c)); }
  bool IsPlaying(AudioChannel) override { return false; }
  bool StartOutput(AudioRenderCallback, void*) override {
    // Logged before the check, so a refused second start shows up in `calls` too.
    calls.push_back("start output");
    if (outputRunning) return false;
    outputRunning = true;
    return true;
  }
  void StopOutput() override {
    calls.push_back("stop output");
    outputRunning = false;
  }
  bool PlayWaveFile(const std::filesystem::path&, std::string*) override { return false; }
  bool PlaySamples(const int16_t*, size_t, int, int, std::string*) override { return false; }
  void StopPreview() override {}
  bool PreviewPlaying() override { return false; }

 private:
  AudioChannel Load(const std::string& what, const std::filesystem::path& path,
                    std::string* error) {
    calls.push_back("load " + what + " " + path.filename().string());
    // The whole path is searched, so a folder with "broken" in its name fails the load as well.
    // `error` must not be null here.
    if (path.string().find("broken") != std::string::npos) {
      *error = "\"" + path.string() + "\" is not a module";
      return 0;
    }
    // Channels count up from 1, which keeps 0 free to mean failure; a failed load uses up no
    // number.
    return next++;
  }
};

}  // namespace quob::test
