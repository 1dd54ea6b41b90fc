// The new-style player on a clock the test drives: PlayClock is the time since the play
// started; entries fire once, slides and spline moves run for their durations.

#include "player_fixture.h"
#include "render/catmull_rom.h"

namespace quob::test {
namespace {

// These tests put commands into new-style track entries, start the play and step the clock frame
// by frame, then read both the player's own state and the project values it has changed. The
// constructor selects the new style, so each test only fills the tables. Entries take the next
// free index, so a test that loops over cases sets the entry count back to 0 and stops the play
// before the next round. The references a test keeps to player state show the new values after
// each frame.
class NewStylePlayerTest : public PlayerTest {
 protected:
  NewStylePlayerTest() { s().tracks.style = 1; }
  const NewStylePlayer& player() { return s().player.newStyle; }
  // Sets the direction point alone; the centre, roll and zoom of the stored camera keep their
  // values.
  void SetDirection(int camera, double x, double y, double z) {
    CameraSlot& c = s().cameras.stored[size_t(camera)];
    c.dirX = x;
    c.dirY = y;
    c.dirZ = z;
  }
};

// Entry 0 is due at 1000 ms and entry 1 at 500 ms, so list order and time order differ and the two
// rules can be told apart.
TEST_F(NewStylePlayerTest, EntriesFireInListOrderInTheFrameThatReachesTheirTime) {
  MakeCamera(3);
  MakeCamera(4);
  Add(Entry(1000), kNewSetCam, {3});
  Add(Entry(500), kNewSetCam, {4});
  Play();
  FrameAt(400);
  EXPECT_EQ(player().fired[0] + player().fired[1], 0);
  FrameAt(600);
  EXPECT_EQ(player().fired[1], 1);
  EXPECT_EQ(player().fired[0], 0);
  EXPECT_EQ(s().cameras.currentSlot, 4);
  EXPECT_EQ(s().player.lastFiredEntry, 1);
  FrameAt(1000);
  EXPECT_EQ(s().cameras.currentSlot, 3);
  EXPECT_EQ(s().player.lastFiredEntry, 0);

  // A frame that reaches both at once runs them in list order: the later entry's camera stays.
  StopPlaying(s());
  // Starting again must clear the fired marks, or neither entry would run a second time.
  Play();
  FrameAt(1200);
  EXPECT_EQ(s().cameras.currentSlot, 4);
  EXPECT_DOUBLE_EQ(Camera().dirX, s().cameras.stored[4].dirX);
  EXPECT_EQ(s().player.lastFiredEntry, 1);
  // The tracker's title shows the play time.
  FrameAt(61234);
  EXPECT_EQ(frontend_.trackerTitle, "01:01.0234");
}

TEST_F(NewStylePlayerTest, SldMatWithResetStartsFromThePlayStartValuesEvenDuringASlide) {
  struct Case {
    int reset;
    float startOfSecondSlide;
  };
  // In the frame at 500 ms the new entry takes over before the old slide moves on. Without reset
  // it therefore starts from 0.4, which the frame at 250 ms left, and not from the 0.6 the first
  // slide would have reached. With reset it starts from 0.2, the value at play start.
  for (const Case c : {Case{0, 0.4f}, Case{1, 0.2f}}) {
    SCOPED_TRACE(c.reset);
    s().tracks.newCount = 0;
    MaterialAt(4).diffuse.r = 0.2f;
    MaterialAt(7).diffuse.r = 1.0f;
    MaterialAt(9).diffuse.r = 0.6f;
    Add(Entry(0), kNewSldMat, {4, 7, 0}, 1000);
    Add(Entry(500), kNewSldMat, {4, 9, c.reset}, 1000);
    Play();
    FrameAt(0);
    FrameAt(250);
    EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.r, 0.4f);  // a quarter of the way to material 7
    FrameAt(500);
    EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.r, c.startOfSecondSlide);
    FrameAt(1000);
    // Half of the second slide has passed: (0.4 + 0.6) / 2 = 0.5 without reset, (0.2 + 0.6) / 2 =
    // 0.4 with it.
    EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.r, float(c.startOfSecondSlide * 0.5 + 0.6f * 0.5));
    FrameAt(1501);  // past the end: the target's values
    EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.r, 0.6f);
    StopPlaying(s());
    EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.r, 0.2f);
  }
}

