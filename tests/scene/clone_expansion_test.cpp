/*
 * Expands clone settings into the object slots behind their source and checks the positions, sizes
 * and modifier stacks that result. SetUpSource fills slot 0, ExpandClones writes the copies, and
 * Copy and Stack read them by slot, so copy q is found in slot q. Circle and flip copies get one
 * modifier entry on top of the source's two, while lines and zooms are checked by position and
 * size. Expansion can be run again on the same scene and starts from the source each time.
 */
#include "scene/clone_expansion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/modifier_table.h"
#include "scene_fixture.h"

namespace quob::test {
namespace {

class CloneExpansion : public SceneFixture {
 protected:
  // A source at (100, 200, 300) of size 64 with two modifier entries, followed by stale slots.
  void SetUpSource(int type, int count, int c1, int c2 = 0) {
    // One slot for the source and one for each copy.
    MakeObjects(count + 1);
    SceneObject& o = scene().objects[0];
    o.posX = 100;
    o.posY = 200;
    o.posZ = 300;
    scene().stacks[0].count = 2;
    scene().stacks[0].entries[0] = Entry(kModMove, 1, 2, 3, 4, 5);
    scene().stacks[0].entries[1] = Entry(kModTwistY, 6, 7, 8, 9, 10);
    scene().clones[0] = CloneSettings{uint8_t(type), uint8_t(count), int16_t(c1), int16_t(c2)};
    // Empties the copies' stacks, so entries found there later must come from the expansion.
    for (int k = 1; k <= count; ++k) scene().stacks[size_t(k)].count = 0;
  }
  const SceneObject& Copy(int q) { return scene().objects[size_t(q)]; }
  const ModifierStack& Stack(int q) { return scene().stacks[size_t(q)]; }
};

TEST_F(CloneExpansion, RotateXzPutsCopiesOnACircleTurnedAboutY) {
  SetUpSource(kCloneRotateXz, 3, 100);
  ExpandClones(scene());
  // Source and copies share the circle, so three copies stand 360 / 4 = 90 degrees apart. The
  // centre lies 100 along x from the source, at x 200 and z 300. A full turn is 256 units, so each
  // copy is turned by a further -64.
  const int x[] = {200, 300, 200}, z[] = {200, 300, 400}, p4[] = {-64, -128, -192};
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(Copy(q).posX, x[q - 1]);
    EXPECT_EQ(Copy(q).posZ, z[q - 1]);
    EXPECT_EQ(Copy(q).posY, 200);
    ASSERT_EQ(Stack(q).count, 3);
    EXPECT_EQ(Stack(q).entries[1].type, kModTwistY);
    EXPECT_EQ(Stack(q).entries[1].p[4], 10);
    EXPECT_EQ(Stack(q).entries[2].type, kModGlRotateY);
    EXPECT_EQ(Stack(q).entries[2].p[4], p4[q - 1]);
  }
}

TEST_F(CloneExpansion, OtherCircles) {
  SetUpSource(kCloneRotateXy, 1, 50);
  ExpandClones(scene());
  // One copy stands opposite the source: the centre is at x 150, so the copy lands at 200, turned
  // by 128, half of 256.
  EXPECT_EQ(Copy(1).posX, 200);  // d = 180
  EXPECT_EQ(Copy(1).posY, 200);
  EXPECT_EQ(Stack(1).entries[2].type, kModGlRotateZ);
  EXPECT_EQ(Stack(1).entries[2].p[4], 128);

  SetUpSource(kCloneRotateZy, 3, 100);
  ExpandClones(scene());
  // Here the centre is offset along z, to z 400 and y 200. The turn counts upwards, so copy 3 has
  // 3 * 64 = 192.
  EXPECT_EQ(Copy(1).posZ, 400);
  EXPECT_EQ(Copy(1).posY, 100);
  EXPECT_EQ(Stack(3).entries[2].type, kModGlRotateX);
  EXPECT_EQ(Stack(3).entries[2].p[4], 192);

  // ring xy w/rt with n = 4: 90 degrees apart starting at 90, centred on the source.
  SetUpSource(kCloneRingXy, 4, 100);
  ExpandClones(scene());
  const int x[] = {100, 200, 100, 0}, y[] = {100, 200, 300, 200};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(Copy(q).posX, x[q - 1]) << q;
    EXPECT_EQ(Copy(q).posY, y[q - 1]) << q;
    EXPECT_EQ(Stack(q).count, 2) << "the ring adds no entry";
  }
}

TEST_F(CloneExpansion, LinesAndZoom) {
  SetUpSource(kCloneLineY, 3, -40);
  ExpandClones(scene());
  // Each copy moves one more step: 200 - 3 * 40 = 80.
  EXPECT_EQ(Copy(3).posY, 80);
  EXPECT_EQ(Copy(3).posX, 100);

  SetUpSource(kCloneZoomXyz, 3, 128);
  ExpandClones(scene());
  EXPECT_EQ(Copy(1).sizeX, 32);
  EXPECT_EQ(Copy(2).sizeY, 16);
  EXPECT_EQ(Copy(3).sizeZ, 8) << "zoom xyz with 128 halves the size from copy to copy";

  SetUpSource(kCloneLineX, 1, 32767);
  scene().objects[0].posX = 32767;
  ExpandClones(scene());
  // 32767 + 32767 = 65534, which reads as -2 in a signed 16-bit field.
  EXPECT_EQ(Copy(1).posX, -2) << "positions keep their low 16 bits";
}

