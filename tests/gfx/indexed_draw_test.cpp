// Indexed triangle lists, and what the device leaves out before rasterizing: draws beyond the
// view volume and the faces the cull mode removes. Either way the pixels are those of drawing
// every triangle.

#include <gtest/gtest.h>

#include <cmath>

#include "gl_fixture.h"
#include "platform/gfx/fixed_matrices.h"
#include "platform/gfx/recording_device.h"

namespace quob::gfx::test {
namespace {

constexpr char kWhiteEffect[] =
    "@technique t0\n@pass\n@vertex\n"
    "void main() { gl_Position = vec4(Position, 1.0) * MatWorldView * MatProj; }\n"
    "@fragment\nvoid main() { FragColor = vec4(1.0); }\n";

// A closed sphere of radius r at (cx, cy, cz) in the frame's device space, wound as the mesh
// builder winds it, with a few long slivers through it.
std::vector<MeshVertex> Sphere(float cx, float cy, float cz, float r, int n) {
  auto at = [&](int i, int j) {
    const double t = M_PI * i / n, p = 2 * M_PI * j / n;
    return MeshVertex{cx + float(r * std::sin(t) * std::cos(p)),
                      cy + float(r * std::cos(t)),
                      cz + float(r * std::sin(t) * std::sin(p)),
                      0,
                      0,
                      -1,
                      0xFFFFFFFF,
                      0,
                      0};
  };
  std::vector<MeshVertex> v;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const MeshVertex a = at(i, j), b = at(i, j + 1), c = at(i + 1, j), d = at(i + 1, j + 1);
      v.insert(v.end(), {a, b, c, b, d, c});
    }
  }
  for (int k = 0; k < 40; ++k) {
    const float s = float(k) / 40;
    v.push_back(at(3 + k % 5, k));
    v.push_back(at(n - 3, k + n / 2));
    MeshVertex near = v.back();
    near.x += 1e-4f * s;
    v.push_back(near);
  }
  return v;
}

class IndexedDrawTest : public GlDeviceTest {
 protected:
  void SetUp() override {
    GlDeviceTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    device().SetTransform(TransformType::kView, kViewMatrix);
    device().SetTransform(TransformType::kProjection, kPerspectiveProjection);
    device().SetRenderState(RenderState::kLighting, 0);
  }
  std::vector<uint8_t> Drawn(const std::vector<MeshVertex>& v, uint32_t cull, bool effect) {
    device().Clear(kClearTarget | kClearZBuffer, 0, 1);
    device().SetRenderState(RenderState::kCullMode, cull);
    device().BeginScene();
    int handle = -1;
    if (effect) {
      std::string error;
      handle = device().LoadEffect(kWhiteEffect, &error);
      EXPECT_GE(handle, 0) << error;
      device().SetEffectMatrix(handle, "MatWorldView", kViewMatrix);
      device().SetEffectMatrix(handle, "MatProj", kPerspectiveProjection);
      EXPECT_EQ(device().BeginEffect(handle), 1);
      device().BeginEffectPass(handle, 0);
    }
    EXPECT_TRUE(device().Draw(PrimitiveType::kTriangleList, int(v.size() / 3), v.data()));
    if (effect) {
      device().EndEffectPass(handle);
      device().EndEffect(handle);
      device().ReleaseEffect(handle);
    }
    device().EndScene();
    return ReadAll();
  }
};

TEST_F(IndexedDrawTest, FacesLeftOutByTheCullModeAreThoseTheRasterizerCulls) {
  // The effect's draw reaches the rasterizer whole; the fixed-function draw without the faces
  // the device removed. The coverage must be the same, pixel for pixel.
  const std::vector<MeshVertex> sphere = Sphere(0.3f, 0.2f, 1.5f, 1.0f, 48);
  for (uint32_t cull : {kCullCcw, kCullCw}) {
    const std::vector<uint8_t> removed = Drawn(sphere, cull, false);
    const std::vector<uint8_t> culled = Drawn(sphere, cull, true);
    size_t lit = 0, differ = 0;
    for (size_t i = 0; i < removed.size(); i += 4) {
      lit += removed[i] != 0;
      differ += (removed[i] != 0) != (culled[i] != 0);
    }
    EXPECT_GT(lit, 10000u) << cull;
    EXPECT_EQ(differ, 0u) << cull;
  }
}

TEST_F(IndexedDrawTest, AnIndexedListDrawsTheListItNames) {
  const std::vector<MeshVertex> sphere = Sphere(0, 0, 0.5f, 1.5f, 16);
  const std::vector<uint8_t> listed = Drawn(sphere, kCullNone, false);
  std::vector<MeshVertex> distinct(sphere.rbegin(), sphere.rend());
  std::vector<uint32_t> indices(sphere.size());
  for (size_t k = 0; k < sphere.size(); ++k) indices[k] = uint32_t(sphere.size() - 1 - k);
  device().Clear(kClearTarget | kClearZBuffer, 0, 1);
  device().BeginScene();
  EXPECT_TRUE(device().DrawIndexed(int(indices.size() / 3), distinct.data(), int(distinct.size()),
                                   indices.data()));
  indices[5] = uint32_t(distinct.size());  // names no vertex
  EXPECT_FALSE(device().DrawIndexed(int(indices.size() / 3), distinct.data(), int(distinct.size()),
                                    indices.data()));
  device().EndScene();
  EXPECT_EQ(ReadAll(), listed);

  RecordingDevice recording;
  recording.BeginScene();
  indices[5] = 0;
  EXPECT_TRUE(recording.DrawIndexed(2, distinct.data(), int(distinct.size()), indices.data()));
  ASSERT_EQ(recording.draws().size(), 1u);
  EXPECT_EQ(recording.draws()[0].meshVertices.size(), 6u);
  EXPECT_EQ(recording.draws()[0].meshVertices[5].x, distinct[0].x);
}

TEST_F(IndexedDrawTest, ADrawBeyondTheViewVolumeIsLeftOutAndOneAcrossItsEdgeIsNot) {
  struct Case {
    float cx, cz;
    bool visible;
  };
  // Device space: x to the right, y the depth - 4, z downwards; at depth 4 x runs -4 .. 4.
  const Case cases[] = {{0, 0, true}, {-4.5f, 0, true}, {-5.5f, 0, false}, {0, -6, false}};
  for (const Case& c : cases) {
    const std::vector<MeshVertex> sphere = Sphere(c.cx, c.cz, 0, 1.0f, 12);
    const std::vector<uint8_t> all = Drawn(sphere, kCullNone, false);
    size_t lit = 0;
    for (size_t i = 0; i < all.size(); i += 4) lit += all[i] != 0;
    EXPECT_EQ(lit > 0, c.visible) << c.cx << ", " << c.cz;
  }
}

}  // namespace
}  // namespace quob::gfx::test