// Cameras 0 to 3 go into spline slot 5 with the first and last point doubled, so four cameras give
// six points and three segments. The 6000 ms are shared out by length: 100, 200 and 300 of 600
// units take 1000, 2000 and 3000 ms.
TEST_F(NewStylePlayerTest, SplineCamOnSixPointsRunsThreeSegmentsTimedByTheirLengths) {
  // Direction points along x, 100, 200 and 300 units apart.
  SetDirection(0, 0, 0, 0);
  SetDirection(1, 100, 0, 0);
  SetDirection(2, 300, 0, 0);
  SetDirection(3, 600, 0, 0);
  for (int k = 0; k < 4; ++k) s().cameras.stored[size_t(k)].centerY = 10.0 * k;
  NewTrackEntry& e = Entry(0);
  Add(e, kNewGetSplCam, {0, 3, 5});
  Add(e, kNewSplineCam, {5, 0, 0}, 6000);
  Play();
  FrameAt(0);
  const SplineSlot& slot = player().splines[5];
  ASSERT_EQ(slot.pointCount, 6);
  EXPECT_DOUBLE_EQ(slot.totalLength, 600);
  const SplineCamera& cam = player().splineCamera;
  ASSERT_TRUE(cam.active);
  EXPECT_EQ(cam.endSegment, 3);
  double sum = cam.current.duration;
  EXPECT_DOUBLE_EQ(cam.current.duration, 1000);
  EXPECT_DOUBLE_EQ(Camera().dirX, 0);

  struct Checkpoint {
    double ms;
    int segment;
    double dirX, centreY;
  };
  // A segment still owns its last millisecond: 1000 ms is the end of segment 0 and 1001 ms is
  // already in segment 1. A negative dirX marks a checkpoint where only the segment is compared.
  for (const Checkpoint& p :
       {Checkpoint{1000, 0, 100, 10}, Checkpoint{1001, 1, -1, -1}, Checkpoint{3000, 1, 300, 20},
        Checkpoint{3001, 2, -1, -1}, Checkpoint{6000, 2, 600, 30}}) {
    const int before = cam.segment;
    FrameAt(p.ms);
    EXPECT_EQ(cam.segment, p.segment) << p.ms;
    // Each segment's duration is added once, when the camera enters it, so the sum shows that the
    // shares use up the whole duration.
    if (cam.segment != before) sum += cam.current.duration;
    if (p.dirX >= 0) {
      EXPECT_NEAR(Camera().dirX, p.dirX, 1e-9) << p.ms;
      EXPECT_NEAR(Camera().centerY, p.centreY, 1e-9) << p.ms;
    }
  }
  EXPECT_DOUBLE_EQ(sum, 6000);
  FrameAt(6001);
  EXPECT_FALSE(cam.active);
  EXPECT_NEAR(Camera().dirX, 600, 1e-9);  // where the last frame left it
}

