#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_io.h"

namespace quob {

// Writes a 16-bit stereo WAV file at the output's rate piece by piece (a rendered timeline's
// music can be long): the header's sizes are put right when the file is closed.
class WaveWriter {
 public:
  WaveWriter() = default;
  ~WaveWriter();
  WaveWriter(const WaveWriter&) = delete;
  WaveWriter& operator=(const WaveWriter&) = delete;

  FileResult Open(const std::filesystem::path& path);
  // Appends `frames` stereo frames.
  FileResult Write(const int16_t* stereo, size_t frames);
  // Puts the sizes into the header and closes the file.
  FileResult Close();
  // Closes and removes the file, for a sound that will not be finished: no WAV cut short is left.
  void Abandon();

 private:
  FileResult Failure(std::string_view what);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  uint64_t frames_ = 0;
};

}  // namespace quob
