#include "audio_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "demo_song.h"
#include "ogg_writer.h"

namespace quob::test {

size_t Sound::FirstLoud(int level) const {
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > level) return i / 2;
  }
  return SIZE_MAX;
}

size_t Sound::LastLoud(int level) const {
  for (size_t i = samples.size(); i-- > 0;) {
    if (std::abs(samples[i]) > level) return i / 2;
  }
  return 0;
}

double Sound::LoudSeconds(int level) const {
  const size_t first = FirstLoud(level), last = LastLoud(level);
  return first > last ? 0 : double(last - first + 1) / kOutputRate;
}

double Sound::Rms() const {
  double sum = 0;
  for (int16_t s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

DiskOutputTest::DiskOutputTest() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // Milliseconds between buffers of 1024 frames (23 ms of sound).
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  Reopen();
}

void DiskOutputTest::Reopen() {
  output_.reset();
  const std::string file = "out" + std::to_string(++recordings_) + ".raw";
  setenv("SDL_DISKAUDIOFILE", (folder_ / file).c_str(), 1);
  std::string error;
  output_ = SdlAudioOutput::Open(&error);
  if (!output_) ADD_FAILURE() << "the disk driver did not open: " << error;
}

DiskOutputTest::~DiskOutputTest() = default;

Sound DiskOutputTest::CloseAndRead() {
  output_.reset();
  const std::string bytes = ReadFileBytes(folder_ / ("out" + std::to_string(recordings_) + ".raw"));
  Sound sound;
  sound.samples.resize(bytes.size() / 2);
  std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * 2);
  return sound;
}

std::filesystem::path WriteToneModule(const TempFolder& folder, int rows) {
  const std::filesystem::path path = folder / "tone.xm";
  WriteFileBytes(path, music::WriteXm(music::ToneSong(rows)));
  return path;
}

std::filesystem::path WriteToneStream(const TempFolder& folder, double seconds, int rate,
                                      int channels) {
  std::vector<float> pcm;
  const int frames = int(seconds * rate);
  for (int i = 0; i < frames; ++i) {
    const float v = float(0.5 * std::sin(6.283185307179586 * 440.0 * i / rate));
    for (int c = 0; c < channels; ++c) pcm.push_back(v);
  }
  std::string bytes, error;
  EXPECT_TRUE(music::EncodeVorbis(pcm, channels, rate, &bytes, &error)) << error;
  const std::filesystem::path path = folder / ("tone" + std::to_string(rate) + ".ogg");
  WriteFileBytes(path, bytes);
  return path;
}

}  // namespace quob::test
