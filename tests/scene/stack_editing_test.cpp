/*
 * Checks editing of the modifier stack that belongs to the current object: creating, deleting,
 * moving, selecting and retyping entries. Tests fill the stack with MakeEntries, set the current
 * index through Current and recognise entries by the P0 that Id reads. The last test also checks
 * how command numbers map to modifier and object types.
 */
#include "scene/stack_editing.h"

#include "scene/modifier_table.h"
#include "scene/object_tables.h"
#include "scene_fixture.h"

namespace quob::test {
namespace {

class StackEditing : public SceneFixture {
 protected:
  ModifierStack& Stack() { return CurrentStack(state()); }
  // Entries told apart by P0.
  void MakeEntries(int count) {
    Stack().count = uint8_t(count);
    for (int k = 0; k < count; ++k) Stack().entries[size_t(k)] = Entry(kModMove, k);
  }
  int Id(int k) { return Stack().entries[size_t(k)].p[0]; }
  // The project has a single current index, not one per stack. MakeEntries leaves it alone, so
  // tests set it themselves where it matters.
  int& Current() { return state().scenes.currentModifier; }
};

TEST_F(StackEditing, CreateCopiesTheCurrentEntryAfterIt) {
  MakeEntries(3);
  Current() = 1;
  CreateEntry(state());
  ASSERT_EQ(Stack().count, 4);
  EXPECT_EQ(Current(), 2);
  // Entry 1 is copied into slot 2 and old entry 2 moves to slot 3.
  const int ids[] = {0, 1, 1, 2};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Id(k), ids[k]) << k;

  MakeEntries(64);
  CreateEntry(state());
  EXPECT_EQ(Stack().count, 64) << "a stack holds 64 entries";
}

TEST_F(StackEditing, FirstEntryOfAnEmptyStackIsANeutralBreath) {
  Stack().count = 0;
  // With nonzero leftovers in the slot, the check below proves that all five parameters are
  // written, not just the type.
  Stack().entries[0] = Entry(kModTwistX, 5, 6, 7, 8, 9);  // stale contents of the slot
  Current() = -1;
  CreateEntry(state());
  ASSERT_EQ(Stack().count, 1);
  EXPECT_EQ(Current(), 0);
  const Modifier& e = Stack().entries[0];
  EXPECT_EQ(e.type, kModBreath);
  EXPECT_EQ(e.p, (std::array<int16_t, 5>{0, 0, 0, 100, 0}));
}

TEST_F(StackEditing, DeleteMakesThePreviousEntryCurrent) {
  MakeEntries(3);
  Current() = 2;
  DeleteEntry(state());
  EXPECT_EQ(Stack().count, 2);
  EXPECT_EQ(Current(), 1);
  // Deleting the first entry has no previous one to fall back to: the index stays 0 and old entry
  // 1 moves into the slot.
  Current() = 0;
  DeleteEntry(state());
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Id(0), 1);
  DeleteEntry(state());
  EXPECT_EQ(Stack().count, 0) << "deleting the only entry leaves an empty stack";
  DeleteEntry(state());
  EXPECT_EQ(Stack().count, 0);
}

TEST_F(StackEditing, MovesAndSteps) {
  MakeEntries(3);
  Current() = 0;
  MoveEntryDown(state());
  EXPECT_EQ(Id(0), 0);
  MoveEntryUp(state());
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Id(1), 0);
  MoveEntryUp(state());
  MoveEntryUp(state());
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(Id(2), 0);
  StepEntrySelection(state(), EntryStep::kNext);
  EXPECT_EQ(Current(), 2);
  StepEntrySelection(state(), EntryStep::kPrevious);
  StepEntrySelection(state(), EntryStep::kPrevious);
  // From entry 2 the first two steps reach 0, and this third one stays there.
  StepEntrySelection(state(), EntryStep::kPrevious);
  EXPECT_EQ(Current(), 0);
  StepEntrySelection(state(), EntryStep::kLast);
  EXPECT_EQ(Current(), 2);
  SelectEntry(state(), 3);
  EXPECT_EQ(Current(), 2);
}

TEST_F(StackEditing, SetTypeActsOnTheCurrentEntryOfANonEmptyStack) {
  Stack().count = 0;
  Stack().entries[0] = Entry(kModMove);
  // The stack is empty, so the type in its unused slot 0 must stay as it was.
  SetCurrentEntryType(state(), kModGlFlipZ);
  EXPECT_EQ(Stack().entries[0].type, kModMove);
  MakeEntries(2);
  // With two entries, index 9 is brought down to 1, and the corrected index is stored as well.
  Current() = 9;  // left over from another object: the last entry is meant
  SetCurrentEntryType(state(), ModifierTypeForCommand(32942));
  EXPECT_EQ(Stack().entries[1].type, kModGlFlipZ);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(ModifierTypeForCommand(33028), kModAnimaCycle);
  // A number that belongs to no modifier command gives -1, which callers must check before using
  // it as a type.
  EXPECT_EQ(ModifierTypeForCommand(0), -1);
  EXPECT_EQ(ObjectTypeForCommand(32796), kObjLandscapeOnCubePlus);
  EXPECT_EQ(ObjectTypeForCommand(12345), -1);
}

}  // namespace
}  // namespace quob::test
