#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"

namespace quob {

// A tracker module (".xm", and the other module formats libopenmpt reads) decoded at the
// output's rate, played once from the start. nullptr with the reason when the file cannot be
// read or is no module.
std::unique_ptr<AudioSource> OpenModule(const std::filesystem::path& path, std::string* error);
std::unique_ptr<AudioSource> OpenModuleFromMemory(std::vector<uint8_t> bytes, std::string* error);

// An Ogg Vorbis stream (".ogg"), converted to the output's format. The file is read whole when
// opened, so that the output thread never waits for the disk.
std::unique_ptr<AudioSource> OpenVorbis(const std::filesystem::path& path, std::string* error);
std::unique_ptr<AudioSource> OpenVorbisFromMemory(std::vector<uint8_t> bytes, std::string* error);

// Reads a whole file and opens it with `open` (one of the ...FromMemory above); when that
// fails the reason names the file: "\"path\" <refusal> (<the decoder's reason>)".
using OpenFromMemory = std::unique_ptr<AudioSource> (*)(std::vector<uint8_t>, std::string*);
std::unique_ptr<AudioSource> OpenSourceFile(const std::filesystem::path& path, OpenFromMemory open,
                                            std::string_view refusal, std::string* error);

// Sound held in memory: a WAV file (any format SDL reads) or 16-bit samples, converted to the
// output's format once.
std::unique_ptr<AudioSource> OpenWaveFile(const std::filesystem::path& path, std::string* error);
std::unique_ptr<AudioSource> MakeSampleSource(const int16_t* samples, size_t frames, int channels,
                                              int rate, std::string* error);

}  // namespace quob
