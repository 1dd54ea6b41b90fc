#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/recording_audio_output.h"
#include "support/test_support.h"
#include "timeline/player.h"
#include "timeline/track_commands.h"

namespace quob::test {

// A fresh project on a clock the test moves, with a recording frontend and audio output. The
// play starts at tick 1000 (so that no time is at tick 0); FrameAt(ms) runs the frame `ms`
// after that as the editor's frame does: the player step, then the frame's clocks.
class PlayerTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kStart = 1000;

  PlayerTest() {
    s().services.clock = &clock_;
    s().services.frontend = &frontend_;
    s().services.audio = &audio_;
    clock_.Set(kStart);
    s().render.frameClock = kStart;
    // Every scene in use holds four objects.
    s().scenes.sceneCount = 8;
    for (Scene& scene : s().scenes.scenes) scene.objectCount = 4;
  }
  ProjectState& s() { return fixture_.state(); }

  void Play(PlayMode mode = PlayMode::kPlay, int selectedRow = 0) {
    clock_.Set(kStart);
    StartPlaying(s(), mode, selectedRow);
  }
  void FrameAt(double ms) {
    clock_.Set(uint32_t(kStart + ms));
    AdvanceWithoutDrawing(s());
  }

  // Old-style rows.
  void Row(int r, OldTrackCommand command, std::initializer_list<int> p = {}) {
    OldTrackRow& row = s().tracks.rows[size_t(r)];
    row = OldTrackRow{command, {}};
    int k = 0;
    for (int v : p) row.p[size_t(k++)] = uint8_t(v);
  }

  // New-style entries and commands.
  NewTrackEntry& Entry(int ms) {
    NewTrackEntry& e = s().tracks.entries[s().tracks.newCount++];
    e = NewTrackEntry{};
    SetEntryTime(e, ms);
    return e;
  }
  static void Add(NewTrackEntry& e, NewTrackCommandNumber command, std::initializer_list<int> p,
                  int durationMs = 0) {
    e.commands[e.commandCount++] = MakeNewTrackCommand(command, p, durationMs);
  }

  // A stored camera with every value distinct: centre (n, 2n, 3n), direction point
  // (10n, 20n, 30n + 100), roll n / 100, zoom 1 + n / 10.
  void MakeCamera(int n) {
    s().cameras.stored[size_t(n)] = CameraSlot{double(n), 2.0 * n,        3.0 * n,   10.0 * n,
                                               20.0 * n,  30.0 * n + 100, n / 100.0, 1 + n / 10.0};
  }
  SceneObject& Object(int scene, int object) {
    return s().scenes.scenes[size_t(scene)].objects[size_t(object)];
  }
  ModifierStack& Stack(int scene, int object) {
    return s().scenes.scenes[size_t(scene)].stacks[size_t(object)];
  }
  Material& MaterialAt(int m) { return s().materials.records[size_t(m)]; }
  const CameraSlot& Camera() { return s().cameras.current; }

  StateFixture fixture_;
  ManualClock clock_;
  RecordingFrontend frontend_;
  RecordingAudioOutput audio_;
};

}  // namespace quob::test
