#include "render/dragging.h"

#include <gtest/gtest.h>

#include "scene/undo_snapshots.h"
#include "render/camera_operations.h"
#include "render_fixture.h"
#include "timeline/player.h"
#include "timeline/track_commands.h"

namespace quob {
namespace {

constexpr int kWidth = 800, kHeight = 600;

class DraggingTest : public test::RenderTest {
 protected:
  DraggingTest() {
    Add(0, kObjSphere, 100, 50, -30);
    state().cameras.current.centerX = 3;
    state().cameras.current.centerY = -2;
    state().cameras.current.centerZ = 5;
    state().cameras.current.dirX = 3;
    state().cameras.current.dirY = -2;
    state().cameras.current.dirZ = 105;
    RefreshDragAnchors(state());
  }
  // A press at `from`, moves to each point with the item's flags, and the release at the last.
  void Drag(DragItem item, std::initializer_list<std::pair<int, int>> path) {
    const auto from = *path.begin();
    LeftButtonDown(state(), device, from.first, from.second, kWidth, kHeight, false);
    for (const auto& p : path) Move(item, p.first, p.second);
    LeftButtonUp(state(), (path.end() - 1)->first, (path.end() - 1)->second);
  }
  void Move(DragItem item, int x, int y) {
    state().view.lastPointerX = x;
    state().view.lastPointerY = state().render.viewMode == 2 ? -y : y;
    DragStep(state(), item, x, y, kWidth, kHeight);
  }
  SceneObject& o() { return object(0); }
};

TEST_F(DraggingTest, TheObjectFollowsThePointerInThePlaneOfTheViewAngle) {
  state().view.dragTarget = kDragObject;
  Drag(DragItem::kObject, {{200, 200}, {210, 205}});
  EXPECT_EQ(o().posX, 100 - 10);  // world +x lies to the left
  EXPECT_EQ(o().posY, 50 + 5);    // and +y below
  EXPECT_EQ(o().posZ, -30);
  // With Z held the vertical motion moves along the depth.
  state().view.depthDrag = 1;
  Drag(DragItem::kObject, {{300, 300}, {300, 305}});
  EXPECT_EQ(o().posZ, -30 + 5);
  EXPECT_EQ(o().posY, 55);
}

TEST_F(DraggingTest, AtViewAngle90TheHorizontalMotionRunsAlongZ) {
  ApplyAnglePreset(state(), 90);
  state().view.dragTarget = kDragObject;
  Drag(DragItem::kObject, {{200, 200}, {210, 200}});
  // cos 90 degrees is 6.1e-17 in double precision, not 0: the new z comes out as -19.999...,
  // which truncation towards zero stores as -19, one unit further than the pointer moved.
  EXPECT_EQ(o().posZ, -30 + 10 + 1);
  EXPECT_EQ(o().posX, 100);
  EXPECT_EQ(o().posY, 50);
}

TEST_F(DraggingTest, SwitchingToDepthMidDragMovesNothingAndTheNextDragGoesOn) {
  state().view.dragTarget = kDragObject;
  LeftButtonDown(state(), device, 100, 100, kWidth, kHeight, false);
  Move(DragItem::kObject, 104, 108);
  const SceneObject before = o();
  DepthKeyDown(state());
  Move(DragItem::kObject, 104, 108);
  EXPECT_EQ(o().posX, before.posX);
  EXPECT_EQ(o().posY, before.posY);
  EXPECT_EQ(o().posZ, before.posZ);
  Move(DragItem::kObject, 104, 111);
  EXPECT_EQ(o().posZ, before.posZ + 3);
  DepthKeyUp(state());
  LeftButtonUp(state(), 104, 111);
  // A second drag starts from where the first left the object.
  Drag(DragItem::kObject, {{500, 500}, {501, 502}});
  EXPECT_EQ(o().posX, before.posX - 1);
  EXPECT_EQ(o().posY, before.posY + 2);
  EXPECT_EQ(o().posZ, before.posZ + 3);
}

TEST_F(DraggingTest, InBottomviewUpwardMotionMovesLikeDownwardMotion) {
  state().render.viewMode = 2;
  state().view.dragTarget = kDragObject;
  Drag(DragItem::kObject, {{200, 200}, {200, 195}});
  EXPECT_EQ(o().posY, 50 + 5);
}

TEST_F(DraggingTest, AModifierDragMovesTheCurrentEntrysCentreOnly) {
  ModifierStack& stack = scene(0).stacks[0];
  stack.count = 1;
  stack.entries[0].p = {10, 20, 30, 40, 50};
  state().scenes.currentModifier = 0;
  RefreshDragAnchors(state());
  Drag(DragItem::kModifierCentre, {{200, 200}, {190, 196}});
  EXPECT_EQ(state().view.dragTarget, kDragModifier);
  EXPECT_EQ((std::array<int16_t, 5>{20, 16, 30, 40, 50}), stack.entries[0].p);
  EXPECT_EQ(o().posX, 100);
  // Without a current entry nothing moves.
  state().scenes.currentModifier = -1;
  Drag(DragItem::kModifierCentre, {{200, 200}, {100, 100}});
  EXPECT_EQ(stack.entries[0].p[0], 20);
}

TEST_F(DraggingTest, EveryReleaseTakesAnUndoSnapshotAndTheDKeyOnlyResetsTheRoll) {
  PrepareUndo(state());
  const int32_t before = state().undo.counter;
  LeftButtonDown(state(), device, 10, 10, kWidth, kHeight, false);
  LeftButtonUp(state(), 10, 10);
  EXPECT_EQ(state().undo.counter, before + 1);
  state().cameras.current.roll = 0.5;
  state().view.dragStarted = 0;
  LeftButtonDown(state(), device, 10, 10, kWidth, kHeight, true);
  EXPECT_EQ(state().cameras.current.roll, 0);
  EXPECT_EQ(state().view.dragStarted, 0);
}

// A slide that runs while an object is dragged goes on from where the drag put it: the start of
// the drag hands the timeline's reference copy the scene's objects.
TEST_F(DraggingTest, ADragDuringPlayGivesTheTimelineTheDraggedObjectsAsReference) {
  scene(1).objectCount = 1;
  scene(1).objects[0].posX = 100;
  scene(1).objects[0].posY = 1000;
  state().tracks.style = 1;
  NewTrackEntry& e = state().tracks.entries[state().tracks.newCount++];
  e.commandCount = 1;
  e.commands[0] = MakeNewTrackCommand(kNewSldObj, {0, 0, 1, 0, 0}, 10000);
  StartPlaying(state(), PlayMode::kPlay);
  o().posY = 200;  // where a drag moves it
  state().view.dragTarget = kDragObject;
  LeftButtonDown(state(), device, 10, 10, kWidth, kHeight, false);
  EXPECT_EQ(state().player.copies->reference.objects[0][0].posY, 200);
  LeftButtonUp(state(), 10, 10);
  clock.Advance(5000);  // half way: from the dragged 200 towards 1000
  AdvanceWithoutDrawing(state());
  EXPECT_EQ(o().posY, 600);
}

}  // namespace
}  // namespace quob
