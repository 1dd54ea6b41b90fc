// The old-style player: rows of RowUnit x 64 ms, each row's command evaluated on every frame
// while it is the current row, and slides whose progress is measured in rows.

#include <algorithm>

#include "platform/truncate_int.h"
#include "render/catmull_rom.h"
#include "scene/object_fields.h"
#include "timeline/player_steps.h"
#include "timeline/slide_morph.h"
#include "timeline/track_commands.h"

namespace quob {

namespace {

// Scans for the rows that end slides stop at row 998.
constexpr int kLastScannedRow = 998;

// The first row from `from` on that `matches`, looking no further than row 998, which is the
// answer when none does.
template <typename Match>
int ScanRows(const TrackStore& tracks, int from, Match matches) {
  int j = std::min(from, kLastScannedRow);
  while (j < kLastScannedRow && !matches(tracks.rows[size_t(j)])) ++j;
  return j;
}

bool IsCameraRow(const OldTrackRow& row) {
  return row.command == kOldSldCam || row.command == kOldSetCam;
}

void StartCameraSlide(ProjectState& state, int r, const OldTrackRow& row) {
  OldStylePlayer& o = state.player.oldStyle;
  OldCameraSlide& slide = o.camera;
  o.capture.active = false;
  if (row.p[3] != 0) o.pathType = row.p[3] - 1;
  slide.prev = slide.from;
  slide.from = row.p[0];
  slide.startRow = r;
  const int to = ScanRows(state.tracks, r + 1, IsCameraRow);
  slide.to = state.tracks.rows[size_t(to)].p[0];
  slide.endRow = to;
  const int next = ScanRows(state.tracks, to + 1, IsCameraRow);
  slide.next = state.tracks.rows[size_t(next)].p[0];
  slide.active = true;
}

void StartSceneSlide(ProjectState& state, int r, uint8_t from) {
  OldSceneSlide& slide = state.player.oldStyle.scene;
  slide.active = true;
  slide.from = from;
  slide.startRow = r;
  const int j = ScanRows(state.tracks, r + 1,
                         [](const OldTrackRow& row) { return row.command == kOldSldScn; });
  const OldTrackRow& found = state.tracks.rows[size_t(j)];
  if (found.command == kOldSldScn && IsSceneNumber(found.p[0])) {
    slide.to = found.p[0];
    slide.endRow = j;
  } else {
    // The last "SldScn" of a run has nothing to slide to: it holds its own scene.
    slide.to = from;
    slide.endRow = kLastScannedRow;
  }
  state.scenes.currentScene = slide.to;
}

// Step 2: the current row's command.
void EvaluateRow(ProjectState& state, int r) {
  OldStylePlayer& o = state.player.oldStyle;
  const OldTrackRow& row = state.tracks.rows[size_t(r)];
  const uint8_t p1 = row.p[0], p2 = row.p[1], p3 = row.p[2];
  switch (row.command) {
    case kOldSetScn:
      if (!IsSceneNumber(p1)) return;
      state.scenes.currentScene = p1;
      o.scene.active = false;
      return;
    case kOldSetCam:
      TakeStoredCamera(state, p1);
      o.camera.active = false;
      o.capture.active = false;
      return;
    case kOldSldCam:
      StartCameraSlide(state, r, row);
      return;
    case kOldSldMat: {
      OldMaterialSlide& slide = o.materials[p1];
      slide.active = true;
      slide.target = p2;
      slide.startRow = r;
      slide.endRow = ScanRows(state.tracks, r + 1, [p1](const OldTrackRow& end) {
        return end.command == kOldStopMat && end.p[0] == p1;
      });
      return;
    }
    case kOldSldScn:
      if (IsSceneNumber(p1)) StartSceneSlide(state, r, p1);
      return;
    case kOldSldObj: {
      // Object numbers 128..255 have no slide, and the target must be in a scene.
      if (p1 >= kOldObjectSlides || !IsSceneNumber(p3)) return;
      OldObjectSlide& slide = o.objects[p1];
      slide.active = true;
      slide.targetObject = p2;
      slide.targetScene = p3;
      slide.startRow = r;
      slide.endRow = ScanRows(state.tracks, r + 1, [p1](const OldTrackRow& end) {
        return end.command == kOldStopObj && end.p[0] == p1;
      });
      return;
    }
    case kOldCamITp:
      o.cameraInterpolation = p1;
      if (p1 == 2) o.pathType = 1;
      return;
    case kOldMatITp:
      o.materialInterpolation = p1;
      return;
    case kOldCamCap:
      o.capture.active = true;
      o.capture.directionObject = p1;
      o.capture.centreObject = p2;
      return;
    case kOldPAnim:
      if (o.animationRow == r) return;
      o.animationRow = r;
      state.render.animationFrozen = p1;
      if (p1 == 0) state.render.animationTimeOrigin = state.services.clock->NowMs();
      return;
    default:
      return;  // "SetSpd" acts after the slides; "StopObj" and "StopMat" only mark ends
  }
}

// Step 5: every object of the current scene between the "from" scene's and the "to" scene's
// reference values.
void ApplySceneSlide(ProjectState& state, float x) {
  const OldSceneSlide& slide = state.player.oldStyle.scene;
  const PlayCopy& ref = state.player.copies->reference;
  Scene& live = state.scenes.scenes[state.scenes.currentScene];
  const float w0 = 1 - x;
  for (int obj = 0; obj < live.objectCount; ++obj) {
    const ModifierStack& from = ref.stacks[slide.from][size_t(obj)];
    const ModifierStack& to = ref.stacks[slide.to][size_t(obj)];
    ModifierStack& stack = live.stacks[size_t(obj)];
    stack.count = to.count;
    for (int k = 0; k < std::min(int(to.count), kModifierCapacity); ++k) {
      Modifier& m = stack.entries[size_t(k)];
      m.type = to.entries[size_t(k)].type;
      for (size_t v = 0; v < m.p.size(); ++v) {
        m.p[v] = TruncateToField(float(from.entries[size_t(k)].p[v]) * w0 +
                                 float(to.entries[size_t(k)].p[v]) * x);
      }
    }
    const SceneObject& f = ref.objects[slide.from][size_t(obj)];
    const SceneObject& t = ref.objects[slide.to][size_t(obj)];
    SceneObject& o = live.objects[size_t(obj)];
    for (ObjectField placement : kPlacementFields) {
      int16_t SceneObject::*field = WideMember(placement);
      o.*field = TruncateToField(float(f.*field) * w0 + float(t.*field) * x);
    }
  }
}

void ApplyCameraSlide(ProjectState& state, float x) {
  TimelinePlayer& p = state.player;
  const OldCameraSlide& slide = p.oldStyle.camera;
  SetWeights(p, x, p.oldStyle.cameraInterpolation);
  const auto& stored = state.cameras.stored;
  const CameraSlot& from = stored[slide.from];
  const CameraSlot& to = stored[slide.to];
  CameraSlot& camera = state.cameras.current;
  if (p.oldStyle.pathType == 0) {
    BlendCameras(from, to, p.w0, p.w1, camera);
  } else if (p.oldStyle.pathType == 1) {
    const CameraSlot& prev = stored[slide.prev];
    const CameraSlot& next = stored[slide.next];
    auto curve = [&](double CameraSlot::*v) {
      camera.*v = CatmullRom(prev.*v, from.*v, to.*v, next.*v, x);
    };
    for (double CameraSlot::*v :
         {&CameraSlot::centerX, &CameraSlot::centerY, &CameraSlot::centerZ, &CameraSlot::dirX,
          &CameraSlot::dirY, &CameraSlot::dirZ, &CameraSlot::roll, &CameraSlot::zoom}) {
      curve(v);
    }
  }
  // Other path types move nothing.
}

}  // namespace

void OldStyleStep(ProjectState& state) {
  TimelinePlayer& p = state.player;
  OldStylePlayer& o = p.oldStyle;
  const double frameClock = state.render.frameClock;
  const double rowLength = double(o.rowUnit) * 64;

  // 1. At most one row a frame; after row 999 comes row 0.
  if (frameClock >= o.rowStart + rowLength) {
    o.rowStart += rowLength;
    o.currentRow = o.currentRow + 1 > kOldTrackRows - 1 ? 0 : o.currentRow + 1;
    state.services.frontend->TimelineMoved();
  }
  const int row = o.currentRow;

  // 2.
  EvaluateRow(state, row);

  // 3. Progress in rows since the play started, from the row it started at.
  const double rowPosition = o.firstRow + (frameClock - o.playStart) / rowLength;
  auto progress = [rowPosition](const RowSpan& span) {
    const int length = span.endRow - span.startRow;
    // A slide without rows to run (one that starts on row 998) is at its end.
    if (length <= 0) return 1.0f;
    return float((rowPosition - span.startRow) / length);
  };
  PlayCopy& ref = p.copies->reference;
  const int scene = state.scenes.currentScene;

  // 4. Object slides of the current scene.
  const int objects =
      std::min(int(state.scenes.scenes[size_t(scene)].objectCount), kOldObjectSlides);
  for (int obj = 0; obj < objects; ++obj) {
    OldObjectSlide& slide = o.objects[size_t(obj)];
    if (!slide.active) continue;
    const float x = progress(slide);
    p.w1 = x;
    p.w0 = 1 - x;
    if (row >= slide.endRow) {
      slide.active = false;
      ref.objects[size_t(scene)][size_t(obj)] = ref.objects[slide.targetScene][slide.targetObject];
    }
    MorphObject(state, scene, obj, slide.targetScene, slide.targetObject, p.w0, p.w1);
  }

  // 5.
  if (o.scene.active) ApplySceneSlide(state, progress(o.scene));

  // 6. Material slides; the depth blends the play-start depths.
  for (int m = 0; m < kMaterialCount; ++m) {
    OldMaterialSlide& slide = o.materials[size_t(m)];
    if (!slide.active) continue;
    SetWeights(p, progress(slide), o.materialInterpolation);
    Material& self = ref.materials[size_t(m)];
    const Material& target = ref.materials[slide.target];
    if (row >= slide.endRow) {
      slide.active = false;
      CopyLighting(target, self);
    }
    Material& live = state.materials.records[size_t(m)];
    BlendSlidingParts(self, target, p.w0, p.w1, live);
    live.depth = TruncateToInt32(double(float(target.depth) * p.w1 + float(self.depth) * p.w0));
  }

  // 7. The camera: captured, or sliding.
  if (o.capture.active) {
    o.capture.directionScene = o.capture.centreScene = uint8_t(scene);
    CaptureCamera(state, o.capture);
  } else if (o.camera.active) {
    ApplyCameraSlide(state, progress(o.camera));
  }

  // 8. "SetSpd" (a row unit of 0 would make rows of no length; it is ignored).
  const OldTrackRow& current = state.tracks.rows[size_t(row)];
  if (current.command == kOldSetSpd && current.p[0] != 0) o.rowUnit = current.p[0];
}

}  // namespace quob
