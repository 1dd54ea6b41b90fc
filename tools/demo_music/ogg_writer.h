#pragma once

// Encodes sound as Ogg Vorbis (libvorbisenc): how the tests make the streams they play.

#include <string>
#include <vector>

namespace quob::music {

// `interleaved` holds frames of `channels` floats in -1 .. 1. False with the reason when the
// encoder refuses the format.
bool EncodeVorbis(const std::vector<float>& interleaved, int channels, int rate, std::string* out,
                  std::string* error);

}  // namespace quob::music
