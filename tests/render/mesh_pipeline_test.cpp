/*
 * Draws frames into a recording device and checks the mesh draws found in its log. One test
 * rebuilds the objects of a mixed scene one after another and compares the vertices byte by byte
 * with those the frame drew, so state carried from object to object within a frame would show up.
 * The other counts draws to see when an object out of view is skipped.
 */
#include "render/mesh_pipeline.h"

#include <gtest/gtest.h>

#include <cstring>

#include "scene/camera_transform.h"
#include "render_fixture.h"
#include "scene/mesh_builder.h"
#include "scene/modifier_table.h"

namespace quob {
namespace {

class MeshPipelineTest : public test::RenderTest {
 protected:
  // Appends to the stack of object k of scene 0, so the stack needs a free entry. Parameters 0 to
  // 2 stay 0.
  void AddEntry(int k, uint8_t type, int p3, int p4) {
    ModifierStack& st = scene(0).stacks[size_t(k)];
    Modifier& m = st.entries[st.count++];
    m.type = type;
    m.p = {0, 0, 0, int16_t(p3), int16_t(p4)};
  }
};

// The size test comes first, so memcmp never reads past the shorter side. Bytes are compared, so
// 0.0 and -0.0 count as different.
bool SameBytes(const std::vector<MeshVertex>& a, const MeshVertex* b, int count) {
  return a.size() == size_t(count) && std::memcmp(a.data(), b, a.size() * sizeof(MeshVertex)) == 0;
}

TEST_F(MeshPipelineTest, AFrameDrawsExactlyTheMeshesBuiltOneAfterAnother) {
  static constexpr uint8_t kTypes[] = {kObjSphere, kObjCube, kObjTorus,    kObjTube,
                                       kObjFlat,   kObjDome, kObjTubeLoft, kObjLandscape};
  for (int k = 0; k < 40; ++k) {
    // The unequal periods give each type varying places, grids and modifiers. Object 13 is a dome
    // at (40, 0, -40) with a 10 x 6 grid, a twist and waves, controlled by object 12.
    const int i = Add(0, kTypes[k % 8], (k % 5) * 40 - 80, (k % 3) * 30 - 30, -(k % 4) * 40);
    object(i).gridColumns = uint8_t(4 + k % 7);
    object(i).gridRows = uint8_t(3 + k % 5);
    AddEntry(i, kModTwistY, 100, 10 + k);
    if (k % 3 == 0) AddEntry(i, kModTimeScaler, 128 + k, 0);
    if (k % 4 == 1) AddEntry(i, kModGlWaves, 8, 6);
    if (k % 9 == 4) {
      object(i).ctrlObject = uint8_t(i - 1);
      object(i).ctrlMode = 1;
    }
  }
  state().render.presentationMode = 1;  // no editing aids after the walk
  state().render.animationTime = 3.25;
  Frame();
  // Saved before the rebuild, so the last check can compare it with what the single builds leave
  // behind.
  const int32_t timeScaleOfTheFrame = state().render.timeScale;

  // The same builds, one by one, as the walk meets the objects.
  ComputeCameraRotation(state());
  const auto draws = MeshDraws();
  size_t d = 0;
  for (int k = 0; k < 40; ++k) {
    scene(0).currentObject = uint8_t(k);
    BuildCurrentObject(state());
    // An object without triangles has no draw, so d stays put and can fall behind k.
    if (state().mesh.triangleCount == 0) continue;
    ASSERT_LT(d, draws.size());
    EXPECT_TRUE(
        SameBytes(draws[d]->meshVertices, state().mesh.vertices.data(), state().mesh.vertexCount))
        << "object " << k;
    ++d;
  }
  EXPECT_EQ(d, draws.size());
  EXPECT_EQ(timeScaleOfTheFrame, state().render.timeScale);
}

TEST_F(MeshPipelineTest, AnObjectOutsideTheViewIsNotDrawnUnlessAnEffectPlacesItsVertices) {
  Add(0, kObjSphere, 0, 0, 0);
  const int behind = Add(0, kObjSphere, 0, 0, 900);  // behind the start-up camera
  Frame();
  EXPECT_EQ(MeshDraws().size(), 1u);
  state().effects.slots[0] = EffectSlot{
      device.LoadEffect(
          "@technique t0\n@pass\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n", nullptr),
      true};
  // The stored number is the slot plus one: 1 means slot 0, and the 0 that Add writes means no
  // effect.
  scene(0).effects[size_t(behind)] = 1;
  Frame();
  EXPECT_EQ(MeshDraws().size(), 2u);
}

}  // namespace
}  // namespace quob
