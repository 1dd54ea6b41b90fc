// Start and stop: the copies, what stop puts back, the music that goes with "play with music".

#include <cstring>

#include "pack/pack_loading.h"
#include "pack/pack_writer.h"
#include "platform/c_text.h"
#include "player_fixture.h"
#include "render/effects.h"
#include "timeline/music_playback.h"
#include "timeline/track_forms.h"

namespace quob::test {
namespace {

using PlayAndStopTest = PlayerTest;

// These tests start and stop the timeline and compare the project and the recorded audio calls
// before, during and after. Starting takes copies of the project and, in the mode with music,
// loads and plays the song; stopping writes the copies back and releases the song. The camera is
// left out of the restoring. Because stop overwrites live data, starting again or loading a pack
// during a play has to end the running one first, and several tests check that order.
TEST_F(PlayAndStopTest, StopRestoresObjectsModifiersMaterialsClonesAndTheSceneButNotTheCamera) {
  s().tracks.style = 1;
  MakeCamera(6);
  Object(0, 1).posX = 11;
  Object(3, 2).posZ = 400;
  Stack(3, 2).count = 2;
  Stack(3, 2).entries[1] = Modifier{{0, 0, 0, 64, 0}, 2};
  MaterialAt(4).diffuse.g = 0.25f;
  MaterialAt(4).depth = 12;
  MaterialAt(8).depth = 90;
  s().scenes.scenes[0].clones[1] = CloneSettings{3, 4, 5, 6};
  const auto scenesBefore = std::make_unique<SceneStore>(s().scenes);  // 13 MB: not on the stack
  const MaterialStore materialsBefore = s().materials;
  NewTrackEntry& e = Entry(0);
  Add(e, kNewSetScn, {3});
  Add(e, kNewSetCam, {6});
  Add(e, kNewSldObj, {0, 1, 3, 2, 0}, 1000);
  Add(e, kNewSldMat, {4, 8, 0}, 1000);
  Add(e, kNewSetNorm, {0, 1, 5});
  // The flag is 1 when the play starts and is cleared by hand right after, so finding 1 after the
  // stop proves that it came from the copy.
  s().render.animationFrozen = 1;
  Play();
  s().render.animationFrozen = 0;
  FrameAt(0);
  FrameAt(600);
  s().scenes.scenes[0].clones[1].count = 9;  // what a clone expansion might leave
  // Without these checks the comparisons after the stop could pass simply because the timeline had
  // changed nothing.
  ASSERT_NE(Object(0, 1).posX, 11);
  ASSERT_NE(MaterialAt(4).depth, 12);
  ASSERT_EQ(s().scenes.currentScene, 3);

  StopPlaying(s());
  EXPECT_EQ(s().render.timelinePlaying, 0);
  EXPECT_EQ(s().render.animationFrozen, 1);
  EXPECT_EQ(s().scenes.currentScene, 0);
  // All scenes are compared byte by byte, including those no command touched, so a stray write
  // into another scene shows up too.
  for (int sc = 0; sc < kSceneCapacity; ++sc) {
    const Scene& now = s().scenes.scenes[size_t(sc)];
    const Scene& was = scenesBefore->scenes[size_t(sc)];
    EXPECT_EQ(std::memcmp(&now.objects, &was.objects, sizeof now.objects), 0) << sc;
    EXPECT_EQ(std::memcmp(&now.stacks, &was.stacks, sizeof now.stacks), 0) << sc;
    EXPECT_EQ(std::memcmp(&now.clones, &was.clones, sizeof now.clones), 0) << sc;
  }
  EXPECT_EQ(
      std::memcmp(&s().materials.records, &materialsBefore.records, sizeof materialsBefore.records),
      0);
  // The camera stays where the timeline left it.
  EXPECT_EQ(s().cameras.currentSlot, 6);
  EXPECT_DOUBLE_EQ(Camera().dirZ, s().cameras.stored[6].dirZ);
  EXPECT_TRUE(frontend_.WasRefreshed(Window::kObjects));
  // A second stop does nothing.
  s().render.animationFrozen = 0;
  // The flag was just set to 0; a stop that restored once more would bring back the 1.
  StopPlaying(s());
  EXPECT_EQ(s().render.animationFrozen, 0);
}

// The second start must put the project back before it takes new copies. Otherwise it would copy
// the object at 320, half way to 640, and the last stop would restore that instead of 0.
TEST_F(PlayAndStopTest, PlayWhilePlayingStartsAgainFromTheProjectAsItWasBeforeTheFirstPlay) {
  Object(0, 0).posX = 0;
  Object(1, 0).posX = 640;
  Add(Entry(0), kNewSldObj, {0, 0, 1, 0, 0}, 1000);
  Play();
  FrameAt(0);
  FrameAt(500);
  ASSERT_EQ(Object(0, 0).posX, 320);
  Play();  // again, mid-slide
  StopPlaying(s());
  EXPECT_EQ(Object(0, 0).posX, 0);
}

TEST_F(PlayAndStopTest, PlayWithMusicLoadsByTypePlaysAndStopFreesAndPutsTheTitleBack) {
  struct Case {
    const char* path;
    std::vector<std::string> atStart, atStop;
  };
  // A module is started with a restart and a stream without one. Both must be stopped before they
  // are freed, and the lists compare the order as well as the calls. The second case gets handle 2
  // because the recorder keeps counting from case to case.
  for (const Case& c : {
           Case{"song.xm", {"load module song.xm", "play 1 restart"}, {"stop 1", "free 1"}},
           Case{"song.ogg", {"load stream song.ogg", "play 2"}, {"stop 2", "free 2"}},
       }) {
    SCOPED_TRACE(c.path);
    audio_.calls.clear();
    CopyToField(c.path, s().tracks.musicPath.data(), s().tracks.musicPath.size());
    s().tracks.musicType = MusicTypeOf(c.path);
    Play(PlayMode::kPlayWithMusic);
    EXPECT_EQ(s().player.music.playing, 1);
    EXPECT_EQ(audio_.calls, c.atStart);
    audio_.calls.clear();
    // Stands in for the play time that a frame would have written, so that the stop has a title to
    // replace.
    frontend_.trackerTitle = "00:03.0000";
    StopPlaying(s());
    EXPECT_EQ(audio_.calls, c.atStop);
    EXPECT_EQ(frontend_.trackerTitle, kTrackerTitle);
    EXPECT_EQ(s().player.music.playing, 0);
  }
  EXPECT_TRUE(frontend_.statusLines.empty());
}

// The first song is stopped and freed before the second is loaded, so two songs never sound
// together and the first handle is not lost.
TEST_F(PlayAndStopTest, ASecondPlayWithMusicStopsTheRunningMusicFirst) {
  CopyToField("song.xm", s().tracks.musicPath.data(), s().tracks.musicPath.size());
  s().tracks.musicType = 0;
  Play(PlayMode::kPlayWithMusic);
  Play(PlayMode::kPlayWithMusic);
  const std::vector<std::string> expected = {
      "load module song.xm", "play 1 restart", "stop 1", "free 1",
      "load module song.xm", "play 2 restart"};
  EXPECT_EQ(audio_.calls, expected);
}

// The song is set and its type is valid, so it is the play mode alone that keeps the audio output
// untouched.
TEST_F(PlayAndStopTest, PlayWithoutMusicNeverTouchesTheMusic) {
  CopyToField("song.xm", s().tracks.musicPath.data(), s().tracks.musicPath.size());
  s().tracks.musicType = 0;
  Play(PlayMode::kPlay);
  frontend_.trackerTitle = "00:01.0000";
  StopPlaying(s());
  EXPECT_TRUE(audio_.calls.empty());
  EXPECT_EQ(s().player.music.playing, 0);
  EXPECT_EQ(frontend_.trackerTitle, "00:01.0000");  // the last play time stays
}

// A song that fails to play must not hold up the timeline: each case still plays, takes a frame
// and stops normally.
TEST_F(PlayAndStopTest, MusicThatCannotPlayLeavesTheTimelinePlayingWithOneStatusLine) {
  struct Case {
    const char* path;
    uint8_t type;
    size_t statusLines;
  };
  const TempFolder folder;
  WriteFileBytes(folder / "empty.v2m", "");
  // The type is given directly. With 0xFF no loading is tried, so neither the empty path nor the
  // upper-case ending produces a status line, while the three known types report their failure
  // once. Of these files only empty.v2m exists in the folder.
  for (const Case& c : {Case{"broken.xm", 0, 1}, Case{"missing.v2m", 2, 1}, Case{"empty.v2m", 2, 1},
                        Case{"", 0xFF, 0}, Case{"song.XM", 0xFF, 0}}) {
    SCOPED_TRACE(c.path);
    frontend_.statusLines.clear();
    audio_.calls.clear();
    // An empty path has to stay empty; joined to the folder it would name the folder itself.
    const std::string path = *c.path ? (folder / c.path).string() : "";
    CopyToField(path, s().tracks.musicPath.data(), s().tracks.musicPath.size());
    s().tracks.musicType = c.type;
    Play(PlayMode::kPlayWithMusic);
    EXPECT_EQ(s().render.timelinePlaying, 1);
    EXPECT_EQ(s().player.music.playing, 1);  // so that stop still puts the title back
    EXPECT_EQ(frontend_.statusLines.size(), c.statusLines);
    EXPECT_FALSE(audio_.outputRunning);  // an empty song does not open: no output
    FrameAt(100);
    StopPlaying(s());
    EXPECT_EQ(frontend_.trackerTitle, kTrackerTitle);
  }
  EXPECT_TRUE(fixture_.dialogs().messages.empty());  // no message boxes for music
}

TEST_F(PlayAndStopTest, ASongThatOpensRunsTheSynthesizerOutputUntilStop) {
  const TempFolder folder;
  WriteFileBytes(folder / "tune.v2m", "song image");
  CopyToField((folder / "tune.v2m").string(), s().tracks.musicPath.data(),
              s().tracks.musicPath.size());
  s().tracks.musicType = 2;
  Play(PlayMode::kPlayWithMusic);
  EXPECT_TRUE(audio_.outputRunning);
  EXPECT_TRUE(s().player.music.synth.isPlaying());
  // The whole file, the ten bytes of "song image", is held in memory while the synthesizer plays,
  // and is given up only at the stop.
  EXPECT_EQ(s().player.music.songImage.size(), 10u);
  StopPlaying(s());
  EXPECT_FALSE(audio_.outputRunning);
  EXPECT_FALSE(s().player.music.synth.isOpen());
  EXPECT_TRUE(s().player.music.songImage.empty());
}

TEST_F(PlayAndStopTest, ARelativeMusicPathIsTakenFromThePacksFolder) {
  CopyToField("music/song.xm", s().tracks.musicPath.data(), s().tracks.musicPath.size());
  // No pack has been named yet, so there is no folder to start from and the path comes back
  // unchanged.
  EXPECT_EQ(MusicFilePath(s()), std::filesystem::path("music/song.xm"));
  s().pack.packPath = "/packs/demo.psc";
  s().pack.packHasName = true;
  EXPECT_EQ(MusicFilePath(s()), std::filesystem::path("/packs/music/song.xm"));
  // An absolute path is used as it stands, even though the pack now has a folder.
  CopyToField("/abs/song.xm", s().tracks.musicPath.data(), s().tracks.musicPath.size());
  EXPECT_EQ(MusicFilePath(s()), std::filesystem::path("/abs/song.xm"));
}

// The saved pack holds 77, while the project at play start holds 5. If loading did not end the
// play first, the later stop would write the old copies over the loaded pack and leave 5.
TEST_F(PlayAndStopTest, LoadingAPackWhilePlayingStopsFirstSoThatStopKeepsTheNewPack) {
  const TempFolder folder;
  Object(0, 0).posX = 77;
  ASSERT_TRUE(SavePackTo(s(), folder / "a.psc").ok);
  Object(0, 0).posX = 5;
  Object(1, 0).posX = 500;
  Add(Entry(0), kNewSldObj, {0, 0, 1, 0, 0}, 1000);
  Play();
  FrameAt(0);
  FrameAt(500);
  NoEffectLoader effects;
  ASSERT_TRUE(LoadPackFrom(s(), folder / "a.psc", false, effects).ok);
  EXPECT_EQ(s().render.timelinePlaying, 0);
  // The load has already ended the play, so this call must find nothing to restore.
  StopPlaying(s());
  EXPECT_EQ(Object(0, 0).posX, 77);
}

}  // namespace
}  // namespace quob::test