TEST_F(CloneExpansion, ModifierRepeatAppliesTheLastEntriesOnceMorePerCopy) {
  SetUpSource(kCloneModifierRepeat, 3, 1);
  ExpandClones(scene());
  for (int q = 1; q <= 3; ++q) {
    // With coefficient 1 the last entry is repeated once more for each copy, so copy 3 has 2 + 3 =
    // 5 entries. Entry 0 is the move; the twist and its repeats follow from entry 1 on.
    ASSERT_EQ(Stack(q).count, 2 + q) << q;
    for (int e = 1; e < Stack(q).count; ++e)
      EXPECT_EQ(Stack(q).entries[size_t(e)].type, kModTwistY);
  }
  // A coefficient beyond the source's entries repeats only the entries there are.
  SetUpSource(kCloneModifierRepeat, 2, 5);
  ExpandClones(scene());
  // The coefficient 5 is held to the source's 2 entries. They are repeated as a group in their own
  // order, so copy 2 ends with move, then twist.
  EXPECT_EQ(Stack(2).count, 2 + 2 * 2);
  EXPECT_EQ(Stack(2).entries[4].type, kModMove);
  EXPECT_EQ(Stack(2).entries[5].type, kModTwistY);
  // And never past the 64 entries of a stack.
  SetUpSource(kCloneModifierRepeat, 40, 2);
  ExpandClones(scene());
  // Without the limit copy 40 would need 2 + 40 * 2 = 82 entries.
  EXPECT_EQ(Stack(40).count, 64);
}

TEST_F(CloneExpansion, FlipsMirrorTheNormalMode) {
  const uint8_t modes[] = {0, 1, 2, 3, 4, 5};
  // Modes 0 and 2 change places, as do 3 and 4; 1 and 5 stay as they are.
  const uint8_t mirrored[] = {2, 1, 0, 4, 3, 5};
  for (int k = 0; k < 6; ++k) {
    SetUpSource(kCloneFlipY, 2, 0);
    scene().objects[0].normalMode = modes[k];
    ExpandClones(scene());
    EXPECT_EQ(Copy(1).normalMode, mirrored[k]);
    // The second copy has the same mode as the first: both mirror the source, and the flip does
    // not alternate from copy to copy.
    EXPECT_EQ(Copy(2).normalMode, mirrored[k]);
    EXPECT_EQ(Stack(1).entries[2].type, kModGlFlipY);
  }
}

TEST_F(CloneExpansion, RandomLayoutsAreStableAndSeeded) {
  SetUpSource(kCloneRandSphere, 20, 3, 77);
  ExpandClones(scene());
  std::vector<int> first;
  for (int q = 1; q <= 20; ++q) {
    const SceneObject& c = Copy(q);
    // Three values per copy, so the x of copy q is at index 3 * (q - 1).
    first.insert(first.end(), {c.posX, c.posY, c.posZ});
    // A point on the sphere of radius 64 c1 around the source, to within the truncation.
    const double d = std::sqrt(std::pow(c.posX - 100, 2) + std::pow(c.posY - 200, 2) +
                               std::pow(c.posZ - 300, 2));
    // The radius is 64 * 3 = 192. Truncation moves each coordinate by less than 1, so the distance
    // is off by less than the square root of 3, about 1.73.
    EXPECT_NEAR(d, 192, 2) << q;
  }
  scene().objects[3].posX = 0;  // editing a copy has no lasting effect
  ExpandClones(scene());
  for (int q = 1; q <= 20; ++q) EXPECT_EQ(Copy(q).posX, first[size_t(3 * (q - 1))]) << q;
  scene().clones[0].coeff2 = 78;
  ExpandClones(scene());
  int same = 0;
  // A few equal x values may occur by chance, so fewer than 5 of 20 are accepted.
  for (int q = 1; q <= 20; ++q) same += Copy(q).posX == first[size_t(3 * (q - 1))];
  EXPECT_LT(same, 5) << "another seed, another layout";

  SetUpSource(kCloneRandXz, 5, 256, -1);
  ExpandClones(scene());
  for (int q = 1; q <= 5; ++q) {
    EXPECT_EQ(Copy(q).posY, 200);
    // The bound is 64 * 256 = 16384 to either side of the source; y keeps the source's value.
    EXPECT_GE(Copy(q).posX, 100 - 16384);
    EXPECT_LT(Copy(q).posX, 100 + 16384);
  }
}

TEST_F(CloneExpansion, GroupCopiesOnlyTheEntries) {
  SetUpSource(kCloneGroup, 2, 0);
  ExpandClones(scene());
  EXPECT_EQ(Copy(1).posX, 10) << "the slot keeps its own object";
  EXPECT_EQ(Stack(1).count, 2);
  EXPECT_EQ(Stack(2).entries[1].type, kModTwistY);
}

TEST_F(CloneExpansion, CopiesExpandInTurnAndStayInsideTheScene) {
  SetUpSource(kCloneLineX, 1, 64);
  scene().objectCount = 3;
  // Slot 1 is a copy of slot 0 and also the source of slot 2, so slots must be expanded in rising
  // order. Slot 2 then gets x 100 + 64 = 164 and z 300 + 64 = 364.
  scene().clones[1] = CloneSettings{kCloneLineZ, 1, 64, 0};
  ExpandClones(scene());
  EXPECT_EQ(Copy(2).posX, 164) << "slot 1 became a copy, then expanded into slot 2";
  EXPECT_EQ(Copy(2).posZ, 364);

  MakeObjects(250);
  // Of the 20 copies, the first six fill slots 250 to 255; the sixth moves 6 * 1 along x, which is
  // the value checked below.
  scene().clones[249] = CloneSettings{kCloneLineX, 20, 1, 0};
  scene().objects[249].posX = 0;
  ExpandClones(scene());
  EXPECT_EQ(scene().objects[255].posX, 6) << "slot 255 exists and is written; none beyond";
}

}  // namespace
}  // namespace quob::test
