/*
 * Generates tone files, a module and an Ogg Vorbis stream, in a test's temporary folder and
 * returns their paths.
 */
#include "audio_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "demo_song.h"
#include "ogg_writer.h"

namespace quob::test {

std::filesystem::path WriteToneModule(const TempFolder& folder, int rows) {
  const std::filesystem::path path = folder / "tone.xm";
  WriteFileBytes(path, music::WriteXm(music::ToneSong(rows)));
  return path;
}

std::filesystem::path WriteToneStream(const TempFolder& folder, double seconds, int rate,
                                      int channels) {
  std::vector<float> pcm;
  // The cast drops any part of a frame: 0.75 s at 48000 gives 36000.
  const int frames = int(seconds * rate);
  for (int i = 0; i < frames; ++i) {
    const float v = float(0.5 * std::sin(6.283185307179586 * 440.0 * i / rate));
    for (int c = 0; c < channels; ++c) pcm.push_back(v);
  }
  std::string bytes, error;
  EXPECT_TRUE(music::EncodeVorbis(pcm, channels, rate, &bytes, &error)) << error;
  // Only the rate goes into the name, so two streams of one rate in the same folder share a path.
  const std::filesystem::path path = folder / ("tone" + std::to_string(rate) + ".ogg");
  WriteFileBytes(path, bytes);
  return path;
}

}  // namespace quob::test
