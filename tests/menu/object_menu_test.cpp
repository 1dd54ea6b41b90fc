#include "menu/object_menu.h"

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "support/test_support.h"

namespace quob {
namespace {

class ObjectCommands : public ::testing::Test {
 protected:
  ObjectCommands() { fx.state().undo.folder = undo.path(); }
  Scene& scene() { return fx.state().scenes.scenes[0]; }
  test::TempFolder undo;
  test::StateFixture fx;
};

TEST_F(ObjectCommands, CreateEntriesMakeTheirTypeAfterTheCurrentObjectWithASnapshot) {
  struct Case {
    int command;
    int type;
  };
  // Main-menu entries create every type of the popup, the renderer instructions included.
  const Case cases[] = {{kCmdCreateTorus, kObjTorus},
                        {kCmdCreateLandscapeOnTubeMinus, kObjLandscapeOnCubeMinus},
                        {kCmdCreateMarker, kObjMarker},
                        {kCmdCreateRenderScene, kObjRenderScene}};
  int count = 1;
  for (const Case& c : cases) {
    ASSERT_TRUE(CreateObjectCommand(fx.state(), c.command)) << c.command;
    ++count;
    EXPECT_EQ(scene().objectCount, count);
    EXPECT_EQ(scene().objects[scene().currentObject].type, c.type);
  }
  EXPECT_EQ(fx.state().undo.counter, 4);
  EXPECT_FALSE(CreateObjectCommand(fx.state(), kCmdSavePack));
  EXPECT_EQ(scene().objectCount, count);
}

TEST_F(ObjectCommands, CopyAndDeleteTakeSnapshotsAndKeepOneObject) {
  CopyObjectCommand(fx.state());
  EXPECT_EQ(scene().objectCount, 2);
  DeleteObjectCommand(fx.state());
  DeleteObjectCommand(fx.state());  // the only object stays
  EXPECT_EQ(scene().objectCount, 1);
  // The refused delete changed nothing: its snapshot would be no step of its own.
  EXPECT_EQ(fx.state().undo.counter, 2);
}

}  // namespace
}  // namespace quob
