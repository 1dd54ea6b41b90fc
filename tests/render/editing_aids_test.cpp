#include "render/editing_aids.h"

#include <gtest/gtest.h>

#include "render_fixture.h"
#include "scene/modifier_table.h"

namespace quob {
namespace {

class EditingAidsTest : public test::RenderTest {
 protected:
  // The draws of position-only vertices, in order.
  std::vector<const gfx::RecordingDevice::DrawRecord*> LineDraws() const {
    std::vector<const gfx::RecordingDevice::DrawRecord*> found;
    for (const auto& d : device.draws()) {
      if (!d.positions.empty()) found.push_back(&d);
    }
    return found;
  }
};

TEST_F(EditingAidsTest, TheAxisCrossIsDrawnFiveTimesInGreysOverEverything) {
  Frame();
  const auto lines = LineDraws();
  ASSERT_EQ(lines.size(), 5u);  // no grid, no links, no marker: only the cross
  for (size_t k = 0; k < 5; ++k) {
    const gfx::RecordingDevice::DrawRecord& d = *lines[k];
    EXPECT_EQ(d.type, gfx::PrimitiveType::kLineList);
    EXPECT_EQ(d.primitiveCount, 17);
    EXPECT_EQ(d.state.material.ambient.r, float(0.2 * double(k)));
    EXPECT_EQ(d.state.material.diffuse, gfx::ColorValue{});
    EXPECT_EQ(d.state.zEnable, 0u);
    EXPECT_EQ(d.state.stages[0].texture, gfx::kWhiteTextureSlot);
    // The x axis runs from the view centre (shifted by k / 256) to 100 raw units along world x,
    // which the start-up camera shows to the left.
    EXPECT_NEAR(d.positions[0].x, k / 256.0, 1e-6);
    EXPECT_NEAR(d.positions[1].x, -100 / 64.0 + k / 256.0, 1e-6);
  }
  EXPECT_EQ(device.state().zEnable, 1u);
  EXPECT_EQ(device.state().zWriteEnable, 1u);
}

TEST_F(EditingAidsTest, TheGridLiesInTheChosenPlaneThroughTheOrigin) {
  state().cameras.current.centerY = 64;  // the plane y = 0 one unit above the view centre
  state().cameras.current.dirY = 64;
  struct Case {
    int32_t plane;
    float gfx::Vector3::*flat;  // the device coordinate that stays fixed
    float value;
  };
  // With the start-up camera the device vector of world (x, y, z) is (-x, -z, y - centre y).
  const Case cases[] = {{1, &gfx::Vector3::z, -1}, {2, &gfx::Vector3::y, 0}};
  for (const Case& c : cases) {
    state().render.gridPlane = c.plane;
    Frame();
    const auto lines = LineDraws();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]->primitiveCount, 60);
    for (const gfx::Vector3& p : lines[0]->positions) EXPECT_NEAR(p.*c.flat, c.value, 1e-6);
  }
}

TEST_F(EditingAidsTest, ControlLinksJoinEveryControlledObjectToItsControlObject) {
  Add(0, kObjSphere, 0, 0, 0);
  const int follower = Add(0, kObjSphere, 128, 0, 0);
  object(follower).ctrlObject = 0;
  object(follower).ctrlMode = 2;
  state().cameras.current.zoom = 2;
  Frame();
  const auto lines = LineDraws();
  ASSERT_EQ(lines.size(), 7u);  // the current object's box, the link, the axis cross
  EXPECT_EQ(lines[1]->primitiveCount, 1);
  EXPECT_NEAR(lines[1]->positions[0].x, -2 * 2, 1e-6);  // zoomed, as the objects are
  EXPECT_NEAR(lines[1]->positions[1].x, 0, 1e-6);
  EXPECT_EQ(lines[1]->state.material.ambient.r, 1.0f);
}

