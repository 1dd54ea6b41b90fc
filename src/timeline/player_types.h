#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "material/material_types.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/synth_song.h"
#include "scene/scene_types.h"

namespace quob {

// What the player writes into while the timeline plays, as it was when playing started.
// `ReferenceCopy`: the values slides interpolate from (some slide ends overwrite them, so a
// later slide of the same item starts where the earlier one ended). `RestoreCopy`: what "stop"
// writes back.
struct PlayCopy {
  std::array<std::array<SceneObject, kObjectSlots>, kSceneCapacity> objects;
  std::array<std::array<ModifierStack, kObjectSlots>, kSceneCapacity> stacks;
  std::array<Material, kMaterialCount> materials;  // with their map textures and depths
};

struct RestoreCopy : PlayCopy {
  std::array<std::array<CloneSettings, kObjectSlots>, kSceneCapacity> clones;
  uint8_t currentScene = 0;
  int32_t animationFrozen = 0;
};

// Both copies, made at the first play and kept for the process (about 26 MB).
struct PlayCopies {
  RestoreCopy restore;
  PlayCopy reference;
};

// The camera follows two objects (both styles): one carries the direction point, the other
// the centre.
struct CameraCapture {
  bool active = false;
  uint8_t directionScene = 0, directionObject = 0;
  uint8_t centreScene = 0, centreObject = 0;
};

// Old-style slides measure their progress in rows.
struct RowSpan {
  int32_t startRow = 0;
  int32_t endRow = 0;
};

struct OldCameraSlide : RowSpan {
  bool active = false;
  uint8_t prev = 0, from = 0, to = 0, next = 0;  // stored cameras
};

struct OldMaterialSlide : RowSpan {
  bool active = false;
  uint8_t target = 0;
};

struct OldObjectSlide : RowSpan {
  bool active = false;
  uint8_t targetObject = 0;
  uint8_t targetScene = 0;
};

struct OldSceneSlide : RowSpan {
  bool active = false;
  uint8_t from = 0, to = 0;
};

constexpr int kOldObjectSlides = 128;  // object numbers 128..255 have no slide

struct OldStylePlayer {
  double playStart = 0;  // FrameClock when playing started
  double rowStart = 0;   // when the current row started
  int32_t currentRow = 0;
  int32_t firstRow = 0;  // the row playing started at
  // RowUnit: a row lasts RowUnit x 64 ms. Set only by "SetSpd"; kept by play and stop.
  int32_t rowUnit = 4;
  int32_t pathType = 0;  // camera slides: 0 linear, 1 curve
  int32_t cameraInterpolation = 0;
  int32_t materialInterpolation = 0;
  OldCameraSlide camera;
  std::array<OldMaterialSlide, kMaterialCount> materials{};
  std::array<OldObjectSlide, kOldObjectSlides> objects{};
  OldSceneSlide scene;
  CameraCapture capture;
  int32_t animationRow = -1;  // the last row at which "PAnim" acted
};

// New-style slides run from a start time for a duration, both in milliseconds after play start.
struct TimeSpan {
  double start = 0;
  double duration = 0;
};

struct NewCameraSlide : TimeSpan {
  bool active = false;
  uint8_t from = 0, to = 0;
  uint8_t pathType = 0, targetType = 0;  // stored; they change nothing
};

struct NewMaterialSlide : TimeSpan {
  bool active = false;
  uint8_t target = 0;
};

struct NewObjectSlide : TimeSpan {
  uint8_t scene = 0, object = 0;
  uint8_t targetScene = 0, targetObject = 0;
  bool active = true;
};

constexpr int kSplinePoints = 32;
constexpr int kSplineSegments = 64;  // of a follower; a slot of 32 points has 29

// A point of a spline slot: the position or camera direction point (x, y, z) and, for camera
// slots, the camera's centre, roll and zoom. `length` is the length of segment k held in
// point k (segment k runs from point k + 1 to point k + 2).
struct SplineSlotPoint {
  double length = 0;
  double x = 0, y = 0, z = 0;
  double centreX = 0, centreY = 0, centreZ = 0;
  double roll = 0, zoom = 0;
};

struct SplineSlot {
  int32_t pointCount = 0;
  double totalLength = 0;
  std::array<SplineSlotPoint, kSplinePoints> points{};
};

struct SplineFollower {
  bool active = false;
  uint8_t scene = 0, object = 0, slot = 0;
  double totalDuration = 0;
  int32_t segment = 0;
  int32_t segmentCount = 0;
  std::array<TimeSpan, kSplineSegments> segments{};
};

struct SplineCamera {
  bool active = false;
  uint8_t slot = 0;
  int32_t firstSegment = 0;
  int32_t segment = 0;
  int32_t endSegment = 0;  // the segment at which it stops
  TimeSpan current;        // the current segment
  double totalDuration = 0;
  double sumOfLengths = 0;
};

constexpr int kNewObjectSlides = 255;
constexpr int kSplineFollowers = 255;
constexpr int kSplineSlots = 256;

struct NewStylePlayer {
  uint32_t playStart = 0;  // tick count when playing started
  double playClock = 0;    // PlayClock: ms since then, as the last step saw it
  std::array<uint8_t, 256> fired{};
  NewCameraSlide camera;
  std::array<NewMaterialSlide, kMaterialCount> materials{};
  std::array<NewObjectSlide, kNewObjectSlides> objectSlides{};
  int32_t objectSlideCount = 0;
  CameraCapture capture;
  std::array<SplineSlot, kSplineSlots> splines{};
  std::array<SplineFollower, kSplineFollowers> followers{};
  int32_t followerCount = 0;
  SplineCamera splineCamera;
};

// The music that plays with the timeline.
struct MusicState {
  int32_t playing = 0;  // MusicPlaying: from "play with music" until "stop"
  uint8_t type = 0xFF;  // the type that was started (what "stop" stops)
  AudioChannel channel = 0;
  bool outputStarted = false;  // the synthesizer's output runs
  std::vector<uint8_t> songImage;
  SynthSongPlayer synth;  // the one synthesizer player of the process
};

struct TimelinePlayer {
  std::unique_ptr<PlayCopies> copies;
  // The interpolation weights towards the target (w1) and the start (w0), shared by the slides.
  float w0 = 0, w1 = 0;
  uint32_t startTick = 0;  // tick count when playing started
  OldStylePlayer oldStyle;
  NewStylePlayer newStyle;
  int32_t lastFiredEntry = -1;  // new style: the entry whose commands ran last
  MusicState music;
};

}  // namespace quob
