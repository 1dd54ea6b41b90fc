// The new-style player: entries fire once when PlayClock reaches their time, in list order;
// slides and spline moves run for durations in milliseconds.

#include <algorithm>

#include "platform/truncate_int.h"
#include "timeline/player.h"
#include "timeline/player_steps.h"
#include "timeline/slide_morph.h"
#include "timeline/splines.h"
#include "timeline/track_commands.h"

namespace quob {

namespace {

// Fills material m's own slot, so a new command for the same material replaces the running slide.
// ApplyMaterialSlides blends from the reference copy, so the start values have to be put there
// first.
void StartMaterialSlide(ProjectState& state, const NewTrackCommand& c, double start,
                        double duration) {
  PlayCopies& copies = *state.player.copies;
  const uint8_t m = c.p[0];
  NewMaterialSlide& slide = state.player.newStyle.materials[m];
  // A slide that still runs hands over where it got to.
  if (slide.active) CopyLighting(state.materials.records[m], copies.reference.materials[m]);
  slide.active = true;
  slide.target = c.p[1];
  slide.duration = duration;
  slide.start = start;
  // Comes after the hand-over above and overrides it: with 1 the slide begins at the play-start
  // lighting.
  if (c.p[2] == 1) CopyLighting(copies.restore.materials[m], copies.reference.materials[m]);
}

void StartObjectSlide(ProjectState& state, const NewTrackCommand& c, double start,
                      double duration) {
  const uint8_t scene = c.p[0], object = c.p[1], targetScene = c.p[2], targetObject = c.p[3];
  if (!IsSceneNumber(scene) || !IsSceneNumber(targetScene)) return;
  NewStylePlayer& n = state.player.newStyle;
  // The object's running slides end at once, at their targets.
  for (int i = 0; i < n.objectSlideCount; ++i) {
    NewObjectSlide& running = n.objectSlides[size_t(i)];
    if (!running.active || running.scene != scene || running.object != object) continue;
    FinishObjectSlide(state, scene, object, running.targetScene, running.targetObject);
    running.active = false;
  }
  // Slides ended above keep their places until ApplyObjectSlides compacts the list, so they still
  // count here. When the list is full the new slide is dropped, though the object's earlier slides
  // have already ended.
  if (n.objectSlideCount >= kNewObjectSlides) return;
  // With 1 the slide starts from the object and modifier stack as they were at play start.
  if (c.p[4] == 1) {
    PlayCopies& copies = *state.player.copies;
    copies.reference.objects[scene][object] = copies.restore.objects[scene][object];
    copies.reference.stacks[scene][object] = copies.restore.stacks[scene][object];
  }
  NewObjectSlide& slide = n.objectSlides[size_t(n.objectSlideCount++)];
  // Compaction leaves old records behind the count, so the place is reset first; the default also
  // makes the slide active.
  slide = NewObjectSlide{};
  slide.scene = scene;
  slide.object = object;
  slide.targetScene = targetScene;
  slide.targetObject = targetObject;
  slide.start = start;
  slide.duration = duration;
}

// Times every segment in advance, so that ApplySplineFollowers only looks the times up. Earlier
// followers of the same object are not ended; the list is applied in order, so the later one is
// placed last.
void StartSplineFollower(ProjectState& state, const NewTrackCommand& c, double start,
                         double duration) {
  const uint8_t scene = c.p[0], object = c.p[1];
  if (!IsSceneNumber(scene)) return;
  NewStylePlayer& n = state.player.newStyle;
  const SplineSlot& slot = n.splines[c.p[2]];
  const int segments = SegmentCount(slot);
  if (segments == 0) return;  // nothing to follow
  if (duration == 0) {
    // A follow of no duration puts the object at the spline's end at once.
    PlaceObjectOnSpline(slot, segments - 1, 1.0, state.scenes.scenes[scene].objects[object]);
    return;
  }
  if (n.followerCount >= kSplineFollowers) return;
  SplineFollower& f = n.followers[size_t(n.followerCount++)];
  f.active = true;
  f.scene = scene;
  f.object = object;
  f.slot = c.p[2];
  f.totalDuration = duration;
  f.segment = 0;
  f.segmentCount = segments;
  // Each segment begins where the one before it ends: from 1000, durations of 300 and 700 give
  // starts of 1000 and 1300 and an end at 2000.
  double at = start;
  for (int s = 0; s < segments; ++s) {
    f.segments[size_t(s)].start = at;
    f.segments[size_t(s)].duration =
        SegmentDuration(slot, s, 0, segments, duration, slot.totalLength);
    at += f.segments[size_t(s)].duration;
  }
}

// Runs the segments from first up to, but not including, end: with 2 and 5 in c.p[1] and c.p[2], a
// long enough slot runs segments 2, 3 and 4. Only the first is timed here; ApplySplineCamera times
// each later one on reaching it.
void StartSplineCamera(ProjectState& state, const NewTrackCommand& c, double start,
                       double duration) {
  NewStylePlayer& n = state.player.newStyle;
  const SplineSlot& slot = n.splines[c.p[0]];
  const int first = c.p[1];
  // The end segment is where the camera stops (0: after the last); it cannot run past the
  // slot's last segment, and a beginning at or beyond the end starts nothing.
  const int end = c.p[2] == 0 ? SegmentCount(slot) : std::min(int(c.p[2]), SegmentCount(slot));
  if (first >= end) return;
  const double sum = LengthOfSegments(slot, first, end);
  // With no duration the camera goes straight to the end of the last segment. The spline camera is
  // switched off so that an earlier move does not overwrite this later in the step.
  if (duration == 0) {
    PlaceCameraOnSpline(slot, end - 1, 1.0, state.cameras.current);
    n.splineCamera.active = false;
    return;
  }
  SplineCamera& cam = n.splineCamera;
  cam.active = true;
  cam.slot = c.p[0];
  cam.firstSegment = first;
  cam.segment = first;
  cam.endSegment = end;
  cam.totalDuration = duration;
  cam.sumOfLengths = sum;
  cam.current.start = start;
  cam.current.duration = SegmentDuration(slot, first, first, end, duration, sum);
}

// Slides and spline moves with a duration are only registered here and applied later in the step.
// They start at the entry's own time, not at the clock: an entry at 2000 that fires at 2016 still
// starts its slide at 2000, so late frames add no drift.
void RunCommand(ProjectState& state, const NewTrackCommand& c, double entryTime) {
  NewStylePlayer& n = state.player.newStyle;
  const double duration = DurationMs(c);
  const uint8_t p1 = c.p[0], p2 = c.p[1], p3 = c.p[2], p4 = c.p[3];
  switch (c.command) {
    case kNewSetScn:
      if (!IsSceneNumber(p1)) return;
      state.scenes.currentScene = p1;
      state.player.oldStyle.scene.active = false;
      return;
    case kNewSetCam:
      TakeStoredCamera(state, p1);
      // All three camera drivers are switched off, because they are applied after the commands and
      // would overwrite the camera just taken.
      n.camera.active = false;
      n.capture.active = false;
      n.splineCamera.active = false;
      return;
    case kNewSldCam:
      n.camera.active = true;
      n.camera.from = p1;
      n.camera.to = p2;
      n.camera.pathType = p3;
      n.camera.targetType = p4;
      n.camera.start = entryTime;
      n.camera.duration = duration;
      n.capture.active = false;
      n.splineCamera.active = false;
      return;
    case kNewSldMat:
      StartMaterialSlide(state, c, entryTime, duration);
      return;
    case kNewSldObj:
      StartObjectSlide(state, c, entryTime, duration);
      return;
    case kNewCamCap:
      if (!IsSceneNumber(p1) || !IsSceneNumber(p3)) return;
      // The initializer relies on the field order of CameraCapture: direction scene and object,
      // then centre scene and object.
      n.capture = CameraCapture{true, p1, p2, p3, p4};
      n.camera.active = false;
      n.splineCamera.active = false;
      return;
    case kNewSetNorm:
      if (IsSceneNumber(p1)) state.scenes.scenes[p1].objects[p2].normalMode = p3;
      return;
    case kNewGetSplObj:
      TakeSplineFromObject(state, p1, p2, p3);
      return;
    case kNewSplineObj:
      StartSplineFollower(state, c, entryTime, duration);
      return;
    case kNewGetSplCam:
      TakeSplineFromCameras(state, p3, p1, p2);
      return;
    case kNewSplineCam:
      StartSplineCamera(state, c, entryTime, duration);
      return;
    default:
      return;
  }
}

// Goes through the whole list on every step, so entries need not be sorted by time. Entries due
// together run in list order: with times 500 and 300 and the clock at 510, the one at 500 runs
// first if it is listed first.
void FireEntries(ProjectState& state) {
  NewStylePlayer& n = state.player.newStyle;
  const TrackStore& tracks = state.tracks;
  bool fired = false;
  for (int i = 0; i < tracks.newCount; ++i) {
    const NewTrackEntry& e = tracks.entries[size_t(i)];
    const double time = EntryTimeMs(e);
    // An entry whose time equals the clock is due. Its flag then holds it back until ClearSlides
    // resets it.
    if (n.fired[size_t(i)] || time > n.playClock) continue;
    for (int k = 0; k < std::min(int(e.commandCount), kNewTrackCommands); ++k) {
      RunCommand(state, e.commands[size_t(k)], time);
    }
    n.fired[size_t(i)] = 1;
    state.player.lastFiredEntry = i;
    fired = true;
  }
  if (fired) state.services.frontend->TimelineMoved();
}

void ApplyCameraSlide(ProjectState& state) {
  NewCameraSlide& slide = state.player.newStyle.camera;
  const double x = TimeProgress(state.player.newStyle.playClock, slide.start, slide.duration);
  if (x > 1) {
    slide.active = false;  // the camera keeps its last values
    return;
  }
  // The weights add up to 1: x = 0.25 takes three quarters of the first camera and one quarter of
  // the second.
  BlendCameras(state.cameras.stored[slide.from], state.cameras.stored[slide.to], 1 - x, x,
               state.cameras.current);
}

void ApplySplineCamera(ProjectState& state) {
  NewStylePlayer& n = state.player.newStyle;
  SplineCamera& cam = n.splineCamera;
  const SplineSlot& slot = n.splines[cam.slot];
  double x = TimeProgress(n.playClock, cam.current.start, cam.current.duration);
  if (x > 1) {
    if (cam.segment + 1 >= cam.endSegment) {
      cam.active = false;
      return;
    }
    ++cam.segment;
    // The next segment starts at the exact end of the last, not at the clock: if one of 300 ms
    // from 1000 is found over at 1310, the next starts at 1300 and is already 10 ms in.
    cam.current.start += cam.current.duration;
    cam.current.duration = SegmentDuration(slot, cam.segment, cam.firstSegment, cam.endSegment,
                                           cam.totalDuration, cam.sumOfLengths);
    x = TimeProgress(n.playClock, cam.current.start, cam.current.duration);
  }
  // The slot may have been refilled meanwhile with fewer points.
  if (cam.segment >= SegmentCount(slot)) {
    cam.active = false;
    return;
  }
  PlaceCameraOnSpline(slot, cam.segment, x, state.cameras.current);
}

// Blends from the reference copy, not from the live records, so rounding does not build up from
// step to step.
void ApplyMaterialSlides(ProjectState& state) {
  NewStylePlayer& n = state.player.newStyle;
  PlayCopy& ref = state.player.copies->reference;
  for (int m = 0; m < kMaterialCount; ++m) {
    NewMaterialSlide& slide = n.materials[size_t(m)];
    if (!slide.active) continue;
    Material& live = state.materials.records[size_t(m)];
    Material& self = ref.materials[size_t(m)];
    const Material& target = ref.materials[slide.target];
    const double x = TimeProgress(n.playClock, slide.start, slide.duration);
    if (x > 1) {
      slide.active = false;
      CopyLighting(target, self);
      CopyLighting(target, live);
      continue;
    }
    BlendSlidingParts(self, target, x, live);
    // The fraction is cut off: depths 10 and 15 at x = 0.25 give 11.25, stored as 11.
    live.depth = TruncateToInt32(self.depth * (1 - x) + target.depth * x);
  }
}

void ApplySplineFollowers(ProjectState& state) {
  NewStylePlayer& n = state.player.newStyle;
  // Followers that ended in an earlier step are dropped before the loop, which itself only marks
  // them, so its indexes stay valid. remove_if keeps the order of the rest.
  auto end = std::remove_if(n.followers.begin(), n.followers.begin() + n.followerCount,
                            [](const SplineFollower& f) { return !f.active; });
  n.followerCount = int32_t(end - n.followers.begin());
  for (int i = 0; i < n.followerCount; ++i) {
    SplineFollower& f = n.followers[size_t(i)];
    const SplineSlot& slot = n.splines[f.slot];
    const TimeSpan* span = &f.segments[size_t(f.segment)];
    double x = TimeProgress(n.playClock, span->start, span->duration);
    if (x > 1) {
      if (f.segment + 1 >= f.segmentCount) {
        f.active = false;
        continue;
      }
      span = &f.segments[size_t(++f.segment)];
      x = TimeProgress(n.playClock, span->start, span->duration);
    }
    if (f.segment >= SegmentCount(slot)) {
      f.active = false;
      continue;
    }
    PlaceObjectOnSpline(slot, f.segment, x, state.scenes.scenes[f.scene].objects[f.object]);
  }
}

void ApplyObjectSlides(ProjectState& state) {
  TimelinePlayer& p = state.player;
  NewStylePlayer& n = p.newStyle;
  auto end = std::remove_if(n.objectSlides.begin(), n.objectSlides.begin() + n.objectSlideCount,
                            [](const NewObjectSlide& s) { return !s.active; });
  n.objectSlideCount = int32_t(end - n.objectSlides.begin());
  for (int i = 0; i < n.objectSlideCount; ++i) {
    NewObjectSlide& slide = n.objectSlides[size_t(i)];
    const double x = TimeProgress(n.playClock, slide.start, slide.duration);
    if (x > 1) {
      slide.active = false;
      FinishObjectSlide(state, slide.scene, slide.object, slide.targetScene, slide.targetObject);
      continue;
    }
    p.w1 = float(x);
    p.w0 = float(1 - x);
    MorphObject(state, slide.scene, slide.object, slide.targetScene, slide.targetObject, p.w0,
                p.w1);
  }
}

}  // namespace

// The clock is set first, since entries and moves are measured against it. Entries fire before the
// moves are applied, so a slide started now already acts in this step.
void NewStyleStep(ProjectState& state) {
  NewStylePlayer& n = state.player.newStyle;
  // 1.
  n.playClock = double(uint32_t(state.services.clock->NowMs() - n.playStart));
  state.services.frontend->SetWindowTitle(Window::kTracker, PlayTimeText(n.playClock));
  // 2.
  FireEntries(state);
  // 3. The camera: captured, then the slide.
  if (n.capture.active) {
    const uint8_t scene = state.scenes.currentScene;
    CaptureCamera(state, n.capture);
    state.scenes.currentScene = scene;
  }
  if (n.camera.active) ApplyCameraSlide(state);
  // 4.-7.
  if (n.splineCamera.active) ApplySplineCamera(state);
  ApplyMaterialSlides(state);
  ApplySplineFollowers(state);
  ApplyObjectSlides(state);
}

}  // namespace quob
