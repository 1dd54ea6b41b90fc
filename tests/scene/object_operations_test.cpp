/*
 * Checks how the objects of the current scene are created, copied, deleted, swapped and selected.
 * The tests fill slots through MakeObjects, run commands on the shared project state and read the
 * slots back, with Origin telling by posX which object sits where. Stacks, clone settings and
 * effects lie in tables with the same index as the objects, so a command that shifts objects has
 * to shift these too. The current modifier is kept outside the scene; after creating, deleting or
 * stepping it is expected on the last entry of the selected object's stack, or at -1 if that stack
 * is empty.
 */
#include "scene/object_operations.h"

#include "scene/object_tables.h"
#include "scene_fixture.h"
#include "support/test_support.h"
#include "texture/program_editing.h"

namespace quob::test {
namespace {

class ObjectOperations : public SceneFixture {};

TEST_F(ObjectOperations, CreateInsertsAfterTheCurrentObjectWithNewObjectValues) {
  MakeObjects(1);
  SceneObject& first = scene().objects[0];
  // These values differ from what a new object gets, so the checks below can tell an inherited
  // field from a reset one.
  first.texture = 7;
  first.sizeX = 300;
  first.material = 4;
  first.normalMode = 3;
  first.ctrlMode = 2;
  scene().clones[0] = CloneSettings{kObjTube, 5, 100, 9};

  CreateObject(state(), kObjTorus);

  EXPECT_EQ(scene().objectCount, 2);
  EXPECT_EQ(scene().currentObject, 1);
  // The new object's stack is empty, so its last entry index is 0 - 1 = -1.
  EXPECT_EQ(state().scenes.currentModifier, -1);
  EXPECT_EQ(scene().objects[0].sizeX, 300) << "the object that was there keeps index 0";
  const SceneObject& o = scene().objects[1];
  EXPECT_EQ(o.type, kObjTorus);
  EXPECT_EQ(o.texture, 7) << "a new object shows the texture of the object that was current";
  EXPECT_EQ(o.sizeX, 64);
  EXPECT_EQ(o.sizeZ, 64);
  EXPECT_EQ(o.posX, 0);
  EXPECT_EQ(o.gridColumns, 32);
  EXPECT_EQ(o.gridRows, 32);
  EXPECT_EQ(o.repeatU, 1);
  EXPECT_EQ(o.material, 0);
  EXPECT_EQ(o.normalMode, 0);
  EXPECT_EQ(o.ctrlMode, 0);
  EXPECT_EQ(scene().clones[1].count, 5) << "clone settings stay those of the current object";
  EXPECT_EQ(scene().clones[1].coeff1, 100);
  EXPECT_EQ(scene().stacks[1].count, 0);
  EXPECT_EQ(scene().effects[1], 0);
}

// Objects 0..4; object 1 follows object 3 and object 4 follows object 0. Inserting or deleting
// at index 1 keeps both links on the same objects.
TEST_F(ObjectOperations, CreateAndDeleteKeepControlLinksOnTheirObjects) {
  MakeObjects(5);
  scene().objects[1].ctrlObject = 3;
  scene().objects[1].ctrlMode = 1;
  scene().objects[4].ctrlObject = 0;
  scene().objects[4].ctrlMode = 2;
  // Without a mode the number 4 is only a leftover value, and it must survive the insertion even
  // though old object 4 moves to slot 5.
  scene().objects[2].ctrlObject = 4;  // mode 0: not a link, not adjusted
  scene().currentObject = 1;

  // The new object takes slot 2, after current object 1, and old objects 2 to 4 move to slots 3 to
  // 5. A link to 3 must therefore become 4, while a link to 0 lies before the gap and stays.
  CreateObject(state(), kObjSphere);
  ASSERT_EQ(scene().currentObject, 2);
  EXPECT_EQ(Origin(scene().objects[1].ctrlObject), 3);
  EXPECT_EQ(scene().objects[5].ctrlObject, 0);
  EXPECT_EQ(Origin(4), 3);
  EXPECT_EQ(scene().objects[3].ctrlObject, 4) << "links of objects without a mode stay";

  // Removes the object just created in slot 2, which closes the gap again: the link that had
  // become 4 returns to 3.
  DeleteObject(state());
  EXPECT_EQ(scene().objectCount, 5);
  EXPECT_EQ(scene().objects[1].ctrlObject, 3);
  EXPECT_EQ(scene().objects[4].ctrlObject, 0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Origin(k), k);
}

TEST_F(ObjectOperations, InsertionMovesTheParallelTablesAlong) {
  MakeObjects(3);
  DuplicateObject(state());
  ASSERT_EQ(scene().objectCount, 4);
  EXPECT_EQ(scene().currentObject, 1);
  // Object 0 is current, so its copy lands in slot 1 and old objects 1 and 2 move up by one.
  // MakeObjects wrote the same index into posX / 10, P0, coeff1 and the effect, so one expected
  // number serves for all four tables.
  const int expectedOrigin[] = {0, 0, 1, 2};
  for (int k = 0; k < 4; ++k) {
    const int origin = expectedOrigin[k];
    EXPECT_EQ(Origin(k), origin) << k;
    EXPECT_EQ(scene().stacks[size_t(k)].entries[0].p[0], origin) << k;
    EXPECT_EQ(scene().clones[size_t(k)].coeff1, origin) << k;
    EXPECT_EQ(scene().effects[size_t(k)], origin) << k;
  }
}

TEST_F(ObjectOperations, DuplicateKeepsTheCurrentModifier) {
  MakeObjects(2);
  scene().stacks[0].count = 3;
  // Entry 1 is deliberately not the last of the three; selecting the last entry, as other commands
  // do, would give 2 here.
  state().scenes.currentModifier = 1;
  DuplicateObject(state());
  EXPECT_EQ(scene().stacks[1].count, 3);
  EXPECT_EQ(state().scenes.currentModifier, 1);
}

TEST_F(ObjectOperations, AppendCopyGoesAfterTheLastObject) {
  MakeObjects(3);
  AppendObjectCopy(state());
  ASSERT_EQ(scene().objectCount, 4);
  EXPECT_EQ(scene().currentObject, 3);
  EXPECT_EQ(Origin(3), 0);
  EXPECT_EQ(scene().stacks[3].entries[0].p[0], 0);
  EXPECT_EQ(scene().effects[3], 0);
  // Slot 1 still holds object 1, so the copy was not inserted after the current object 0.
  EXPECT_EQ(Origin(1), 1);
}

TEST_F(ObjectOperations, InsertionsAreRefusedAtTheCapacity) {
  struct Case {
    int count, current;
  };
  // The first case has a full scene. The second has room for more objects, but its current index
  // is already 255, and all three commands must refuse that as well.
  for (const Case c : {Case{255, 10}, Case{200, 255}}) {
    MakeObjects(c.count);
    scene().currentObject = uint8_t(c.current);
    CreateObject(state(), kObjSphere);
    DuplicateObject(state());
    AppendObjectCopy(state());
    EXPECT_EQ(scene().objectCount, c.count);
    EXPECT_EQ(scene().currentObject, c.current);
  }
  MakeObjects(254);
  scene().currentObject = 253;
  CreateObject(state(), kObjSphere);
  EXPECT_EQ(scene().objectCount, 255) << "the 255th object can still be made";
  EXPECT_EQ(scene().currentObject, 254);
}

TEST_F(ObjectOperations, DeleteRules) {
  MakeObjects(1);
  DeleteObject(state());
  EXPECT_EQ(scene().objectCount, 1) << "deleting the only object does nothing";

  MakeObjects(3);
  scene().stacks[1].count = 4;
  // Slot 2 is the last one, so nothing moves into it and the selection falls back to object 1. Its
  // stack has 4 entries, which makes entry 3 current.
  scene().currentObject = 2;
  DeleteObject(state());
  EXPECT_EQ(scene().objectCount, 2);
  EXPECT_EQ(scene().currentObject, 1) << "deleting the last object makes the previous current";
  EXPECT_EQ(state().scenes.currentModifier, 3);

  // Deleting at index 0 moves the next object into the slot and the selection stays at 0. The
  // stack emptied here moves along with its object, hence the modifier -1.
  scene().currentObject = 0;
  scene().stacks[1].count = 0;
  DeleteObject(state());
  EXPECT_EQ(Origin(0), 1);
  EXPECT_EQ(state().scenes.currentModifier, -1);
}

TEST_F(ObjectOperations, MovesExchangeNeighboursAndStopAtTheEnds) {
  MakeObjects(3);
  // This link has a mode set, the kind that creation and deletion renumber, so its unchanged value
  // after the move is meaningful.
  scene().objects[0].ctrlObject = 1;
  scene().objects[0].ctrlMode = 1;
  MoveObjectDown(state());
  EXPECT_EQ(Origin(0), 0) << "down at the first object does nothing";
  // Up means towards higher indices: object 0 changes places with object 1, and the selection
  // follows the moved object to slot 1.
  MoveObjectUp(state());
  EXPECT_EQ(scene().currentObject, 1);
  EXPECT_EQ(Origin(0), 1);
  EXPECT_EQ(Origin(1), 0);
  EXPECT_EQ(scene().stacks[1].entries[0].p[0], 0);
  EXPECT_EQ(scene().effects[0], 1);
  EXPECT_EQ(scene().objects[1].ctrlObject, 1) << "links are not adjusted by moves";
  MoveObjectUp(state());
  // The call before this one already reached slot 2, the last, so this one must change nothing.
  MoveObjectUp(state());
  EXPECT_EQ(scene().currentObject, 2);
  EXPECT_EQ(Origin(2), 0);
  MoveObjectDown(state());
  EXPECT_EQ(scene().currentObject, 1);
  EXPECT_EQ(Origin(1), 0);
}

TEST_F(ObjectOperations, SelectionStepsAndTheCurrentModifier) {
  MakeObjects(3);
  scene().stacks[2].count = 5;
  scene().stacks[0].count = 0;
  StepObjectSelection(state(), ObjectStep::kLast);
  EXPECT_EQ(scene().currentObject, 2);
  EXPECT_EQ(state().scenes.currentModifier, 4);
  // The selection is already on the last object, so it stays there instead of wrapping to the
  // first.
  StepObjectSelection(state(), ObjectStep::kNext);
  EXPECT_EQ(scene().currentObject, 2);
  StepObjectSelection(state(), ObjectStep::kFirst);
  EXPECT_EQ(state().scenes.currentModifier, -1);
  StepObjectSelection(state(), ObjectStep::kPrevious);
  EXPECT_EQ(scene().currentObject, 0);
  // With three objects the valid indices are 0 to 2, so 3 is the first one refused.
  SelectObject(state(), 3);
  EXPECT_EQ(scene().currentObject, 0) << "an index past the object count is ignored";
  SelectObject(state(), 1);
  EXPECT_EQ(scene().currentObject, 1);
}

TEST_F(ObjectOperations, AutofocusFollowsPreviousNextAndDeleteOnly) {
  MakeObjects(3);
  for (int k = 0; k < 3; ++k) {
    // Materials start at 20 and textures at 5, so neither can be mistaken for the other or for the
    // object index.
    scene().objects[size_t(k)].material = uint8_t(20 + k);
    scene().objects[size_t(k)].texture = uint8_t(5 + k);
  }
  state().layout.textureMaterialAutofocus = 1;
  StepObjectSelection(state(), ObjectStep::kLast);
  EXPECT_EQ(state().materials.current, 0) << "'>|' does not apply the autofocus";
  StepObjectSelection(state(), ObjectStep::kPrevious);
  EXPECT_EQ(state().materials.current, 21);
  EXPECT_EQ(state().textures.currentTexture, 6);
  // Object 2 moves into slot 1 and becomes current, so the focus goes to its material 20 + 2 = 22
  // and texture 5 + 2 = 7.
  DeleteObject(state());
  EXPECT_EQ(state().materials.current, 22);
  EXPECT_EQ(state().textures.currentTexture, 7);

  state().layout.textureMaterialAutofocus = 0;
  StepObjectSelection(state(), ObjectStep::kPrevious);
  // Object 0 is current now and has material 20; the 22 left from before shows that the focus did
  // not follow.
  EXPECT_EQ(state().materials.current, 22);
}

}  // namespace
}  // namespace quob::test
