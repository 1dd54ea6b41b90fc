/*
 * Checks linking an object to a controller and cloning a linked group; each case sets the current
 * object first, because the operations act on it.
 */
#include "scene/group_operations.h"

#include "scene_fixture.h"

namespace quob::test {
namespace {

class GroupOperations : public SceneFixture {};

TEST_F(GroupOperations, ControlSpaceButtonsMoveThePositionBetweenSpaces) {
  MakeObjects(3);
  scene().objects[2].posY = -5;
  scene().objects[2].posZ = 32767;
  scene().currentObject = 1;
  SetControlObject(state(), 2);
  EXPECT_EQ(scene().objects[1].ctrlObject, 2);
  EXPECT_EQ(scene().objects[1].ctrlMode, 1);
  EXPECT_EQ(scene().objects[1].posX, 10) << "setting the control object keeps the position";
  scene().objects[1].posZ = 1;
  // Going global subtracts the controller's position (x: 10 - 20 = -10) and going local adds it
  // back, so the pair restores the start values.
  UseGlobalControlSpace(state());
  EXPECT_EQ(scene().objects[1].posX, 10 - 20);
  EXPECT_EQ(scene().objects[1].posY, 5);
  EXPECT_EQ(scene().objects[1].posZ, 1 - 32767);
  EXPECT_EQ(scene().objects[1].ctrlMode, 2);
  UseLocalControlSpace(state());
  EXPECT_EQ(scene().objects[1].posX, 10);
  EXPECT_EQ(scene().objects[1].posZ, 1);
  EXPECT_EQ(scene().objects[1].ctrlMode, 1);
  ResetControlObject(state());
  EXPECT_EQ(scene().objects[1].ctrlMode, 0);
  EXPECT_EQ(scene().objects[1].posX, 10);
}

TEST_F(GroupOperations, CloneGroupCopiesTheControllerAndItsMembers) {
  MakeObjects(5);
  Attach(1, 3, 1);
  // Object 2 follows object 0, not 3, so it stays out: only 3, 1 and 4 are copied, taking the
  // count from 5 to 8.
  Attach(2, 0, 1);
  Attach(4, 3, 2);
  scene().currentObject = 4;
  CloneGroup(state());
  ASSERT_EQ(scene().objectCount, 8);
  EXPECT_EQ(scene().currentObject, 4);
  EXPECT_EQ(Origin(5), 3) << "first the control object";
  EXPECT_EQ(Origin(6), 1);
  EXPECT_EQ(Origin(7), 4);
  // Copied members point at the copied controller 5, not the original 3, and keep their own mode.
  EXPECT_EQ(scene().objects[6].ctrlObject, 5);
  EXPECT_EQ(scene().objects[6].ctrlMode, 1);
  EXPECT_EQ(scene().objects[7].ctrlObject, 5);
  EXPECT_EQ(scene().objects[7].ctrlMode, 2);
  EXPECT_EQ(scene().stacks[7].entries[0].p[0], 4) << "copies carry their stacks";
  EXPECT_EQ(scene().effects[7], 4);
}

TEST_F(GroupOperations, CloneGroupStopsWhenTheSceneIsFull) {
  // The group of four would need 257 places; only two remain up to 255, so the controller and
  // first member fit.
  MakeObjects(253);
  Attach(1, 0, 1);
  Attach(2, 0, 1);
  Attach(3, 0, 1);
  scene().currentObject = 2;
  CloneGroup(state());
  EXPECT_EQ(scene().objectCount, 255);
  EXPECT_EQ(Origin(253), 0);
  EXPECT_EQ(Origin(254), 1);
  EXPECT_EQ(scene().objects[254].ctrlObject, 253);
  EXPECT_EQ(scene().currentObject, 2);
}

}  // namespace
}  // namespace quob::test
