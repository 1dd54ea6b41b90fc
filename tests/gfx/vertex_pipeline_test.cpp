// Lighting, shading, fog and texture coordinate generation against the values Direct3D's
// fixed-function pipeline gives for the same states.

#include <cmath>

#include "gl_fixture.h"

namespace quob::gfx::test {
namespace {

// A quad facing the camera (normal towards -z) around the view axis at depth 0.5.
std::vector<MeshVertex> FacingQuad(float half, float nx = 0, float ny = 0, float nz = -1) {
  std::vector<MeshVertex> q = Quad(-half, -half, half, half, 0.5f);
  for (MeshVertex& v : q) v.nx = nx, v.ny = ny, v.nz = nz;
  return q;
}

class LightingTest : public GlDeviceTest {
 protected:
  void SetUp() override {
    GlDeviceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    device().SetRenderState(RenderState::kCullMode, kCullNone);
    device().SetRenderState(RenderState::kDiffuseMaterialSource, kMcsMaterial);
    device().SetRenderState(RenderState::kSpecularMaterialSource, kMcsMaterial);
    device().SetTexture(0, kWhiteTextureSlot);
    device().Clear(kClearTarget | kClearZBuffer, 0, 1);
  }
};

struct DirectionalCase {
  const char* name;
  Vector3 direction;
  ColorValue lightDiffuse, lightAmbient;
  Material material;
  uint32_t globalAmbient;
  bool enabled;
  double r, g, b;
};

TEST_F(LightingTest, DirectionalLightGivesTheFixedFunctionColour) {
  const float s60 = std::sqrt(3.0f) / 2;
  const DirectionalCase cases[] = {
      {"head-on",
       {0, 0, 1},
       {1, 0.5f, 0.25f},
       {},
       MaterialOf({0.8f, 0.8f, 0.8f}),
       0,
       true,
       204,
       102,
       51},
      {"at 60 degrees",
       {s60, 0, 0.5f},
       {1, 0.5f, 0.25f},
       {},
       MaterialOf({0.8f, 0.8f, 0.8f}),
       0,
       true,
       102,
       51,
       25.5},
      {"from behind: ambient only",
       {0, 0, -1},
       {1, 1, 1},
       {0.2f, 0.2f, 0.2f},
       MaterialOf({1, 1, 1}, {0.5f, 0.25f, 0}),
       0x00FFFFFF,
       true,
       153,
       76.5,
       0},
      {"light disabled: emissive",
       {0, 0, 1},
       {1, 1, 1},
       {},
       MaterialOf({1, 1, 1}, {}, {}, {0.1f, 0.2f, 0.3f}),
       0,
       false,
       25.5,
       51,
       76.5},
      {"saturates at 1",
       {0, 0, 1},
       {2, 2, 2},
       {},
       MaterialOf({0.8f, 0.8f, 0.8f}),
       0,
       true,
       255,
       255,
       255},
  };
  for (const DirectionalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Light light;
    light.type = LightType::kDirectional;
    light.direction = c.direction;
    light.diffuse = c.lightDiffuse;
    light.ambient = c.lightAmbient;
    ASSERT_TRUE(device().SetLight(0, light));
    ASSERT_TRUE(device().LightEnable(0, c.enabled));
    ASSERT_TRUE(device().SetMaterial(c.material));
    ASSERT_TRUE(device().SetRenderState(RenderState::kAmbient, c.globalAmbient));
    DrawTriangles(FacingQuad(0.5f));
    EXPECT_RGB(ReadPixel(400, 300), c.r, c.g, c.b);
  }
}

TEST_F(LightingTest, NormalizeNormalsScalesTheDiffuseTerm) {
  Light light;
  light.direction = {0, 0, 1};
  device().SetLight(0, light);
  device().LightEnable(0, true);
  device().SetMaterial(MaterialOf({0.4f, 0.4f, 0.4f}));
  const struct {
    uint32_t normalize;
    int expected;
  } cases[] = {{0, 204}, {1, 102}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.normalize);
    device().SetRenderState(RenderState::kNormalizeNormals, c.normalize);
    DrawTriangles(FacingQuad(0.5f, 0, 0, -2));  // a normal of length 2
    EXPECT_CHANNEL(ReadPixel(400, 300).r, c.expected);
  }
}

TEST_F(LightingTest, SpecularFollowsTheHalfVectorAndTheSwitch) {
  // Every corner of the quad sees the camera at the same angle: N.H = 0.88807 at each.
  Light light;
  light.direction = {0, 0, 1};
  light.specular = {1, 1, 1};
  device().SetLight(0, light);
  device().LightEnable(0, true);
  Material m;
  m.specular = {1, 1, 1};
  m.power = 4;
  device().SetMaterial(m);
  const struct {
    uint32_t enable;
    double expected;
  } cases[] = {{1, 158.6}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enable);
    device().SetRenderState(RenderState::kSpecularEnable, c.enable);
    DrawTriangles(FacingQuad(0.5f));
    EXPECT_CHANNEL(ReadPixel(400, 300).g, c.expected);
  }
}

