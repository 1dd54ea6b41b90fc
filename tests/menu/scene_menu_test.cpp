/*
 * Drives the scene commands (add, delete last, select, ungroup, clear) on a project state and
 * checks the resulting scene data. A recording frontend is hooked into the state's services, so
 * the tests can also read the 3D view title and the list of refreshed windows that a command
 * produced. Clearing additionally goes through scripted dialog replies and the undo folder.
 */
#include "menu/scene_menu.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quob {
namespace {

class SceneCommandsTest : public ::testing::Test {
 protected:
  // Both members are already built when the constructor body runs, so the state can hold the
  // frontend's address before a test issues a command.
  SceneCommandsTest() { state().services.frontend = &frontend; }
  ProjectState& state() { return fixture.state(); }
  test::StateFixture fixture;
  test::RecordingFrontend frontend;
};

TEST_F(SceneCommandsTest, AddSetsTheNewScenesFirstObjectAndKeepsTheSlotsOtherFields) {
  // The state starts with one scene, so slot 1 is the one AddScene will take. Filling it first
  // shows which fields are overwritten and which stay.
  Scene& slot = state().scenes.scenes[1];
  slot.objects[0].material = 9;  // left over in the slot
  slot.objects[0].posX = 500;
  slot.objects[0].ctrlMode = 2;  // a link into slots of an earlier, larger scene
  slot.objects[0].ctrlObject = 7;
  slot.stacks[0].count = 3;
  AddScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 2);
  EXPECT_EQ(state().scenes.currentScene, 1);
  EXPECT_EQ(slot.objectCount, 1);
  const SceneObject& o = slot.objects[0];
  EXPECT_EQ(o.posX, 0);
  EXPECT_EQ(o.sizeY, 64);
  EXPECT_EQ(o.gridColumns, 32);
  EXPECT_EQ(o.repeatV, 1);
  EXPECT_EQ(o.material, 9);
  // The link must go: the new scene has one object, so control object 7 would lie outside it.
  EXPECT_EQ(o.ctrlMode, 0);
  EXPECT_EQ(slot.stacks[0].count, 3);
  EXPECT_EQ(frontend.view3dTitle, "3d view : angle xz: 0 scene:1 camera:0");
}

TEST_F(SceneCommandsTest, AddAtSixtyFourScenesOnlyRefreshes) {
  state().scenes.sceneCount = 64;
  state().scenes.currentScene = 5;
  AddScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 64);
  EXPECT_EQ(state().scenes.currentScene, 5);
  EXPECT_EQ(frontend.refreshed,
            (std::vector<Window>{Window::kMain, Window::kObjects, Window::kModifiers}));
  EXPECT_EQ(frontend.view3dTitle, "3d view : angle xz: 0 scene:5 camera:0");
}

TEST_F(SceneCommandsTest, DeleteLastSceneMakesTheNewLastCurrentAndKeepsOneScene) {
  state().scenes.sceneCount = 4;
  state().scenes.currentScene = 1;
  DeleteLastScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 3);
  // Of the three scenes left, index 2 is the last; it becomes current although scene 1 was current
  // before.
  EXPECT_EQ(state().scenes.currentScene, 2);
  // Two of these calls bring the count from 3 to 1, and the third finds a single scene and leaves
  // it.
  DeleteLastScene(state());
  DeleteLastScene(state());
  DeleteLastScene(state());
  EXPECT_EQ(state().scenes.sceneCount, 1);
  EXPECT_EQ(state().scenes.currentScene, 0);
}

TEST_F(SceneCommandsTest, SelectSceneTakesOnlyExistingScenes) {
  state().scenes.sceneCount = 3;
  state().cameras.viewAngle = 90;
  state().cameras.currentSlot = 4;
  SelectScene(state(), 2);
  EXPECT_EQ(state().scenes.currentScene, 2);
  EXPECT_EQ(frontend.view3dTitle, "3d view : angle xz: 90 scene:2 camera:4");
  // With three scenes the highest index is 2, so 3 is the first one refused.
  SelectScene(state(), 3);
  EXPECT_EQ(state().scenes.currentScene, 2);
}

TEST_F(SceneCommandsTest, UngroupDetachesEveryObjectOfTheSameControlObject) {
  Scene& scene = state().scenes.scenes[0];
  scene.objectCount = 5;
  struct Attach {
    uint8_t ctrlObject, ctrlMode;
  };
  // Object 2 is current and hangs on object 0 with mode 2. Object 1 shares that control object, so
  // it is detached too despite its different mode 1. Object 3 names control object 3 and keeps its
  // mode.
  const Attach before[] = {{0, 0}, {0, 1}, {0, 2}, {3, 1}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    scene.objects[i].ctrlObject = before[i].ctrlObject;
    scene.objects[i].ctrlMode = before[i].ctrlMode;
  }
  scene.currentObject = 2;
  Ungroup(state());
  const uint8_t after[] = {0, 0, 0, 1, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.objects[i].ctrlMode, after[i]) << i;

  // An object attached to nothing ungroups nothing.
  scene.objects[1].ctrlMode = 1;
  // Object 0 also has ctrlObject 0, the same number as object 1, but its mode 0 means no
  // attachment, so the number must not count as a match.
  scene.currentObject = 0;
  Ungroup(state());
  EXPECT_EQ(scene.objects[1].ctrlMode, 1);
}

TEST_F(SceneCommandsTest, ClearSceneAsksThenSnapshotsAndLeavesOnePlainObject) {
  test::TempFolder undo;
  state().undo.folder = undo.path();
  Scene& scene = state().scenes.scenes[0];
  scene.objectCount = 3;
  scene.currentObject = 2;
  scene.objects[0].type = kObjTorus;
  scene.objects[0].material = 4;
  scene.objects[0].posY = 99;
  scene.objects[0].ctrlMode = 1;
  scene.objects[0].ctrlObject = 2;
  scene.stacks[0].count = 5;

  // The declined question must come before any change: the objects stay and the undo counter
  // remains 0.
  fixture.dialogs().confirmReplies = {false};
  EXPECT_FALSE(ClearScene(state()));
  EXPECT_EQ(scene.objectCount, 3);
  EXPECT_EQ(state().undo.counter, 0);

  fixture.dialogs().confirmReplies = {true};
  EXPECT_TRUE(ClearScene(state()));
  EXPECT_EQ(state().undo.counter, 1);  // the snapshot of the scene before clearing
  EXPECT_TRUE(std::filesystem::exists(undo / "1"));
  EXPECT_EQ(scene.objectCount, 1);
  EXPECT_EQ(scene.currentObject, 0);
  const SceneObject& o = scene.objects[0];
  EXPECT_EQ(o.type, kObjSphere);
  // Unlike adding a scene, which leaves the slot's material and stack counts, clearing sets both
  // back to 0.
  EXPECT_EQ(o.material, 0);
  EXPECT_EQ(o.posY, 0);
  EXPECT_EQ(o.sizeX, 32);
  EXPECT_EQ(o.gridRows, 32);
  EXPECT_EQ(o.ctrlMode, 0);  // object 2, its control object, is gone
  EXPECT_EQ(scene.stacks[0].count, 0);
  const auto& asked = fixture.dialogs().messages;
  // The declined call asked as well, so there are two messages and index 1 belongs to the
  // confirmed one.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].text, "Do yo want to clear scene?");
  EXPECT_EQ(asked[1].caption, "Attention!!!");
}

}  // namespace
}  // namespace quob
