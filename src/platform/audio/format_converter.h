#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct _SDL_AudioStream;

namespace quob {

// Converts sound of any sample format, channel count and rate that SDL knows into the output's
// format (stereo float frames at 44,100 Hz), piece by piece: SDL's audio stream does the
// resampling. `sdlFormat` is an SDL_AudioFormat (AUDIO_S16SYS, AUDIO_F32SYS, ...).
class FormatConverter {
 public:
  FormatConverter() = default;
  ~FormatConverter();
  FormatConverter(const FormatConverter&) = delete;
  FormatConverter& operator=(const FormatConverter&) = delete;

  // False with the reason when SDL cannot convert from that format.
  bool Open(uint16_t sdlFormat, int channels, int rate, std::string* error);
  // Hands over `bytes` bytes of input.
  bool Put(const void* data, size_t bytes);
  // The input has ended: what the resampler still holds becomes available.
  void Flush();
  // Takes up to `frames` converted frames; returns how many.
  size_t Get(float* stereo, size_t frames);
  // Drops everything held (for a rewind).
  void Clear();

 private:
  _SDL_AudioStream* stream_ = nullptr;
};

// Converts a whole buffer at once.
bool ConvertToOutputFormat(uint16_t sdlFormat, int channels, int rate, const void* data,
                           size_t bytes, std::vector<float>* stereo, std::string* error);

}  // namespace quob
