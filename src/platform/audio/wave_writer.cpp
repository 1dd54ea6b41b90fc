/*
 * Streams samples to a WAV file whose length is known only at the end. Open writes a header with a
 * data size of 0, Write appends and counts frames, and Close returns to the start to overwrite the
 * header. Write and Close need a file that Open has opened.
 */
#include "platform/audio/wave_writer.h"

#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/audio/audio_source.h"
#include "platform/wave_header.h"

namespace quob {

WaveWriter::~WaveWriter() {
  if (file_) std::fclose(file_);
}

void WaveWriter::Abandon() {
  // After Close there is no open file, so a finished WAV is not removed.
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

FileResult WaveWriter::Failure(std::string_view what) {
  return FileResult::Failure(std::string(what) + " \"" + path_.string() +
                             "\": " + std::strerror(errno));
}

FileResult WaveWriter::Open(const std::filesystem::path& path) {
  path_ = path;
  frames_ = 0;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return Failure("Cannot write");
  const std::string header = WaveHeader(kOutputChannels, kOutputRate, 0, false);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) {
    return Failure("Cannot write");
  }
  return {};
}

FileResult WaveWriter::Write(const int16_t* stereo, size_t frames) {
  // The samples are stored little-endian, which is this machine's order.
  static_assert(std::endian::native == std::endian::little);
  if (std::fwrite(stereo, 2 * sizeof(int16_t), frames, file_) != frames) {
    return Failure("Cannot write");
  }
  frames_ += frames;
  return {};
}

FileResult WaveWriter::Close() {
  const uint64_t bytes = frames_ * 2 * sizeof(int16_t);
  // The 32-bit RIFF size also covers 36 header bytes, which leaves room for 1,073,741,814 frames,
  // about 6 hours 45 minutes. The file stays open on this return, so Abandon can still remove it.
  if (bytes > 0xFFFFFFFFull - 36) {
    return FileResult::Failure("The sound is too long for a WAV file \"" + path_.string() + "\".");
  }
  const std::string header = WaveHeader(kOutputChannels, kOutputRate, uint32_t(bytes), false);
  const bool ok = std::fseek(file_, 0, SEEK_SET) == 0 &&
                  std::fwrite(header.data(), 1, header.size(), file_) == header.size();
  // Closing writes out buffered data, so its failure counts as a failed write.
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!ok || !closed) return Failure("Cannot write");
  return {};
}

}  // namespace quob
