// The mixer and the sources without a device: an offline output renders on demand, so what it
// plays can be compared frame by frame.

#include <algorithm>
#include <cmath>

#include "audio_fixture.h"
#include "platform/audio/music_sources.h"
#include "platform/audio/synth_song.h"

namespace quob::test {
namespace {

std::vector<int16_t> Render(OfflineAudioOutput& out, size_t frames, size_t* sounding = nullptr) {
  std::vector<int16_t> pcm(2 * frames);
  const size_t n = out.Render(pcm.data(), frames);
  if (sounding) *sounding = n;
  return pcm;
}

std::vector<int16_t> Ramp(size_t frames) {
  std::vector<int16_t> mono(frames);
  for (size_t i = 0; i < frames; ++i) mono[i] = int16_t(100 + i);
  return mono;
}

TEST(OfflineOutputTest, ASecondPreviewRestartsTheSoundFromItsBeginning) {
  OfflineAudioOutput out;
  const std::vector<int16_t> mono = Ramp(4410);
  std::string error;
  ASSERT_TRUE(out.PlaySamples(mono.data(), mono.size(), 1, kOutputRate, &error)) << error;
  const std::vector<int16_t> first = Render(out, 1000);
  ASSERT_TRUE(out.PlaySamples(mono.data(), mono.size(), 1, kOutputRate, &error)) << error;
  const std::vector<int16_t> again = Render(out, 1000);
  EXPECT_EQ(first, again);  // not mixed with the first one's rest
  EXPECT_EQ(first[0], 100);
  EXPECT_EQ(first[1], 100);  // mono on both sides
  EXPECT_EQ(first[2 * 999], 100 + 999);
  size_t sounding = 0;
  Render(out, 4000, &sounding);
  EXPECT_EQ(sounding, 4410u - 1000);
  EXPECT_FALSE(out.PreviewPlaying());
}

TEST(OfflineOutputTest, ChannelsMixAndClipAndStopAndRestartAsAsked) {
  OfflineAudioOutput out;
  const std::vector<int16_t> loud(44100, 30000);
  std::string error;
  const AudioChannel a = 1;  // the first two channels the output hands out
  ASSERT_TRUE(out.PlaySamples(loud.data(), loud.size(), 1, kOutputRate, &error));
  // A module on top: its sum with the preview clips at the top of the range.
  TempFolder folder;
  const AudioChannel module = out.LoadModule(WriteToneModule(folder, 4), &error);
  ASSERT_NE(module, 0u) << error;
  out.Play(module, true);
  const std::vector<int16_t> mixed = Render(out, 2000);
  EXPECT_EQ(*std::max_element(mixed.begin(), mixed.end()), 32767);
  out.StopPreview();
  EXPECT_FALSE(out.IsPlaying(a));
  out.Stop(module);
  EXPECT_FALSE(out.IsPlaying(module));
  const std::vector<int16_t> quiet = Render(out, 500);
  EXPECT_TRUE(std::all_of(quiet.begin(), quiet.end(), [](int16_t v) { return v == 0; }));
  // Play without restart goes on where it stopped; with restart it starts again.
  out.Play(module, false);
  const std::vector<int16_t> goesOn = Render(out, 500);
  out.Play(module, true);
  const std::vector<int16_t> fromStart = Render(out, 500);
  OfflineAudioOutput fresh;
  const AudioChannel again = fresh.LoadModule(folder / "tone.xm", &error);
  fresh.Play(again, true);
  EXPECT_EQ(fromStart, Render(fresh, 500));
  EXPECT_NE(goesOn, fromStart);
}

TEST(OfflineOutputTest, TheSynthesizerOutputRendersSilenceWhileTheSongRunsOn) {
  OfflineAudioOutput out;
  SynthSongPlayer song;
  const uint8_t image[] = {1, 2, 3};
  EXPECT_FALSE(song.Open(image, 0, 44100));
  ASSERT_TRUE(song.Open(image, sizeof image, 44100));
  ASSERT_TRUE(out.StartOutput(&RenderSynthSong, &song));
  EXPECT_FALSE(out.StartOutput(&RenderSynthSong, &song));  // one output at a time
  song.Play(0);
  size_t sounding = 0;
  const std::vector<int16_t> pcm = Render(out, 4410, &sounding);
  EXPECT_EQ(sounding, 4410u);
  EXPECT_TRUE(std::all_of(pcm.begin(), pcm.end(), [](int16_t v) { return v == 0; }));
  EXPECT_EQ(song.position(), 4410u);
  out.StopOutput();
  Render(out, 100);
  EXPECT_EQ(song.position(), 4410u);  // no longer called
  EXPECT_TRUE(out.StartOutput(&RenderSynthSong, &song));
}

TEST(MusicSourcesTest, FilesThatAreNoMusicAreRefusedWithTheReason) {
  TempFolder folder;
  WriteFileBytes(folder / "noise.bin", std::string(5000, '\x5a'));
  std::string error;
  EXPECT_EQ(OpenModule(folder / "noise.bin", &error), nullptr);
  EXPECT_NE(error.find("is not a module"), std::string::npos) << error;
  EXPECT_EQ(OpenVorbis(folder / "noise.bin", &error), nullptr);
  EXPECT_NE(error.find("cannot be played"), std::string::npos) << error;
  EXPECT_EQ(OpenModule(folder / "missing.xm", &error), nullptr);
  EXPECT_NE(error.find("missing.xm"), std::string::npos) << error;
  EXPECT_EQ(OpenWaveFile(folder / "noise.bin", &error), nullptr);
}

TEST(MusicSourcesTest, TheyKnowHowLongTheyLast) {
  TempFolder folder;
  std::string error;
  EXPECT_NEAR(OpenModule(WriteToneModule(folder, 10), &error)->Seconds(), 1.2, 1e-6);
  EXPECT_NEAR(OpenVorbis(WriteToneStream(folder, 0.75, 48000, 2), &error)->Seconds(), 0.75, 1e-3);
}

}  // namespace
}  // namespace quob::test
