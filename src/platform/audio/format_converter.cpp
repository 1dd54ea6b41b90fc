/*
 * Wraps one SDL audio stream that takes input bytes in a given format and gives back stereo float
 * frames at the output's rate. Open must succeed first, because Put, Flush, Get and Clear all hand
 * that same stream to SDL. ConvertToOutputFormat runs the whole sequence over one buffer: open,
 * put in pieces, flush, then get until nothing is left.
 */
#include "platform/audio/format_converter.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/audio_source.h"

namespace quob {

FormatConverter::~FormatConverter() {
  if (stream_) SDL_FreeAudioStream(stream_);
}

bool FormatConverter::Open(uint16_t sdlFormat, int channels, int rate, std::string* error) {
  // Opening again replaces the stream, and sound still held in the old one goes with it.
  if (stream_) SDL_FreeAudioStream(stream_);
  stream_ = SDL_NewAudioStream(sdlFormat, uint8_t(channels), rate, AUDIO_F32SYS, kOutputChannels,
                               kOutputRate);
  if (!stream_ && error) *error = SDL_GetError();
  return stream_ != nullptr;
}

bool FormatConverter::Put(const void* data, size_t bytes) {
  return SDL_AudioStreamPut(stream_, data, int(bytes)) == 0;
}

void FormatConverter::Flush() {
  SDL_AudioStreamFlush(stream_);
}

size_t FormatConverter::Get(float* stereo, size_t frames) {
  // SDL counts in bytes here: 4096 frames are 4096 * 2 * 4 = 32768. A negative result (an error)
  // is returned as 0 frames, just like having nothing ready.
  const int got =
      SDL_AudioStreamGet(stream_, stereo, int(frames * kOutputChannels * sizeof(float)));
  return got > 0 ? size_t(got) / (kOutputChannels * sizeof(float)) : 0;
}

void FormatConverter::Clear() {
  SDL_AudioStreamClear(stream_);
}

bool ConvertToOutputFormat(uint16_t sdlFormat, int channels, int rate, const void* data,
                           size_t bytes, std::vector<float>* stereo, std::string* error) {
  FormatConverter converter;
  if (!converter.Open(sdlFormat, channels, rate, error)) return false;
  // SDL takes the input in whole frames, in pieces whose size fits an int.
  const size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(sdlFormat) / 8) * size_t(channels);
  // 1,048,576 whole frames, so 4 MB a piece for 16-bit stereo.
  const size_t kPiece = frameBytes << 20;
  const auto* bytesIn = static_cast<const uint8_t*>(data);
  for (size_t done = 0; done < bytes; done += kPiece) {
    if (!converter.Put(bytesIn + done, std::min(kPiece, bytes - done))) {
      if (error) *error = SDL_GetError();
      return false;
    }
  }
  converter.Flush();
  stereo->clear();
  float piece[2 * 4096];
  for (size_t got; (got = converter.Get(piece, 4096)) > 0;) {
    stereo->insert(stereo->end(), piece, piece + 2 * got);
  }
  return true;
}

}  // namespace quob