TEST_F(LightingTest, PointLightAttenuationAndRange) {
  // The light sits on the view axis 0.45 in front of a small quad: every corner is at
  // d = 0.471699 with N.L = 0.953998.
  struct Case {
    const char* name;
    float a0, a1, a2, range;
    double expected;
  };
  const Case cases[] = {
      {"constant", 1, 0, 0, 10, 243.3},
      {"linear", 0, 4, 0, 10, 128.9},
      {"quadratic", 0, 0, 8, 10, 136.7},
      {"all three", 1, 1, 1, 10, 143.6},
      {"just within range", 1, 0, 0, 0.48f, 243.3},
      {"just out of range", 1, 0, 0, 0.47f, 0},
  };
  device().SetMaterial(MaterialOf({1, 1, 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Light light;
    light.type = LightType::kPoint;
    light.position = {0, 0, 0.05f};
    light.diffuse = {1, 1, 1};
    light.attenuation0 = c.a0, light.attenuation1 = c.a1, light.attenuation2 = c.a2;
    light.range = c.range;
    ASSERT_TRUE(device().SetLight(3, light));
    device().LightEnable(3, true);
    DrawTriangles(FacingQuad(0.1f));
    EXPECT_CHANNEL(ReadPixel(400, 300).r, c.expected);
  }
}

TEST_F(LightingTest, LightsAreTransformedByTheViewMatrix) {
  // The view turns world +x into camera +z; a light travelling along world +x then meets the
  // camera-facing quad head-on.
  const Matrix view = {{{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}}};
  Light light;
  light.direction = {1, 0, 0};
  device().SetLight(0, light);
  device().LightEnable(0, true);
  device().SetMaterial(MaterialOf({1, 1, 1}));
  device().SetTransform(TransformType::kView, view);
  // Undo the view for the geometry, so the quad stays where it was.
  const Matrix inverse = {{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}};
  device().SetTransform(TransformType::kWorld, inverse);
  DrawTriangles(FacingQuad(0.5f));
  EXPECT_CHANNEL(ReadPixel(400, 300).r, 255);
}

TEST_F(GlDeviceTest, FlatShadingTakesTheFirstVertexColour) {
  device().SetRenderState(RenderState::kLighting, 0);
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  device().SetTexture(0, kWhiteTextureSlot);
  const std::vector<MeshVertex> triangle = {Vertex(-0.6f, 0.6f, 0.5f, 0, 0, 0xFFFF0000),
                                            Vertex(0.6f, 0.6f, 0.5f, 0, 0, 0xFF00FF00),
                                            Vertex(0, -0.6f, 0.5f, 0, 0, 0xFF0000FF)};
  const struct {
    uint32_t mode;
    int r, g, b;
  } cases[] = {{kShadeFlat, 255, 0, 0}, {kShadeGouraud, 85, 85, 85}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    device().SetRenderState(RenderState::kShadeMode, c.mode);
    DrawTriangles(triangle);
    // The centroid: clip (0, 0.2) is pixel (400, 240).
    const Pixel p = ReadPixel(400, 240);
    EXPECT_NEAR(p.r, c.r, 3);
    EXPECT_NEAR(p.g, c.g, 3);
    EXPECT_NEAR(p.b, c.b, 3);
  }
}

TEST_F(GlDeviceTest, LinearFogAtItsStartAndEnd) {
  // Object green, fog red; fog from depth 0.2 to 0.8 in camera space.
  device().SetRenderState(RenderState::kLighting, 0);
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  device().SetTexture(0, kWhiteTextureSlot);
  device().SetRenderState(RenderState::kFogColor, 0x00FF0000);
  device().SetRenderState(RenderState::kFogStart, StateFromFloat(0.2f));
  device().SetRenderState(RenderState::kFogEnd, StateFromFloat(0.8f));
  struct Case {
    const char* name;
    uint32_t enable, mode;
    float z;
    double r, g;
  };
  const Case cases[] = {
      {"before the start", 1, kFogLinear, 0.1f, 0, 255},
      {"at the start", 1, kFogLinear, 0.2f, 0, 255},
      {"half way", 1, kFogLinear, 0.5f, 127.5, 127.5},
      {"at the end", 1, kFogLinear, 0.8f, 255, 0},
      {"beyond the end", 1, kFogLinear, 0.9f, 255, 0},
      {"fog off", 0, kFogLinear, 0.8f, 0, 255},
      {"no vertex fog mode", 1, kFogNone, 0.8f, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device().Clear(kClearTarget | kClearZBuffer, 0, 1);
    device().SetRenderState(RenderState::kFogEnable, c.enable);
    device().SetRenderState(RenderState::kFogVertexMode, c.mode);
    DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, c.z, 0xFF00FF00));
    const Pixel p = ReadPixel(400, 300);
    EXPECT_CHANNEL(p.r, c.r);
    EXPECT_CHANNEL(p.g, c.g);
  }
}

// A unit normal whose reflection of a ray along +z is (rx, ry, ...), for a camera-facing normal.
Vector3 NormalReflecting(float rx, float ry) {
  // R = (-2 nz nx, -2 nz ny, 1 - 2 nz^2) with nz = -c: solve for the larger c.
  const double q = (double(rx) * rx + double(ry) * ry) / 4;
  const double c2 = (1 + std::sqrt(1 - 4 * q)) / 2;
  const double c = std::sqrt(c2);
  return {float(rx / (2 * c)), float(ry / (2 * c)), float(-c)};
}

TEST_F(GlDeviceTest, TextureCoordinatesFromEachSource) {
  constexpr int kBands = 10;
  device().CreateTexture(kBands, TextureType::kNormal, 32);
  FillTexture(kBands, QuarterBands);
  ShowTextureUnlit(kBands);
  // Far away (depth 100, scaled into 0.5 by the projection) so that the eye ray is +z at every
  // vertex, with normals that reflect it to (0.375, 0.625).
  Matrix projection = kIdentity;
  projection.m[2][2] = 0.005f;
  device().SetTransform(TransformType::kProjection, projection);
  const Vector3 n = NormalReflecting(0.375f, 0.625f);
  std::vector<MeshVertex> quad = Quad(-0.25f, -0.25f, 0.25f, 0.25f, 100);
  for (MeshVertex& v : quad) v.nx = n.x, v.ny = n.y, v.nz = n.z;

  struct Case {
    const char* name;
    uint32_t texCoordIndex;
    int x, y;  // pixel
    int r, g;
  };
  const Case cases[] = {
      // Set 0 as given: row 0 of the texture (v = 0) at the top of the quad.
      {"set 0, top left", kTciPassThru, 310, 235, 32, 32},
      {"set 0, bottom right", kTciPassThru, 490, 365, 224, 224},
      // The reflection vector's x and y: u = 0.375, v = 0.625.
      {"camera-space reflection", kTciCameraSpaceReflectionVector, 400, 300, 96, 160},
      // The sphere map of that vector: u = 0.602, v = 0.330.
      {"sphere map", kTciSphereMap, 400, 300, 160, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(device().SetTextureStageState(0, StageState::kTexCoordIndex, c.texCoordIndex));
    ASSERT_TRUE(device().SetTextureStageState(0, StageState::kTextureTransformFlags, kTtffCount2));
    DrawTriangles(quad);
    const Pixel p = ReadPixel(c.x, c.y);
    EXPECT_EQ(p.r, c.r);
    EXPECT_EQ(p.g, c.g);
  }
}

}  // namespace
}  // namespace quob::gfx::test
