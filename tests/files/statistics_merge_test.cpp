/*
 * Checks the text that lists unused commands, objects and modifiers, and the merge of two
 * projects. A merge has two halves: CaptureMergeSource keeps a project, then MergeInto appends it
 * to whatever the state holds by that time. The tests therefore use one state for both projects,
 * capturing A before editing the state into B. Numbers inside A are raised by what B already uses,
 * as reported by FindUsedRanges.
 */
#include <gtest/gtest.h>

#include "files_support.h"
#include "pack/merge.h"
#include "pack/pack_writer.h"
#include "pack/statistics.h"
#include "pack/used_ranges.h"
#include "platform/c_text.h"

namespace quob::test {
namespace {

TEST(Statistics, ListsWhatIsNeverUsed) {
  StateFixture f;
  ProjectState& s = f.state();
  Scene& scene = s.scenes.scenes[0];
  scene.objectCount = 22;
  // Types 0 to 21 each occur once, so the list after "unused objects:" is expected to be empty.
  for (int k = 0; k < 22; ++k) scene.objects[k].type = static_cast<uint8_t>(k);
  scene.stacks[0].count = 2;
  scene.stacks[0].entries[0].type = 5;
  // Type 62 lies outside the listed modifiers 0 to 61, so it must neither appear nor disturb the
  // list.
  scene.stacks[0].entries[1].type = 62;
  scene.stacks[1].entries[0].type = 7;  // beyond the count
  TextureSlot& t = s.textures.slots[3];
  t.program[1].command = kRowCells;
  t.program[2].command = kRowEmpty;
  t.stageCount = 3;
  const std::string text = StatisticsText(s);
  std::string commands;
  for (int row = 2; row < 61; ++row) {
    if (row != kRowEmpty) commands += std::to_string(row) + ",";
  }
  std::string modifiers;
  for (int m = 0; m < 62; ++m) {
    if (m != 5) modifiers += std::to_string(m) + ",";
  }
  // The whole text is compared, so headings, their spelling, trailing commas and the lack of line
  // breaks are all fixed here.
  EXPECT_EQ(text,
            "unused texture commands:" + commands + "unused objects:unused modifers:" + modifiers);
}

TEST(Merge, PlacesTheCurrentProjectAfterThePackAndRenumbers) {
  StateFixture f;
  ProjectState& s = f.state();
  // A: one scene whose object uses material 0 and texture 0, a render scene object showing
  // scene 2, a RenderScene texture command and a named material 0.
  Scene& a0 = s.scenes.scenes[0];
  a0.objectCount = 2;
  a0.objects[0].material = 0;
  a0.objects[0].texture = 0;
  a0.objects[1].type = kObjRenderScene;
  // For a render scene object posX holds a scene number, so the merge has to raise it like the
  // parameter of the RenderScene command below.
  a0.objects[1].posX = 2;
  s.textures.slots[0].program[1].command = kRowRenderScene;
  s.textures.slots[0].program[1].params[0] = 2;
  s.textures.slots[0].stageCount = 2;
  s.textures.currentStage = 2;
  CopyToField("a texture", s.textures.slots[0].name.data(), 100);
  CopyToField("a material", s.materials.records[0].name.data(), 100);
  s.materials.records[0].stage1Texture = 3;
  s.materials.records[0].map = 1;
  CopyToField("last of A", s.textures.slots[250].name.data(), 100);
  // Must come before the edits for B, which overwrite the same state; the captured project keeps
  // its own values, such as map 1.
  auto a = CaptureMergeSource(s);

  // B: three scenes, materials up to 4, textures up to 9 through material 4's stage texture.
  s.scenes.sceneCount = 3;
  for (int k = 0; k < 3; ++k) s.scenes.scenes[k].objectCount = 1;
  s.scenes.scenes[2].objects[0].material = 4;
  s.scenes.scenes[1].objects[0].texture = 3;
  for (Material& m : s.materials.records) m.map = 0;
  // The highest texture is reached only through a material, since the objects themselves go no
  // further than 3.
  s.materials.records[4].stage2Texture = 9;
  s.materials.records[0].stage1Texture = 0;
  const UsedRanges b = FindUsedRanges(s);
  EXPECT_EQ(b.maxMaterial, 4);
  EXPECT_EQ(b.maxTexture, 9);

  // B uses materials to 4, textures to 9 and 3 scenes, so A's numbers rise by 5, 10 and 3: stage
  // texture 3 becomes 13, map 1 becomes 11 and scene 2 becomes 5.
  MergeInto(s, *a);
  EXPECT_EQ(s.scenes.sceneCount, 4);
  const Scene& moved = s.scenes.scenes[3];
  EXPECT_EQ(moved.objectCount, 2);
  EXPECT_EQ(moved.objects[0].material, 5);
  EXPECT_EQ(moved.objects[0].texture, 10);
  EXPECT_EQ(moved.objects[1].posX, 2 + 3);
  EXPECT_STREQ(s.materials.records[5].name.data(), "a material");
  EXPECT_EQ(s.materials.records[5].stage1Texture, 13);
  EXPECT_EQ(s.materials.records[5].map, 11);
  EXPECT_STREQ(s.textures.slots[10].name.data(), "a texture");
  EXPECT_EQ(s.textures.slots[10].program[1].params[0], 5);
  // Slot 254 takes A's unnamed slot 244, while slot 250 would need slot 260 and is left out.
  EXPECT_STREQ(s.textures.slots[254].name.data(), "");  // A's slot 244 lands there
  for (const TextureSlot& t : s.textures.slots)
    EXPECT_STRNE(t.name.data(), "last of A");            // dropped
  EXPECT_EQ(s.scenes.scenes[0].objects[0].material, 0);  // B's own scenes stay
}

TEST(Merge, SceneCountStopsAtTheStore) {
  StateFixture f;
  ProjectState& s = f.state();
  // The project is merged with itself: 40 + 40 would be 80, and the count stops at 64.
  s.scenes.sceneCount = 40;
  auto a = CaptureMergeSource(s);
  MergeInto(s, *a);
  EXPECT_EQ(s.scenes.sceneCount, 64);
}

}  // namespace
}  // namespace quob::test