TEST_F(NewStylePlayerTest, SplineCamDecidesEdgeSegmentsSoundly) {
  // With all four points in one place the total length is 0, so a share by length would divide by
  // zero.
  SetDirection(0, 0, 0, 0);
  SetDirection(1, 0, 0, 0);
  SetDirection(2, 0, 0, 0);
  SetDirection(3, 0, 0, 0);
  struct Case {
    int begin, count, duration;
    bool active;
    int end;
    double firstDuration;
  };
  // The values after the slot are the first segment and the number of segments, where 0 means up
  // to the last one. Beginning at segment 1 with count 0 leaves two segments, which get 1500 ms
  // each out of 3000.
  for (const Case c : {
           Case{3, 0, 3000, false, 0, 0},     // beginning at the end: nothing starts
           Case{5, 1, 3000, false, 0, 0},     // beyond it
           Case{0, 10, 3000, true, 3, 1000},  // a count past the last segment stops there
           Case{1, 0, 3000, true, 3, 1500},   // all lengths 0: equal shares
       }) {
    SCOPED_TRACE(c.begin * 100 + c.count);
    s().tracks.newCount = 0;
    NewTrackEntry& e = Entry(0);
    Add(e, kNewGetSplCam, {0, 3, 5});
    Add(e, kNewSplineCam, {5, c.begin, c.count}, c.duration);
    Play();
    FrameAt(0);
    const SplineCamera& cam = player().splineCamera;
    EXPECT_EQ(cam.active, c.active);
    // An inactive camera has no meaningful end or duration, so the zeros in the first two cases
    // are not compared.
    if (c.active) {
      EXPECT_EQ(cam.endSegment, c.end);
      EXPECT_DOUBLE_EQ(cam.current.duration, c.firstDuration);
    }
    StopPlaying(s());
  }
}

TEST_F(NewStylePlayerTest, GetSplCamCountsDownWhenTheLastCameraIsBelowTheFirst) {
  for (int k = 0; k < 40; ++k) SetDirection(k, 10.0 * k, 0, 0);
  // Cameras 5, 4, 3 and 2 are taken in that order, with both ends doubled as in a rising run.
  Add(Entry(0), kNewGetSplCam, {5, 2, 1});
  Add(Entry(0), kNewGetSplCam, {0, 200, 2});
  Play();
  FrameAt(0);
  const SplineSlot& down = player().splines[1];
  ASSERT_EQ(down.pointCount, 6);
  const double expected[] = {50, 50, 40, 30, 20, 20};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(down.points[size_t(k)].x, expected[k]);
  // A run longer than a slot holds ends at the camera that fills it.
  const SplineSlot& cut = player().splines[2];
  // Camera 29 at x = 290 is the last one that fits. It still fills both final points, so a
  // shortened spline also has a doubled end to stop on.
  ASSERT_EQ(cut.pointCount, kSplinePoints);
  EXPECT_DOUBLE_EQ(cut.points[kSplinePoints - 2].x, 290);
  EXPECT_DOUBLE_EQ(cut.points[kSplinePoints - 1].x, 290);
}

TEST_F(NewStylePlayerTest, ANewSldObjEndsTheRunningOneAtItsTargetAndResetGoesBackToPlayStart) {
  struct Case {
    int reset;
    int atSecondStart, halfWay;
  };
  // The first slide is at 25 after 250 ms and jumps to its target 100 when the second one starts.
  // From there the second is half way to 200 at 150; with reset it starts again from 0 and is half
  // way at 100.
  for (const Case c : {Case{0, 100, 150}, Case{1, 0, 100}}) {
    SCOPED_TRACE(c.reset);
    s().tracks.newCount = 0;
    Object(1, 0).posX = 0;
    Object(2, 0).posX = 100;
    Object(2, 1).posX = 200;
    Stack(2, 1).count = 1;
    Stack(2, 1).entries[0] = Modifier{{40, 0, 0, 0, 0}, 3};
    Add(Entry(0), kNewSldObj, {1, 0, 2, 0, 0}, 1000);
    Add(Entry(500), kNewSldObj, {1, 0, 2, 1, c.reset}, 1000);
    Play();
    FrameAt(0);
    FrameAt(250);
    EXPECT_EQ(Object(1, 0).posX, 25);
    FrameAt(500);
    EXPECT_EQ(player().objectSlideCount, 1);  // the first ended at its target and went
    EXPECT_EQ(Object(1, 0).posX, c.atSecondStart);
    FrameAt(1000);
    EXPECT_EQ(Object(1, 0).posX, c.halfWay);
    // The object had no modifiers at the start, so the target's 40 is blended up from nothing and
    // stands at 20 half way.
    EXPECT_EQ(Stack(1, 0).entries[0].p[0], 20);
    FrameAt(1501);
    EXPECT_EQ(Object(1, 0).posX, 200);
    EXPECT_EQ(Stack(1, 0).entries[0].p[0], 40);
    // A finished slide also writes its target into the reference copy, which is separate from what
    // stop restores: the object still returns to 0 below.
    EXPECT_EQ(s().player.copies->reference.objects[1][0].posX, 200);
    StopPlaying(s());
    EXPECT_EQ(Object(1, 0).posX, 0);
    EXPECT_EQ(Stack(1, 0).count, 0);
  }
}

