#pragma once

#include <cstdint>
#include <string>

namespace quob {

// The header of a 16-bit PCM WAV file: "RIFF", "WAVE", the format block ("fmt ", 16 bytes, or
// 18 with the count of extra format bytes, 0, as the sample files write it) and the "data"
// chunk's header for `dataBytes` bytes of samples that follow.
std::string WaveHeader(int channels, int rate, uint32_t dataBytes, bool extraFormatField);

}  // namespace quob
