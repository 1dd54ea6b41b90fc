#include "scene/undo_snapshots.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files_support.h"
#include "platform/desktop/undo_folder.h"
#include "scene/geometry_text.h"

namespace quob::test {
namespace {

class UndoTest : public ::testing::Test {
 protected:
  UndoTest() {
    std::string error;
    state().undo.folder = PrepareUndoFolderIn(cache.path(), &error);
    EXPECT_FALSE(state().undo.folder.empty()) << error;
  }
  ProjectState& state() { return fixture.state(); }
  StateFixture fixture;
  TempFolder cache;
};

TEST_F(UndoTest, TwoEditsAndTwoUndosReturnToTheLoadedState) {
  BuildSampleProject(state());
  RestartUndo(state());
  const std::string loaded = WriteGeometryText(state().scenes);
  EXPECT_FALSE(UndoGeometry(state()));  // counter 1: nothing to undo

  state().scenes.scenes[0].objects[0].posX = 100;
  TakeUndoSnapshot(state());
  state().scenes.scenes[0].objectCount = 1;
  TakeUndoSnapshot(state());
  EXPECT_EQ(state().undo.counter, 3);

  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_EQ(WriteGeometryText(state().scenes), loaded);
  EXPECT_EQ(state().undo.counter, 1);
  EXPECT_FALSE(UndoGeometry(state()));
}

// Edits take snapshots before and after themselves, so many in a row can hold the same
// geometry: none is written twice, and every undo changes what is shown, also back to a
// snapshot taken only before an edit (a size edit).
TEST_F(UndoTest, SnapshotsOfTheShownGeometryAreNotStepsOfTheirOwn) {
  BuildSampleProject(state());
  RestartUndo(state());
  const std::string loaded = WriteGeometryText(state().scenes);
  SceneObject& o = state().scenes.scenes[0].objects[0];
  TakeUndoSnapshot(state());  // before an edit: the same as the loaded state
  EXPECT_EQ(state().undo.counter, 1);
  o.sizeX = 300;  // an edit with no snapshot after it
  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_EQ(WriteGeometryText(state().scenes), loaded);
  EXPECT_FALSE(UndoGeometry(state()));  // nothing older

  // Before, before, before and after one position edit: one step back.
  for (int i = 0; i < 3; ++i) TakeUndoSnapshot(state());
  o.posX = 77;
  TakeUndoSnapshot(state());
  EXPECT_EQ(state().undo.counter, 2);
  o.sizeY = 5;  // another edit without a snapshot after it
  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_EQ(o.posX, 77);
  EXPECT_NE(o.sizeY, 5);
  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_EQ(WriteGeometryText(state().scenes), loaded);
  EXPECT_EQ(state().undo.counter, 1);
}

TEST_F(UndoTest, UndoKeepsTheCurrentSceneAndAValidCurrentObject) {
  BuildSampleProject(state());
  SceneStore& sc = state().scenes;
  sc.scenes[1].objectCount = 2;
  RestartUndo(state());
  sc.scenes[1].objectCount = 4;
  TakeUndoSnapshot(state());
  sc.currentScene = 1;
  sc.scenes[1].currentObject = 3;
  sc.currentModifier = 2;
  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_EQ(sc.currentScene, 1);
  EXPECT_EQ(sc.scenes[1].objectCount, 2);
  EXPECT_EQ(sc.scenes[1].currentObject, 1);
  EXPECT_LT(sc.currentModifier, sc.scenes[1].stacks[1].count);
}

TEST_F(UndoTest, UnreadableSnapshotIsSkipped) {
  BuildSampleProject(state());
  RestartUndo(state());
  const std::string loaded = WriteGeometryText(state().scenes);
  state().scenes.scenes[0].objects[0].posX = 1;
  TakeUndoSnapshot(state());
  state().scenes.scenes[0].objects[0].posX = 2;
  TakeUndoSnapshot(state());
  WriteFileBytes(state().undo.folder / "2", "99,");  // damaged
  EXPECT_TRUE(UndoGeometry(state()));
  EXPECT_EQ(WriteGeometryText(state().scenes), loaded);
}

TEST_F(UndoTest, WithoutAFolderSnapshotsAreSkipped) {
  state().undo.folder.clear();
  TakeUndoSnapshot(state());
  EXPECT_EQ(state().undo.counter, 0);
  EXPECT_FALSE(UndoGeometry(state()));
}

TEST(UndoFolder, IsPrivateAndRefusesALinkOrAFile) {
  TempFolder cache;
  std::string error;
  const auto folder = PrepareUndoFolderIn(cache.path(), &error);
  ASSERT_FALSE(folder.empty()) << error;
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(PrepareUndoFolderIn(cache.path(), &error), folder);
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  TempFolder other;
  TempFolder target;
  std::filesystem::create_directories(other / "quobrastine");
  std::filesystem::create_directory_symlink(target.path(), other / "quobrastine" / "undo");
  EXPECT_TRUE(PrepareUndoFolderIn(other.path(), &error).empty());
  EXPECT_NE(error.find("not a folder"), std::string::npos);
}

// Each editor keeps its snapshots apart: folders of editors that no longer run and the loose
// snapshots of the shared folder of old versions go, those of running editors stay; the
// editor's own folder starts empty and goes when it ends.
TEST(UndoFolder, EachEditorHasItsOwnAndLeftoversGo) {
  TempFolder cache;
  const std::filesystem::path undo = cache / "quobrastine" / "undo";
  std::filesystem::create_directories(undo / "1");  // init: runs, not an editor of ours to clear
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  std::filesystem::create_directories(undo / std::to_string(ended));
  WriteFileBytes(undo / std::to_string(ended) / "3", "snapshot");
  WriteFileBytes(undo / "7", "old shared snapshot");
  WriteFileBytes(undo / "notes.txt", "kept");
  std::string error;
  const auto mine = PrepareUndoFolderIn(cache.path(), &error);
  ASSERT_EQ(mine, undo / std::to_string(getpid())) << error;
  EXPECT_TRUE(std::filesystem::is_empty(mine));
  EXPECT_TRUE(std::filesystem::exists(undo / "1"));
  EXPECT_FALSE(std::filesystem::exists(undo / std::to_string(ended)));
  EXPECT_FALSE(std::filesystem::exists(undo / "7"));
  EXPECT_TRUE(std::filesystem::exists(undo / "notes.txt"));
  WriteFileBytes(mine / "1", "snapshot");
  RemoveUndoFolder(mine);
  EXPECT_FALSE(std::filesystem::exists(mine));
}

}  // namespace
}  // namespace quob::test
