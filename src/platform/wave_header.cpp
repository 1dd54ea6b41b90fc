/*
 * Builds the header in file order, with Put writing each number low byte first.
 */
#include "platform/wave_header.h"

namespace quob {

namespace {

void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WaveHeader(int channels, int rate, uint32_t dataBytes, bool extraFormatField) {
  const uint32_t formatBytes = extraFormatField ? 18 : 16;
  const uint32_t blockAlign = uint32_t(channels) * 2;
  std::string out;
  out += "RIFF";
  // The size counts what follows this field: "WAVE", the format chunk with its 8-byte head, the
  // data chunk's head and the samples. With 16 format bytes and 1000 sample bytes that is 4 + 24 +
  // 8 + 1000 = 1036.
  Put(out, 4 + (8 + formatBytes) + 8 + dataBytes, 4);
  out += "WAVE";
  out += "fmt ";
  Put(out, formatBytes, 4);
  Put(out, 1, 2);  // PCM
  Put(out, uint32_t(channels), 2);
  Put(out, uint32_t(rate), 4);
  Put(out, uint32_t(rate) * blockAlign, 4);  // bytes per second
  Put(out, blockAlign, 2);
  Put(out, 16, 2);  // bits per sample
  if (extraFormatField) Put(out, 0, 2);
  out += "data";
  Put(out, dataBytes, 4);
  return out;
}

}  // namespace quob
