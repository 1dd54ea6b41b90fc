/*
 * Checks adding, selecting, deleting and clearing scenes, and the question asked before clearing.
 * The scene list keeps a count and a current index in the project state, and scene() follows that
 * index, so it refers to another scene after a command changes the selection. Slots are reused
 * without being wiped, which is why the tests put odd values into them first.
 */
#include "scene/scene_list.h"

#include "scene_fixture.h"
#include "support/test_support.h"

namespace quob::test {
namespace {

class SceneList : public SceneFixture {};

TEST_F(SceneList, AddSceneUpToSixtyFour) {
  // A fresh project has one scene, so AddScene will take slot 1. The reference stays on that slot
  // and shows what the command overwrote.
  SceneObject& stale = state().scenes.scenes[1].objects[0];
  stale.material = 9;
  stale.type = kObjTorus;
  stale.sizeY = 7;
  AddScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 2);
  EXPECT_EQ(state().scenes.currentScene, 1);
  EXPECT_EQ(scene().objectCount, 1);
  EXPECT_EQ(scene().currentObject, 0);
  EXPECT_EQ(stale.type, kObjSphere);
  EXPECT_EQ(stale.sizeY, 64);
  EXPECT_EQ(stale.gridRows, 32);
  EXPECT_EQ(stale.repeatV, 1);
  EXPECT_EQ(stale.material, 9) << "fields the command does not set keep what the slot held";

  while (state().scenes.sceneCount < 64) AddScene(state());
  EXPECT_EQ(state().scenes.currentScene, 63);
  AddScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 64) << "a 65th scene is refused";
  EXPECT_EQ(state().scenes.currentScene, 63);
}

TEST_F(SceneList, DeleteLastSceneKeepsAtLeastOne) {
  AddScene(state());
  AddScene(state());
  // Scene 0 is selected to show that the command removes the last scene, not the current one, and
  // still moves the selection.
  SelectScene(state(), 0);
  DeleteLastScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 2);
  EXPECT_EQ(state().scenes.currentScene, 1) << "the new last scene becomes current";
  DeleteLastScene(state());
  // Only one scene is left by now, so this call must do nothing.
  DeleteLastScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 1);
  EXPECT_EQ(state().scenes.currentScene, 0);
  SelectScene(state(), 1);
  EXPECT_EQ(state().scenes.currentScene, 0) << "only existing scenes can be selected";
}

TEST_F(SceneList, ClearSceneLeavesOnePlainSphere) {
  MakeObjects(4);
  SceneObject& o = scene().objects[0];
  o.type = kObjCube;
  o.material = 3;
  o.texture = 8;
  o.normalMode = 2;
  o.blend = 5;
  o.gridRows = 7;
  o.ctrlMode = 1;
  o.ctrlObject = 3;
  scene().currentObject = 2;
  state().scenes.currentModifier = 5;

  ClearScene(state());
  EXPECT_EQ(scene().objectCount, 1);
  EXPECT_EQ(scene().currentObject, 0);
  // The result is 0 although the stack is empty; creating an object gives -1 in that situation.
  EXPECT_EQ(state().scenes.currentModifier, 0);
  EXPECT_EQ(o.type, kObjSphere);
  EXPECT_EQ(o.sizeX, 32);
  EXPECT_EQ(o.sizeZ, 32);
  EXPECT_EQ(o.posX, 0);
  EXPECT_EQ(o.gridRows, 32);
  EXPECT_EQ(o.material, 0);
  EXPECT_EQ(o.texture, 0);
  EXPECT_EQ(o.normalMode, 0);
  EXPECT_EQ(o.blend, 0);
  EXPECT_EQ(o.ctrlMode, 0) << "no link to an object that is no longer in the scene";
  EXPECT_EQ(scene().stacks[0].count, 0);
}

TEST(ClearSceneQuestion, AsksWithTheCommandsTexts) {
  StateFixture f;
  // One reply is used up per question, in this order, so the first call is confirmed and the
  // second declined.
  f.dialogs().confirmReplies = {true, false};
  EXPECT_TRUE(AskClearScene(f.state()));
  EXPECT_FALSE(AskClearScene(f.state()));
  ASSERT_EQ(f.dialogs().messages.size(), 2u);
  EXPECT_EQ(f.dialogs().messages[0].text, "Do yo want to clear scene?");
  EXPECT_EQ(f.dialogs().messages[0].caption, "Attention!!!");
}

}  // namespace
}  // namespace quob::test