TEST_F(NewStylePlayerTest, SplineFollowersRunTheSplineOfASplineObject) {
  Object(1, 2).type = kObjSpline;
  // The modifiers of the spline object serve as its points, so the ends are doubled here by hand.
  const int xs[] = {0, 0, 64, 192, 384, 384};
  Stack(1, 2).count = 6;
  for (int k = 0; k < 6; ++k) Stack(1, 2).entries[size_t(k)].p = {int16_t(xs[k]), 0, 0, 0, 0};
  // A start value off the spline shows that the follower without a duration really moves.
  Object(1, 3).posX = -5;
  NewTrackEntry& e = Entry(0);
  Add(e, kNewGetSplObj, {3, 1, 2});
  Add(e, kNewSplineObj, {1, 1, 3}, 3000);
  Add(e, kNewSplineObj, {1, 3, 3}, 0);  // no duration: at the end at once
  Play();
  struct Checkpoint {
    double ms;
    int posX;
  };
  // Segments of 64, 128 and 192 units take 500, 1000 and 1500 ms.
  for (const Checkpoint& p :
       {Checkpoint{0, 0}, Checkpoint{500, 64}, Checkpoint{1500, 192}, Checkpoint{3000, 384}}) {
    FrameAt(p.ms);
    EXPECT_EQ(Object(1, 1).posX, p.posX) << p.ms;
  }
  EXPECT_EQ(Object(1, 3).posX, 384);
  EXPECT_EQ(player().followerCount, 1);
  // The count is checked after two frames past the end, so the test leaves open which of them
  // removes the follower.
  FrameAt(3001);
  FrameAt(3002);
  EXPECT_EQ(player().followerCount, 0);
}

TEST_F(NewStylePlayerTest, SlidesOfNoDurationLandOnTheirTarget) {
  MakeCamera(1);
  MakeCamera(2);
  Add(Entry(500), kNewSldCam, {1, 2}, 0);
  Play();
  FrameAt(500);  // fired in the very millisecond: x = 1, not 0 / 0
  EXPECT_DOUBLE_EQ(Camera().dirZ, s().cameras.stored[2].dirZ);
  FrameAt(520);
  EXPECT_FALSE(player().camera.active);
  EXPECT_DOUBLE_EQ(Camera().dirZ, s().cameras.stored[2].dirZ);
}

// Scene numbers of 64 and above lie outside the table. Such a command must be dropped without
// starting a slide, capture or follower that would later read beyond it.
TEST_F(NewStylePlayerTest, ReferencesBeyondTheTablesChangeNothing) {
  NewTrackEntry& e = Entry(0);
  Add(e, kNewSetScn, {64});
  Add(e, kNewSldObj, {70, 0, 1, 0, 0}, 1000);
  Add(e, kNewSldObj, {1, 0, 200, 0, 0}, 1000);
  Add(e, kNewCamCap, {1, 0, 90, 0});
  Add(e, kNewSetNorm, {64, 0, 3});
  Add(e, kNewGetSplObj, {0, 99, 0});
  Add(e, kNewSplineObj, {255, 0, 0}, 1000);
  // It comes last in the same entry, so it also proves that rejected commands do not keep the
  // following ones from running.
  Add(e, kNewSetNorm, {2, 3, 4});  // a good one
  Play();
  FrameAt(0);
  EXPECT_EQ(s().scenes.currentScene, 0);
  EXPECT_EQ(player().objectSlideCount, 0);
  EXPECT_FALSE(player().capture.active);
  EXPECT_EQ(player().followerCount, 0);
  EXPECT_EQ(Object(2, 3).normalMode, 4);
}

}  // namespace
}  // namespace quob::test
