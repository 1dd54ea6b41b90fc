// The SDL output on the disk driver: what plays reaches the device, as long as it lasts.

#include <chrono>
#include <thread>

#include "audio_fixture.h"
#include "platform/c_text.h"
#include "sound/sample_preview.h"
#include "sound/sound_operation_table.h"
#include "timeline/player.h"
#include "timeline/track_commands.h"
#include "timeline/track_forms.h"

namespace quob::test {
namespace {

using namespace std::chrono_literals;

// Each case goes through the whole round of reopen, load, play, wait, free and close, so the
// length measured at the end belongs to one file.
TEST_F(DiskOutputTest, ModulesAndStreamsPlayTheirWholeSoundOnce) {
  struct Case {
    std::filesystem::path file;
    bool module;
    double seconds;
  };
  // 15 rows of 0.12 s; streams at the output's rate and at another one (resampled), in mono.
  for (const Case& c : {Case{WriteToneModule(folder_, 15), true, 1.8},
                        Case{WriteToneStream(folder_, 1.0, 44100, 2), false, 1.0},
                        Case{WriteToneStream(folder_, 0.8, 22050, 1), false, 0.8}}) {
    SCOPED_TRACE(c.file.filename().string());
    Reopen();
    ASSERT_TRUE(output_);
    std::string error;
    const AudioChannel channel =
        c.module ? output().LoadModule(c.file, &error) : output().LoadStream(c.file, &error);
    ASSERT_NE(channel, 0u) << error;
    output().Play(channel, c.module);
    // The 60 s are only a ceiling against hanging; the length is judged from the recording below.
    EXPECT_TRUE(output().WaitUntilStopped(channel, 60s));
    EXPECT_FALSE(output().IsPlaying(channel));
    output().Free(channel);
    const Sound sound = CloseAndRead();
    EXPECT_GT(sound.Rms(), 1000);
    // Checks both directions: a sound cut short falls below the range, a repeated one goes above
    // it. The 22050 Hz stream played at 44100 without resampling would last 0.4 s, not 0.8.
    EXPECT_NEAR(sound.LoudSeconds(), c.seconds, 0.03);  // to within about a buffer
  }
}

// Music that fails to load must cost one status line and nothing else: the play starts, and the
// camera command at 100 ms still runs.
TEST_F(DiskOutputTest, ABrokenMusicFilePlaysNothingAndTheTimelineStillPlays) {
  ASSERT_TRUE(output_);
  StateFixture fixture;
  ProjectState& state = fixture.state();
  RecordingFrontend frontend;
  ManualClock clock(5000);
  state.services.frontend = &frontend;
  state.services.clock = &clock;
  state.services.audio = &output();
  state.tracks.style = 1;
  NewTrackEntry& e = state.tracks.entries[state.tracks.newCount++];
  e.ms = 100;
  e.commandCount = 1;
  e.commands[0] = MakeNewTrackCommand(kNewSetCam, {3});
  // The 42 is a mark: it shows up in cameras.current once the command has fetched stored camera 3.
  state.cameras.stored[3].dirX = 42;

  for (const char* name : {"broken.xm", "broken.ogg"}) {
    SCOPED_TRACE(name);
    // Emptied for each name, so that the count of one below belongs to this file alone.
    frontend.statusLines.clear();
    WriteFileBytes(folder_ / name, "these are not the bytes of any music file");
    CopyToField((folder_ / name).string(), state.tracks.musicPath.data(),
                state.tracks.musicPath.size());
    state.tracks.musicType = MusicTypeOf(name);
    StartPlaying(state, PlayMode::kPlayWithMusic);
    EXPECT_EQ(frontend.statusLines.size(), 1u);
    // The clock moves only by hand; 200 ms carry the play past the entry at 100 ms without
    // waiting.
    clock.Advance(200);
    AdvanceWithoutDrawing(state);
    EXPECT_EQ(state.render.timelinePlaying, 1);
    EXPECT_DOUBLE_EQ(state.cameras.current.dirX, 42);
    StopPlaying(state);
  }
  std::this_thread::sleep_for(100ms);  // let the device write a few buffers of silence
  const Sound sound = CloseAndRead();
  // A recording without frames would have no loud part either, so the silence below counts only if
  // the device has written something.
  EXPECT_GT(sound.frames(), 0u);
  EXPECT_EQ(sound.LoudSeconds(0), 0);
}

// Follows a sample program from its steps through the preview to the recorded sound.
TEST_F(DiskOutputTest, PlayInTheSampleGeneratorPlaysTheProgramsLength) {
  ASSERT_TRUE(output_);
  StateFixture fixture;
  ProjectState& state = fixture.state();
  state.services.audio = &output();
  SampleProgram& program = state.samples.programs[0];
  program.length = 22050;  // half a second
  program.stepCount = 1;
  program.steps[0] = SampleStep{};
  program.steps[0].op = kOpSinus;
  program.steps[0].p = {440, 255, 0, 0, 0, 0, 0};
  RecordingFrontend frontend;
  state.services.frontend = &frontend;
  const FileResult played = PlaySamplePreview(state);
  ASSERT_TRUE(played.ok) << played.error;
  // Must stop the test here, because back() on an empty container is undefined.
  ASSERT_FALSE(frontend.statusLines.empty());
  EXPECT_EQ(frontend.statusLines.back(), "Playing sample 0.");
  // PlaySamplePreview returns only success or an error, so the channel to wait for is asked from
  // the output.
  ASSERT_TRUE(output().WaitUntilStopped(output().previewChannel(), 60s));
  const Sound sound = CloseAndRead();
  // 22050 samples at 44100 a second last 0.5 s; the tolerance of 0.01 s is 441 frames.
  EXPECT_NEAR(sound.LoudSeconds(), 0.5, 0.01);
  EXPECT_GT(sound.Rms(), 1000);
}

}  // namespace
}  // namespace quob::test
