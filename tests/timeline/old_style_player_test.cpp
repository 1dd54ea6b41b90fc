// The old-style player on a clock the test drives. A row lasts RowUnit x 64 ms (256 ms at the
// start); the step measures rows against FrameClock, which the frame sets after the step, so
// the step of the frame at time t sees the time of the frame before.

#include <cmath>

#include "player_fixture.h"
#include "render/catmull_rom.h"
#include "scene/modifier_table.h"

namespace quob::test {
namespace {

class OldStylePlayerTest : public PlayerTest {
 protected:
  OldStylePlayerTest() { s().tracks.style = 0; }
  int CurrentRow() { return s().player.oldStyle.currentRow; }
};

double CameraValue(const CameraSlot& c, int k) {
  const double v[] = {c.centerX, c.centerY, c.centerZ, c.dirX, c.dirY, c.dirZ, c.roll, c.zoom};
  return v[k];
}

TEST_F(OldStylePlayerTest, ACurvedCameraSlideRunsThroughThePreviousFromAndTheNextCameras) {
  for (int n : {2, 5, 7}) MakeCamera(n);
  Row(10, kOldSldCam, {2, 0, 0, 2});  // path type + 1 = 2: the curve
  Row(20, kOldSldCam, {5});
  Row(30, kOldSetCam, {7});
  Play(PlayMode::kPlay, 10);
  const auto& stored = s().cameras.stored;

  // The first frame: the previous "from" is camera 0 (cleared at play start), x = 0.
  FrameAt(0);
  const OldCameraSlide& slide = s().player.oldStyle.camera;
  EXPECT_EQ(slide.prev, 0);
  EXPECT_EQ(slide.from, 2);
  EXPECT_EQ(slide.to, 5);
  EXPECT_EQ(slide.next, 7);
  EXPECT_EQ(slide.endRow, 20);
  for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(CameraValue(Camera(), k), CameraValue(stored[2], k));

  // From the second frame on the row is evaluated again: the previous "from" is camera 2.
  for (double t : {128.0, 1280.0, 2400.0}) {
    FrameAt(t);
    EXPECT_EQ(slide.prev, 2);
    const double stepSaw = t == 128 ? 0 : (t == 1280 ? 128 : 1280);  // FrameClock lags a frame
    const float x = float((10 + stepSaw / 256 - 10) / 10);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(CameraValue(Camera(), k),
                CatmullRom(CameraValue(stored[2], k), CameraValue(stored[2], k),
                           CameraValue(stored[5], k), CameraValue(stored[7], k), x))
          << "value " << k << " at " << t << " ms";
    }
  }
}

TEST_F(OldStylePlayerTest, SetSpdMakesLongerRowsThatOutlastStopAndPlay) {
  Row(0, kOldSetSpd, {8});
  Play();
  FrameAt(0);
  EXPECT_EQ(s().player.oldStyle.rowUnit, 8);
  FrameAt(300);
  FrameAt(511);
  FrameAt(512);  // its step still sees 511
  EXPECT_EQ(CurrentRow(), 0);
  FrameAt(600);  // sees 512: a row of 512 ms is over
  EXPECT_EQ(CurrentRow(), 1);

  StopPlaying(s());
  EXPECT_EQ(s().player.oldStyle.rowUnit, 8);
  s().render.frameClock = kStart;
  Play(PlayMode::kPlay, 5);  // a row without "SetSpd"
  FrameAt(0);
  FrameAt(300);
  FrameAt(511);
  EXPECT_EQ(CurrentRow(), 5);
  FrameAt(520);
  FrameAt(600);
  EXPECT_EQ(CurrentRow(), 6);
}

TEST_F(OldStylePlayerTest, PlayWithMusicStartsAtRowZeroAndPlayAtTheSelectedRow) {
  MakeCamera(3);
  MakeCamera(4);
  Row(40, kOldSldCam, {3, 0, 0, 1});  // straight
  Row(50, kOldSldCam, {4});
  Play(PlayMode::kPlayWithMusic, 40);
  EXPECT_EQ(CurrentRow(), 0);
  StopPlaying(s());

  s().render.frameClock = kStart;
  Play(PlayMode::kPlay, 40);
  EXPECT_EQ(CurrentRow(), 40);
  // Progress counts from the selected row by the time: five rows in, the slide is half way
  // (though the current row moves on by one row a frame).
  FrameAt(0);
  FrameAt(5 * 256);
  FrameAt(5 * 256 + 10);
  const CameraSlot& from = s().cameras.stored[3];
  const CameraSlot& to = s().cameras.stored[4];
  EXPECT_EQ(CurrentRow(), 41);
  EXPECT_DOUBLE_EQ(Camera().dirX, from.dirX * 0.5 + to.dirX * 0.5);
  EXPECT_DOUBLE_EQ(Camera().zoom, from.zoom * 0.5 + to.zoom * 0.5);
}

TEST_F(OldStylePlayerTest, AnObjectSlideMorphsFromTheReferenceAndTheEndHandsOverTheTarget) {
  Object(0, 1).posX = 100;
  Object(0, 1).sizeY = 64;
  Stack(0, 1).count = 1;
  Stack(0, 1).entries[0].p = {10, 0, 0, 0, 0};
  Object(2, 3).posX = 300;
  Object(2, 3).sizeY = 64;  // equal: left alone
  Stack(2, 3).count = 2;
  Stack(2, 3).entries[0] = Modifier{{30, 0, 0, 0, 0}, 7};
  Stack(2, 3).entries[1] = Modifier{{0, 50, 0, 0, 0}, 9};
  Row(0, kOldSldObj, {1, 3, 2});
  Row(4, kOldStopObj, {1});
  Row(6, kOldSldObj, {200, 3, 2});  // objects 128..255 have no slide
  Row(7, kOldSldObj, {2, 3, 70});   // nor has a target beyond the 64 scenes
  Play();
  FrameAt(0);
  FrameAt(512);
  FrameAt(512 + 16);  // two rows of four: x = 0.5
  EXPECT_EQ(Object(0, 1).posX, 200);
  EXPECT_EQ(Object(0, 1).sizeY, 64);
  EXPECT_EQ(Stack(0, 1).count, 2);
  EXPECT_EQ(Stack(0, 1).entries[0].type, 7);
  EXPECT_EQ(Stack(0, 1).entries[0].p[0], 20);
  EXPECT_EQ(Stack(0, 1).entries[1].p[1], 25);

  // At row 4 the slide ends: object 1's reference becomes object 3's record.
  for (double t = 600; t <= 1200; t += 100) FrameAt(t);  // a row at most per frame
  EXPECT_EQ(CurrentRow(), 4);
  EXPECT_FALSE(s().player.oldStyle.objects[1].active);
  EXPECT_EQ(s().player.copies->reference.objects[0][1].posX, 300);
  for (double t = 1300; t <= 2200; t += 100) FrameAt(t);
  EXPECT_EQ(CurrentRow(), 8);
  EXPECT_FALSE(s().player.oldStyle.objects[2].active);
}

TEST_F(OldStylePlayerTest, MaterialSlidesFollowTheirInterpolationTypeAndSlideTheDepth) {
  MaterialAt(4).diffuse = {0, 0, 0, 1};
  MaterialAt(4).depth = 0;
  MaterialAt(9).diffuse = {1, 0.5f, 0.25f, 1};
  MaterialAt(9).depth = 100;
  Row(0, kOldMatITp, {1});
  Row(1, kOldSldMat, {4, 9});
  Row(11, kOldStopMat, {4});
  Play();
  FrameAt(0);
  FrameAt(256);
  FrameAt(257);  // row 1: the slide starts there
  FrameAt(512);
  FrameAt(513);  // two rows in: x = 0.1 along the sine, (sin(18 - 90 degrees) + 1) / 2
  EXPECT_NEAR(MaterialAt(4).diffuse.r, (std::sin((18 - 90) * 0.017453292519943295) + 1) / 2, 1e-6);
  FrameAt(256 * 6);
  FrameAt(256 * 6 + 1);  // x = 0.5: the sine weights give one half too
  EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.r, 0.5f);
  EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.b, 0.125f);
  EXPECT_EQ(MaterialAt(4).depth, 50);
  EXPECT_FLOAT_EQ(MaterialAt(4).diffuse.a, 1);  // alpha does not slide
}

