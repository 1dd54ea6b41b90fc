// The timeline player: one step of a busy new-style timeline, as every frame runs while the
// timeline plays, and the start of playing with every scene full.

#include <benchmark/benchmark.h>

#include "app/project_state.h"
#include "platform/clock.h"
#include "timeline/player.h"
#include "timeline/track_commands.h"

namespace {

using namespace quob;

constexpr int kLongMs = 59000;  // slides that outlast the benchmark

// 64 scenes of 255 objects, each with a stack of `entries` modifiers (type and values varying).
void FillScenes(ProjectState& s, int entries) {
  s.scenes.sceneCount = kSceneCapacity;
  for (int sc = 0; sc < kSceneCapacity; ++sc) {
    Scene& scene = s.scenes.scenes[size_t(sc)];
    scene.objectCount = 255;
    for (int o = 0; o < 255; ++o) {
      SceneObject& obj = scene.objects[size_t(o)];
      obj.posX = int16_t(o * 7 + sc);
      obj.posY = int16_t(-o * 3);
      obj.posZ = int16_t(sc * 11);
      obj.sizeX = obj.sizeY = obj.sizeZ = int16_t(64 + o % 5);
      ModifierStack& stack = scene.stacks[size_t(o)];
      stack.count = uint8_t(entries);
      for (int k = 0; k < entries; ++k) {
        Modifier& m = stack.entries[size_t(k)];
        m.type = uint8_t((k * 5 + o) % 64);
        m.p = {int16_t(k + o), int16_t(sc - k), int16_t(o * k % 300), int16_t(100 + k), 7};
      }
    }
  }
  for (int m = 0; m < kMaterialCount; ++m) {
    s.materials.records[size_t(m)].diffuse = {m / 255.0f, 0.5f, 1 - m / 255.0f, 1};
    s.materials.records[size_t(m)].depth = m;
  }
}

// Entries at time 0 that start 255 object slides (scene 0's objects towards scene 1's), 256
// material slides, 255 spline followers along a spline object of 32 points, and a spline
// camera over 30 stored cameras.
void BusyTimeline(ProjectState& s) {
  TrackStore& t = s.tracks;
  t.style = 1;
  t.newCount = 0;
  auto add = [&](const NewTrackCommand& c) {
    if (t.newCount == 0 || t.entries[t.newCount - 1].commandCount == kNewTrackCommands) {
      t.entries[t.newCount++] = NewTrackEntry{};
    }
    NewTrackEntry& e = t.entries[t.newCount - 1];
    e.commands[e.commandCount++] = c;
  };
  // The spline object: scene 2's object 254, 32 entries.
  Scene& splineScene = s.scenes.scenes[2];
  splineScene.objects[254].type = kObjSpline;
  ModifierStack& path = splineScene.stacks[254];
  path.count = 32;
  for (int k = 0; k < 32; ++k) path.entries[size_t(k)].p = {int16_t(k * 40), int16_t(k * k), 0};
  add(MakeNewTrackCommand(kNewGetSplObj, {1, 2, 254}));
  for (int k = 0; k < 30; ++k) {
    CameraSlot& c = s.cameras.stored[size_t(k)];
    c.dirX = k * 50.0;
    c.dirY = (k % 3) * 20.0;
    c.dirZ = 100 + k * 5.0;
    c.centerX = k * 10.0;
  }
  add(MakeNewTrackCommand(kNewGetSplCam, {0, 29, 0}));
  add(MakeNewTrackCommand(kNewSplineCam, {0, 0, 0}, kLongMs));
  for (int o = 0; o < 255; ++o) add(MakeNewTrackCommand(kNewSldObj, {0, o, 1, o, 0}, kLongMs));
  for (int m = 0; m < 256; ++m) add(MakeNewTrackCommand(kNewSldMat, {m, 255 - m, 0}, kLongMs));
  for (int o = 0; o < 255; ++o) add(MakeNewTrackCommand(kNewSplineObj, {3, o, 1}, kLongMs));
}

void BM_PlayerStepBusyTimeline(benchmark::State& st) {
  auto s = CreateProjectState();
  ManualClock clock(1000);
  s->services.clock = &clock;
  FillScenes(*s, int(st.range(0)));
  BusyTimeline(*s);
  StartPlaying(*s, PlayMode::kPlay);
  PlayerStep(*s);  // every entry fires
  const NewStylePlayer& n = s->player.newStyle;
  if (n.objectSlideCount != 255 || n.followerCount != 255 || !n.splineCamera.active) {
    st.SkipWithError("the timeline did not start every slide");
    return;
  }
  int64_t frame = 0;
  for (auto _ : st) {
    // 60 frames a second through the first half minute, then again from the start.
    clock.Set(uint32_t(1000 + (frame++ % 1800) * 16));
    PlayerStep(*s);
    benchmark::ClobberMemory();
  }
  st.counters["object slides"] = n.objectSlideCount;
  st.counters["followers"] = n.followerCount;
}
BENCHMARK(BM_PlayerStepBusyTimeline)
    ->Arg(8)
    ->Arg(64)
    ->ArgName("modifiers")
    ->Unit(benchmark::kMillisecond);

void BM_StartPlayingAllScenesFull(benchmark::State& st) {
  auto s = CreateProjectState();
  FillScenes(*s, 64);
  StartPlaying(*s, PlayMode::kPlay);  // the copies are made once, at the first play
  StopPlaying(*s);
  for (auto _ : st) {
    StartPlaying(*s, PlayMode::kPlay);
    st.PauseTiming();
    StopPlaying(*s);
    st.ResumeTiming();
  }
}
BENCHMARK(BM_StartPlayingAllScenesFull)->Unit(benchmark::kMillisecond);

// The first play of a session also makes room for the copies.
void BM_FirstPlayAllScenesFull(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    auto s = CreateProjectState();
    FillScenes(*s, 64);
    st.ResumeTiming();
    StartPlaying(*s, PlayMode::kPlay);
    st.PauseTiming();
    s.reset();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_FirstPlayAllScenesFull)->Unit(benchmark::kMillisecond);

void BM_StopPlayingAllScenesFull(benchmark::State& st) {
  auto s = CreateProjectState();
  FillScenes(*s, 64);
  for (auto _ : st) {
    st.PauseTiming();
    StartPlaying(*s, PlayMode::kPlay);
    st.ResumeTiming();
    StopPlaying(*s);
  }
}
BENCHMARK(BM_StopPlayingAllScenesFull)->Unit(benchmark::kMillisecond);

}  // namespace
