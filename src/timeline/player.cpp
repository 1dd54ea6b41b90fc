/*
 * Starts, steps and stops the playing of the timeline over the live project tables. Starting ends
 * any earlier play, copies the scene data, resets the slides and installs PlayerStep as the
 * frame's step; stopping writes the restore copy back. In between, PlayerStep hands each step to
 * the old or the new style. The timelinePlaying flag ties these together: it is set only once the
 * copies exist, and without it stopping touches nothing but the music.
 */
#include "timeline/player.h"

#include <cmath>

#include "render/frame.h"
#include "scene/clone_expansion.h"
#include "timeline/music_playback.h"
#include "timeline/player_steps.h"
#include "timeline/track_commands.h"

namespace quob {

namespace {

void TakeCopies(ProjectState& state) {
  TimelinePlayer& p = state.player;
  // Allocated at the first play and kept: the copies cover all 64 scenes.
  if (!p.copies) p.copies = std::make_unique<PlayCopies>();
  RestoreCopy& restore = p.copies->restore;
  PlayCopy& reference = p.copies->reference;
  {
    // The objects as the user made them: "stop" then writes back no generated clone copy, which
    // the copies' records (for saving) would take for the user's own once the sources had moved.
    const CloneResetScope reset(state);
    for (int sc = 0; sc < kSceneCapacity; ++sc) {
      const Scene& scene = state.scenes.scenes[size_t(sc)];
      restore.objects[size_t(sc)] = scene.objects;
      restore.stacks[size_t(sc)] = scene.stacks;
      restore.clones[size_t(sc)] = scene.clones;
    }
  }
  restore.materials = state.materials.records;
  restore.currentScene = state.scenes.currentScene;
  restore.animationFrozen = state.render.animationFrozen;
  // Taken from the restore copy, not the live scenes, because the clone reset above has ended by
  // now.
  reference.objects = restore.objects;
  reference.stacks = restore.stacks;
  reference.materials = restore.materials;
}

void ClearSlides(TimelinePlayer& p) {
  OldStylePlayer& o = p.oldStyle;
  o.camera = OldCameraSlide{};
  o.materials.fill(OldMaterialSlide{});
  o.objects.fill(OldObjectSlide{});
  o.scene = OldSceneSlide{};
  o.capture = CameraCapture{};
  o.cameraInterpolation = 0;
  o.materialInterpolation = 0;
  o.pathType = 0;
  // No row has this number, so a "PAnim" on the very first row still acts.
  o.animationRow = -1;
  NewStylePlayer& n = p.newStyle;
  n.fired.fill(0);
  n.camera = NewCameraSlide{};
  n.materials.fill(NewMaterialSlide{});
  // Resetting the count is enough, as places beyond it are not read; the same holds for the
  // followers. The spline slots and the old style's rowUnit are left as they are.
  n.objectSlideCount = 0;
  n.followerCount = 0;
  n.splineCamera = SplineCamera{};
  n.capture = CameraCapture{};
  n.playClock = 0;
  p.lastFiredEntry = -1;
}

}  // namespace

void StartPlaying(ProjectState& state, PlayMode mode, int selectedRow) {
  StopPlaying(state);
  TimelinePlayer& p = state.player;
  const bool withMusic = mode == PlayMode::kPlayWithMusic;
  TakeCopies(state);
  ClearSlides(p);

  OldStylePlayer& o = p.oldStyle;
  o.playStart = o.rowStart = state.render.frameClock;
  o.currentRow = withMusic || selectedRow < 0 || selectedRow >= kOldTrackRows ? 0 : selectedRow;
  o.firstRow = o.currentRow;

  const uint32_t now = state.services.clock->NowMs();
  p.startTick = now;
  state.render.timelinePlaying = 1;
  state.render.timelineStep = &PlayerStep;
  state.render.animationTimeOrigin = now;
  if (withMusic) StartMusic(state);
  // Read after the music has started, so that both begin together.
  p.newStyle.playStart = state.services.clock->NowMs();
  state.services.frontend->TimelineMoved();
}

void StopPlaying(ProjectState& state) {
  if (state.player.music.playing) StopMusic(state);
  if (!state.render.timelinePlaying) return;
  const RestoreCopy& restore = state.player.copies->restore;
  for (int sc = 0; sc < kSceneCapacity; ++sc) {
    Scene& scene = state.scenes.scenes[size_t(sc)];
    scene.objects = restore.objects[size_t(sc)];
    scene.stacks = restore.stacks[size_t(sc)];
    scene.clones = restore.clones[size_t(sc)];
  }
  state.materials.records = restore.materials;
  state.scenes.currentScene = restore.currentScene;
  // Cleared before the Redraw below, since frames step the player while it is set and would write
  // over the restored tables.
  state.render.timelinePlaying = 0;
  state.render.animationFrozen = restore.animationFrozen;

  Frontend& fe = *state.services.frontend;
  fe.Refresh(Window::kObjects);
  fe.Refresh(Window::kModifiers);
  fe.Refresh(Window::kMaterialEditor);
  fe.TimelineMoved();
  fe.Redraw();
}

void PlayerStep(ProjectState& state) {
  if (state.tracks.style == 0) {
    OldStyleStep(state);
  } else {
    NewStyleStep(state);
  }
}

double PlayTime(const ProjectState& state) {
  if (state.tracks.style != 0) return state.player.newStyle.playClock;
  // The 32-bit cast keeps the difference right when the tick count wraps: a start of 4294967290
  // and a reading of 4 give 10.
  return double(uint32_t(state.services.clock->NowMs() - state.player.startTick));
}

// Negative times count as 0, and minutes are not wrapped into hours: 83456 gives 1 minute, 23
// seconds and 456 milliseconds.
std::string PlayTimeText(double ms) {
  const int64_t t = ms > 0 ? int64_t(ms) : 0;
  return TrackTimeText(int(t / 60000), int(t / 1000 % 60), int(t % 1000));
}

void AdvanceWithoutDrawing(ProjectState& state) {
  auto frame = [&state] {
    if (state.render.timelinePlaying && state.render.timelineStep) state.render.timelineStep(state);
    // Comes after the step, which therefore still sees the clocks of the frame before.
    AdvanceFrameClocks(state, state.services.clock->NowMs());
  };
  if (!state.render.quadView) {
    frame();
    return;
  }
  // The four views' frames, with the camera turned and put back as Redraw does.
  ForEachQuadView(state, QuadViewFrames(), [&](const QuadViewFrame&) { frame(); });
}

}  // namespace quob
