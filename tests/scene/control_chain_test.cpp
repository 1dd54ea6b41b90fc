#include "scene/control_chain.h"

#include <gtest/gtest.h>

#include "scene/mesh_builder.h"
#include "scene/modifier_table.h"
#include "scene_fixture.h"

namespace quob::test {
namespace {

class ControlChain : public SceneFixture {
 protected:
  std::vector<std::pair<int, bool>> Chain(int built) {
    ChainLinks links;
    const int n = BuildControlChain(scene(), built, links);
    std::vector<std::pair<int, bool>> out;
    for (int k = 0; k < n; ++k) out.push_back({links[size_t(k)].owner, links[size_t(k)].world});
    return out;
  }
  using Links = std::vector<std::pair<int, bool>>;
};

TEST_F(ControlChain, FollowsLinksAndSwitchesToWorldSpaceAtGlCs) {
  MakeObjects(6);
  Attach(0, 1, 1);
  Attach(1, 2, 2);
  Attach(2, 3, 1);
  Attach(3, 4, 7);  // not a mode: the chain ends here
  EXPECT_EQ(Chain(0), (Links{{0, false}, {1, false}, {2, true}, {3, true}}));
  EXPECT_EQ(Chain(5), (Links{{5, false}}));
}

TEST_F(ControlChain, CyclesEnd) {
  MakeObjects(4);
  Attach(0, 1, 1);
  Attach(1, 0, 1);
  EXPECT_EQ(Chain(0), (Links{{0, false}, {1, false}})) << "two objects that control each other";
  EXPECT_EQ(Chain(1), (Links{{1, false}, {0, false}}));
  Attach(2, 2, 1);
  EXPECT_EQ(Chain(2), (Links{{2, false}}));
  Attach(0, 1, 1);
  Attach(1, 3, 1);
  Attach(3, 1, 2);
  EXPECT_EQ(Chain(0), (Links{{0, false}, {1, false}, {3, false}}))
      << "a link back to an object already visited ends the chain";
}

// Object 1 (a flat at x = 10 units) follows object 0, whose stack lifts every point by 1 and
// which sits at (64, 0, 0).
class ControlledBuild : public ControlChain {
 protected:
  void SetUp() override {
    ControlChain::SetUp();
    MakeObjects(2);
    SceneObject& controller = scene().objects[0];
    controller.posX = 64;
    scene().stacks[0].count = 1;
    scene().stacks[0].entries[0] = Entry(kModMove, 0, 64, 0);
    SceneObject& o = scene().objects[1];
    o.type = kObjFlat;
    o.gridRows = o.gridColumns = 2;
    o.posX = 10;
    scene().stacks[1].count = 0;
  }
  Point3 Centre() {
    scene().currentObject = 1;
    BuildCurrentObject(state());
    const MeshVertex& v = state().mesh.vertices[4];  // D of cell (0, 0): grid point (1, 1)
    return {v.x, v.z, v.y};
  }
};

TEST_F(ControlledBuild, LocalAndGlobalControlSpaces) {
  EXPECT_NEAR(Centre().y, 0, 1e-12);
  Attach(1, 0, 1);
  // locCS: the controller's deformation in the object's own coordinates.
  EXPECT_NEAR(Centre().x, 10 / 64.0, 1e-12);
  EXPECT_NEAR(Centre().y, 1, 1e-12);
  // glCS: the controller's stack sees the point moved by the object's position, and the
  // controller's own position is added: the object moves with it.
  Attach(1, 0, 2);
  EXPECT_NEAR(Centre().x, (64 + 10) / 64.0, 1e-12);
  EXPECT_NEAR(Centre().y, 1, 1e-12);
  scene().objects[0].posX = 128;
  EXPECT_NEAR(Centre().x, (128 + 10) / 64.0, 1e-12);
  Attach(1, 0, 1);
  EXPECT_NEAR(Centre().x, 10 / 64.0, 1e-12) << "locCS does not follow the controller's position";
}

}  // namespace
}  // namespace quob::test