TEST_F(OldStylePlayerTest, SceneSlidesMorphBetweenTwoScenesAndTheLastOneHoldsItsScene) {
  Object(1, 0).posY = 0;
  Object(3, 0).posY = 640;
  Stack(3, 0).count = 1;
  Stack(3, 0).entries[0] = Modifier{{64, 0, 0, 0, 0}, 5};
  Row(0, kOldSldScn, {1});
  Row(10, kOldSldScn, {3});
  Play();
  FrameAt(0);
  EXPECT_EQ(s().scenes.currentScene, 3);  // the "to" scene at once
  FrameAt(256 * 5);
  FrameAt(256 * 5 + 1);
  EXPECT_EQ(Object(3, 0).posY, 320);
  EXPECT_EQ(Stack(3, 0).entries[0].p[0], 32);
  EXPECT_EQ(Stack(3, 0).entries[0].type, 5);
  for (double t = 256 * 6; t <= 256 * 11; t += 128) FrameAt(t);
  EXPECT_EQ(CurrentRow(), 10);
  // Row 10 has no "SldScn" after it: it slides scene 3 onto itself (the float blend of equal
  // values may lose the last unit).
  EXPECT_EQ(s().scenes.currentScene, 3);
  EXPECT_NEAR(Object(3, 0).posY, 640, 1);
}

TEST_F(OldStylePlayerTest, PAnimActsOncePerRowAndCamCapFollowsTwoObjects) {
  Row(0, kOldPAnim, {1});
  Row(1, kOldCamCap, {2, 3});
  Object(0, 2).posX = 64;
  Object(0, 3).posZ = -128;
  Stack(0, 3).count = 1;
  Stack(0, 3).entries[0] = Modifier{{128, 0, 0, 0, 0}, kModMove};  // two units along x
  Play();
  FrameAt(0);
  EXPECT_EQ(s().render.animationFrozen, 1);
  s().render.animationFrozen = 0;  // unfrozen by hand: the row does not act again
  FrameAt(100);
  EXPECT_EQ(s().render.animationFrozen, 0);
  FrameAt(256);
  FrameAt(300);
  EXPECT_DOUBLE_EQ(Camera().dirX, 64);
  EXPECT_DOUBLE_EQ(Camera().centerX, 128);  // the position plus the offset of the modifiers
  EXPECT_DOUBLE_EQ(Camera().centerZ, -128);
  EXPECT_EQ(s().scenes.scenes[0].currentObject, 3);
}

TEST_F(OldStylePlayerTest, RowsLoopAfterRow999) {
  Play(PlayMode::kPlay, 999);
  FrameAt(0);
  FrameAt(256);
  FrameAt(300);
  EXPECT_EQ(CurrentRow(), 0);
  EXPECT_GE(frontend_.timelineMoves, 2);  // the start and the new row
}

}  // namespace
}  // namespace quob::test
