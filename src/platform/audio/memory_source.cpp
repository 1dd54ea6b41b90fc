// Sound held in memory: WAV files and 16-bit sample buffers (the sample generator's preview);
// music files read whole for their decoders.

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/format_converter.h"
#include "platform/audio/music_sources.h"
#include "platform/file_io.h"

namespace quob {

namespace {

// Holds sound already in the output's format, so reading is a plain copy. position_ counts frames,
// not floats, and never passes stereo_.size() / 2, which keeps the subtraction in Read from
// wrapping below zero.
class MemorySource final : public AudioSource {
 public:
  explicit MemorySource(std::vector<float> stereo) : stereo_(std::move(stereo)) {}

  size_t Read(float* stereo, size_t frames) override {
    // With 1000 frames held and position_ at 900, a request for 512 gives 100, and the next one
    // gives 0, which tells the caller the sound has ended.
    const size_t n = std::min(frames, stereo_.size() / 2 - position_);
    std::memcpy(stereo, stereo_.data() + 2 * position_, n * 2 * sizeof(float));
    position_ += n;
    return n;
  }
  void Rewind() override { position_ = 0; }
  double Seconds() const override { return double(stereo_.size() / 2) / kOutputRate; }

 private:
  std::vector<float> stereo_;
  size_t position_ = 0;
};

}  // namespace

// A read failure passes on the file error as it is; only a decoder's refusal is wrapped with the
// path, which is why its reason is collected in a local string first.
std::unique_ptr<AudioSource> OpenSourceFile(const std::filesystem::path& path, OpenFromMemory open,
                                            std::string_view refusal, std::string* error) {
  std::vector<uint8_t> bytes;
  if (FileResult r = ReadFileToVector(path, &bytes); !r.ok) {
    if (error) *error = r.error;
    return nullptr;
  }
  std::string reason;
  std::unique_ptr<AudioSource> source = open(std::move(bytes), &reason);
  if (!source && error) {
    *error = "\"" + path.string() + "\" " + std::string(refusal) + " (" + reason + ")";
  }
  return source;
}

std::unique_ptr<AudioSource> OpenWaveFile(const std::filesystem::path& path, std::string* error) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) {
    if (error) *error = "\"" + path.string() + "\" cannot be played (" + SDL_GetError() + ")";
    return nullptr;
  }
  std::vector<float> stereo;
  std::string reason;
  const bool ok = ConvertToOutputFormat(format.format, format.channels, format.freq, data, bytes,
                                        &stereo, &reason);
  // The converted copy is in `stereo` by now, so SDL's buffer is freed before the result is tested
  // and both outcomes release it.
  SDL_FreeWAV(data);
  if (!ok) {
    if (error) *error = "\"" + path.string() + "\" cannot be played (" + reason + ")";
    return nullptr;
  }
  return std::make_unique<MemorySource>(std::move(stereo));
}

std::unique_ptr<AudioSource> MakeSampleSource(const int16_t* samples, size_t frames, int channels,
                                              int rate, std::string* error) {
  std::vector<float> stereo;
  // The size is in bytes: 1000 mono frames are 1000 * 1 * 2 = 2000. The source keeps only the
  // converted copy, so the caller's samples need not outlive this call.
  if (!ConvertToOutputFormat(AUDIO_S16SYS, channels, rate, samples,
                             frames * size_t(channels) * sizeof(int16_t), &stereo, error)) {
    return nullptr;
  }
  return std::make_unique<MemorySource>(std::move(stereo));
}

}  // namespace quob
