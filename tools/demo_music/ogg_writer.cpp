/*
 * Turns interleaved float sound into a complete Ogg Vorbis stream held in a string. The three
 * Vorbis header packets go out first, then the sound passes in pieces through analysis, bitrate
 * handling and Ogg paging, and each finished page is appended to the output. A piece of zero
 * frames ends the stream, after which the remaining pages are flushed and the library's state is
 * released.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>

namespace quob::music {

namespace {

void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

}  // namespace

bool EncodeVorbis(const std::vector<float>& interleaved, int channels, int rate, std::string* out,
                  std::string* error) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.5f) != 0) {
    // vorbis_info_init has already set up the struct, so it is cleared on refusal too; *out keeps
    // its old contents.
    vorbis_info_clear(&info);
    *error = "the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
             std::to_string(rate) + " Hz";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);  // a fixed serial number, so the same sound gives the same bytes

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  out->clear();
  while (ogg_stream_flush(&stream, &page) != 0) Append(*out, page);

  const size_t frames = interleaved.size() / size_t(channels);
  constexpr size_t kPiece = 1024;
  // 2,500 frames go in as 1,024, 1,024, 452 and then 0; that last pass lets the encoder drain its
  // final blocks before the loop ends.
  for (size_t done = 0;; done += kPiece) {
    const size_t n = done < frames ? std::min(kPiece, frames - done) : 0;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, int(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
          // libvorbis wants one array per channel: in stereo, frame 1 of channel 1 comes from
          // index 3.
          buffer[c][i] = interleaved[(done + i) * size_t(channels) + size_t(c)];
        }
      }
    }
    vorbis_analysis_wrote(&dsp, int(n));  // 0: the end of the sound
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is taken here, because the bitrate engine hands the packets out below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(*out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) Append(*out, page);

  // The info goes last, since the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return true;
}

}  // namespace quob::music