TEST_F(EditingAidsTest, TheCurrentObjectIsShownByABoxAroundItsMesh) {
  Add(0, kObjSphere, 0, 0, 0);
  const int picked = Add(0, kObjCube, 256, 0, 0);
  Add(0, kObjFog);
  scene(0).currentObject = uint8_t(picked);
  Frame();
  const auto meshes = MeshDraws();
  ASSERT_EQ(meshes.size(), 2u);
  float lo = 1e9f, hi = -1e9f;
  for (const MeshVertex& v : meshes[1]->meshVertices)
    lo = std::min(lo, v.x), hi = std::max(hi, v.x);
  const auto lines = LineDraws();
  ASSERT_EQ(lines.size(), 6u);
  const gfx::RecordingDevice::DrawRecord& box = *lines[0];
  EXPECT_EQ(box.type, gfx::PrimitiveType::kLineList);
  EXPECT_EQ(box.primitiveCount, 12);
  EXPECT_EQ(box.state.zEnable, 0u);
  EXPECT_EQ(box.state.material.ambient, (gfx::ColorValue{1, 1, 0, 0}));
  float boxLo = 1e9f, boxHi = -1e9f;
  for (const gfx::Vector3& p : box.positions)
    boxLo = std::min(boxLo, p.x), boxHi = std::max(boxHi, p.x);
  EXPECT_EQ(boxLo, lo);  // the cube's own extent, not the sphere's
  EXPECT_EQ(boxHi, hi);
  EXPECT_EQ(scene(0).currentObject, picked);

  // An object without triangles has no box; presentation mode draws no aids at all.
  scene(0).currentObject = 2;
  Frame();
  EXPECT_EQ(LineDraws().size(), 5u);
  scene(0).currentObject = uint8_t(picked);
  state().render.presentationMode = 1;
  Frame();
  EXPECT_TRUE(LineDraws().empty());
}

TEST_F(EditingAidsTest, TheModifierMarkerIsAWireSphereAtTheModifiersCentre) {
  const int k = Add(0, kObjSphere, 64, 0, 0);
  ModifierStack& stack = scene(0).stacks[size_t(k)];
  stack.count = 2;
  stack.entries[1].type = kModBreath;
  stack.entries[1].p = {64, 0, 0, -128, 0};
  state().scenes.currentModifier = 1;
  scene(0).objects[255].posX = 77;  // the slot the marker is built in keeps its records
  Frame();
  const auto meshes = MeshDraws();
  ASSERT_EQ(meshes.size(), 2u);
  const gfx::RecordingDevice::DrawRecord& marker = *meshes[1];
  EXPECT_EQ(marker.primitiveCount, 16 * 16 * 2);
  EXPECT_EQ(marker.state.fillMode, uint32_t(gfx::kFillWireframe));
  EXPECT_EQ(marker.state.cullMode, uint32_t(gfx::kCullNone));
  EXPECT_EQ(marker.state.material, gfx::Material{});
  float minX = 1e9f, maxX = -1e9f;
  for (const MeshVertex& v : marker.meshVertices)
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
  // Centred at x = 2 world units (drawn at -2), radius |-128| raw = 2 units.
  EXPECT_NEAR((minX + maxX) / 2, -2, 1e-3);
  EXPECT_NEAR(maxX - minX, 2 * 2, 1e-2);
  EXPECT_EQ(device.state().fillMode, uint32_t(gfx::kFillSolid));
  EXPECT_EQ(scene(0).objects[255].posX, 77);
  EXPECT_EQ(scene(0).currentObject, k);
  // Without a current entry there is no marker.
  state().scenes.currentModifier = -1;
  Frame();
  EXPECT_EQ(MeshDraws().size(), 1u);
}

TEST_F(EditingAidsTest, SplineCurvesSampleEachSegmentInTenthsAndTheLastOneToItsEnd) {
  const SplinePoint points[] = {{0, 0, 0}, {64, 0, 0}, {128, 64, 0}, {192, 64, 64}, {256, 0, 0}};
  SplinePoint out[64];
  EXPECT_EQ(SampleSplineCurve(points, 3, out, 64), 0);
  EXPECT_EQ(SampleSplineCurve(points, 4, out, 64), 12);  // t = 0 ... 1.0999...
  const int n = SampleSplineCurve(points, 5, out, 64);
  ASSERT_EQ(n, 11 + 12);
  EXPECT_EQ(out[0].x, 64);            // a segment runs from its second point ...
  EXPECT_NEAR(out[10].x, 128, 1e-9);  // ... to its third
  EXPECT_EQ(out[11].x, 128);

  const int spline = Add(0, kObjSpline);
  ModifierStack& stack = scene(0).stacks[size_t(spline)];
  stack.count = 4;
  for (int k = 0; k < 4; ++k) stack.entries[size_t(k)].p = {int16_t(64 * k), 0, 0, 0, 0};
  const int after = Add(0, kObjSphere);
  Frame();
  const auto lines = LineDraws();
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0]->type, gfx::PrimitiveType::kLineStrip);
  EXPECT_EQ(lines[0]->primitiveCount, 11);
  EXPECT_EQ(lines[0]->state.zEnable, 0u);
  // The objects after the curve keep their depth test.
  EXPECT_EQ(MeshDraws()[0]->state.zEnable, 1u);
  EXPECT_EQ(MeshDraws()[0]->state.zWriteEnable, 1u);
  (void)after;
}

}  // namespace
}  // namespace quob
