// The example pack's timeline: a short new-style track of about twenty seconds, and the same
// opening in the old-style rows.

#include <initializer_list>

#include "demo_pack.h"
#include "platform/c_text.h"

namespace quob::demo {

namespace {

// The new-style command table.
enum NewTrackCommandNumber : uint8_t {
  kSetScn = 0,
  kSetCam = 1,
  kSldCam = 2,
  kSldMat = 3,
  kSldObj = 4,
  kCamCap = 5,
  kSetNorm = 6,
  kGetSplObj = 7,
  kSplineObj = 8,
  kGetSplCam = 9,
  kSplineCam = 10,
};

// The old-style command table.
enum OldTrackCommandNumber : uint8_t {
  kOldSetScn = 1,
  kOldSetCam = 2,
  kOldSldCam = 3,
};

NewTrackCommand Command(NewTrackCommandNumber number, std::initializer_list<int> params,
                        int durationMs = 0) {
  NewTrackCommand c;
  c.command = number;
  c.durationMinutes = uint8_t(durationMs / 60000);
  c.durationSeconds = uint8_t(durationMs / 1000 % 60);
  c.durationMs = uint16_t(durationMs % 1000);
  int k = 0;
  for (int p : params) c.p[size_t(k++)] = uint8_t(p);
  return c;
}

void AddEntry(TrackStore& t, int ms, const char* comment,
              std::initializer_list<NewTrackCommand> commands) {
  NewTrackEntry& e = t.entries[t.newCount++];
  e.minutes = uint8_t(ms / 60000);
  e.seconds = uint8_t(ms / 1000 % 60);
  e.ms = uint16_t(ms % 1000);
  for (const NewTrackCommand& c : commands) e.commands[e.commandCount++] = c;
  CopyToField(comment, e.comment.data(), e.comment.size());
}

}  // namespace

void BuildTimeline(ProjectState& state, const DemoObjects& o) {
  TrackStore& t = state.tracks;
  t.style = 1;
  constexpr int kSplineOfTour = 0;
  constexpr int kSplineOfPlanet = 1;
  AddEntry(t, 0, "title card", {Command(kSetScn, {kSceneTitle}), Command(kSetCam, {kCamTitle})});
  AddEntry(t, 4000, "into the valley, the portal closed",
           {Command(kSetScn, {kSceneValley}), Command(kSetCam, {kCamTourFirst}),
            // A slide of one millisecond puts the vortex into its closed pose at once.
            Command(kSldObj, {kSceneValley, o.vortex, kScenePoses, o.portalClosed, 1}, 1),
            Command(kGetSplCam, {kCamTourFirst, kCamTourLast, kSplineOfTour}),
            Command(kSplineCam, {kSplineOfTour, 0, 0}, 10000)});
  AddEntry(t, 5000, "the portal opens",
           {Command(kSldObj, {kSceneValley, o.vortex, kScenePoses, o.portalOpen, 0}, 2500)});
  AddEntry(t, 6000, "the pillars turn to gold",
           {Command(kSldMat, {kMatMarble, kMatGold, 1}, 3000)});
  AddEntry(t, 8000, "the planet sets out",
           {Command(kGetSplObj, {kSplineOfPlanet, kSceneValley, o.planetPath}),
            Command(kSplineObj, {kSceneValley, o.planet, kSplineOfPlanet}, 12000)});
  AddEntry(t, 14000, "follow the planet",
           {Command(kCamCap, {kSceneValley, o.marker, kSceneValley, o.planet})});
  AddEntry(t, 18000, "back to the start view",
           {Command(kSldCam, {kCamTourLast, kCamStart, 0, 0}, 3000)});

  // The old-style rows (256 ms each) hold the same opening: the title, then a curved camera
  // slide through the tour's cameras.
  t.rows[0] = OldTrackRow{kOldSetScn, {kSceneTitle, 0, 0, 0}};
  t.rows[1] = OldTrackRow{kOldSetCam, {kCamTitle, 0, 0, 0}};
  t.rows[16] = OldTrackRow{kOldSetScn, {kSceneValley, 0, 0, 0}};
  t.rows[17] = OldTrackRow{kOldSldCam, {1, 0, 0, 2}};  // path type + 1: a curve
  t.rows[30] = OldTrackRow{kOldSldCam, {2, 0, 0, 0}};
  t.rows[42] = OldTrackRow{kOldSldCam, {3, 0, 0, 0}};
  t.rows[54] = OldTrackRow{kOldSetCam, {kCamTourLast, 0, 0, 0}};
}

}  // namespace quob::demo
