// The example pack's timeline: a short new-style track of about twenty seconds played with the
// music demo.xm (written by tools/demo_music/, found next to the pack), and the same opening in
// the old-style rows.

#include <initializer_list>

#include "demo_pack.h"
#include "platform/c_text.h"
#include "timeline/track_commands.h"
#include "timeline/track_forms.h"

namespace quob::demo {

namespace {

constexpr std::string_view kMusicFile = "demo.xm";

NewTrackCommand Command(NewTrackCommandNumber number, std::initializer_list<int> params,
                        int durationMs = 0) {
  return MakeNewTrackCommand(number, params, durationMs);
}

void AddEntry(TrackStore& t, int ms, const char* comment,
              std::initializer_list<NewTrackCommand> commands) {
  NewTrackEntry& e = t.entries[t.newCount++];
  SetEntryTime(e, ms);
  for (const NewTrackCommand& c : commands) e.commands[e.commandCount++] = c;
  CopyToField(comment, e.comment.data(), e.comment.size());
}

}  // namespace

void BuildTimeline(ProjectState& state, const DemoObjects& o) {
  TrackStore& t = state.tracks;
  t.style = 1;
  // A relative music path is taken from the pack's folder.
  CopyToField(kMusicFile, t.musicPath.data(), t.musicPath.size());
  t.musicType = MusicTypeOf(kMusicFile);
  constexpr int kSplineOfTour = 0;
  constexpr int kSplineOfPlanet = 1;
  // Under the title the valley drifts by, until the camera dives in at four seconds.
  AddEntry(t, 0, "title card",
           {Command(kNewSetScn, {kSceneTitle}), Command(kNewSetCam, {kCamTitleBackground}),
            Command(kNewSldCam, {kCamTitleBackground, kCamTitleDrift, 0, 0}, 4000)});
  AddEntry(t, 4000, "into the valley, the portal closed",
           {Command(kNewSetScn, {kSceneValley}), Command(kNewSetCam, {kCamTourFirst}),
            // A slide of one millisecond puts the vortex into its closed pose at once.
            Command(kNewSldObj, {kSceneValley, o.vortex, kScenePoses, o.portalClosed, 1}, 1),
            Command(kNewGetSplCam, {kCamTourFirst, kCamTourLast, kSplineOfTour}),
            Command(kNewSplineCam, {kSplineOfTour, 0, 0}, 10000)});
  AddEntry(t, 5000, "the portal opens",
           {Command(kNewSldObj, {kSceneValley, o.vortex, kScenePoses, o.portalOpen, 0}, 2500)});
  AddEntry(t, 6000, "the pillars turn to gold",
           {Command(kNewSldMat, {kMatMarble, kMatGold, 1}, 3000)});
  AddEntry(t, 8000, "the planet sets out",
           {Command(kNewGetSplObj, {kSplineOfPlanet, kSceneValley, o.planetPath}),
            Command(kNewSplineObj, {kSceneValley, o.planet, kSplineOfPlanet}, 12000)});
  AddEntry(t, 14000, "follow the planet",
           {Command(kNewCamCap, {kSceneValley, o.marker, kSceneValley, o.planet})});
  AddEntry(t, 18000, "back to the start view",
           {Command(kNewSldCam, {kCamTourLast, kCamStart, 0, 0}, 3000)});

  // The old-style rows (256 ms each) hold the same opening: the title with the valley drifting
  // behind it, then a curved camera slide through the tour's cameras.
  t.rows[0] = OldTrackRow{kOldSetScn, {kSceneTitle, 0, 0, 0}};
  t.rows[1] = OldTrackRow{kOldSldCam, {kCamTitleBackground, 0, 0, 1}};  // path type + 1: straight
  t.rows[15] = OldTrackRow{kOldSetCam, {kCamTitleDrift, 0, 0, 0}};
  t.rows[16] = OldTrackRow{kOldSetScn, {kSceneValley, 0, 0, 0}};
  t.rows[17] = OldTrackRow{kOldSldCam, {1, 0, 0, 2}};  // path type + 1: a curve
  t.rows[30] = OldTrackRow{kOldSldCam, {2, 0, 0, 0}};
  t.rows[42] = OldTrackRow{kOldSldCam, {3, 0, 0, 0}};
  t.rows[54] = OldTrackRow{kOldSetCam, {kCamTourLast, 0, 0, 0}};
}

}  // namespace quob::demo
