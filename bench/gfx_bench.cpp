// Submitting a frame through the OpenGL device on a headless context: 100 objects of 2,048
// triangles each, as the renderer draws them (one client-side vertex array per object, material
// and texture set per object), lit, textured and fogged. Each frame ends with a one-pixel
// read-back, so the time includes the rasterization, not only the submission.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/fixed_matrices.h"
#include "platform/gfx/headless_context.h"
#include "platform/gfx/opengl_device.h"

namespace {

using namespace quob;
using namespace quob::gfx;

constexpr int kObjects = 100;
constexpr int kGrid = 32;                               // 32 x 32 quads
constexpr int kTrianglesPerObject = kGrid * kGrid * 2;  // 2,048

// A sphere of radius r at (cx, cy, cz), wound clockwise as seen from outside.
std::vector<MeshVertex> Sphere(float cx, float cy, float cz, float r) {
  // Point on ring i (0 at the +z pole, kGrid at the -z pole) and meridian j. The unit vector (x,
  // y, z) is both the offset from the centre, once scaled by r, and the normal. Column j = kGrid
  // repeats the place of j = 0 but with u = 1, so the texture does not run backwards across the
  // seam.
  auto at = [&](int i, int j) {
    const double theta = M_PI * i / kGrid, phi = 2 * M_PI * j / kGrid;
    const float x = float(std::sin(theta) * std::cos(phi)),
                y = float(std::sin(theta) * std::sin(phi));
    const float z = float(std::cos(theta));
    return MeshVertex{cx + r * x, cy + r * y,       cz + r * z,      x, y, z,
                      0xFFFFFFFF, float(j) / kGrid, float(i) / kGrid};
  };
  std::vector<MeshVertex> v;
  v.reserve(size_t(kTrianglesPerObject) * 3);
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      // The quad is split along a-c into two triangles with no shared vertices, 6,144 per sphere.
      // On the first ring a and d are both the pole, so a, c, d has no area; it is kept so that
      // the count stays kTrianglesPerObject.
      const MeshVertex a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      v.insert(v.end(), {a, b, c, a, c, d});
    }
  }
  return v;
}

// Members are destroyed in reverse order, so the device goes while its context still exists; keep
// context declared before device.
struct Scene {
  std::unique_ptr<HeadlessContext> context;
  std::unique_ptr<OpenGlDevice> device;
  std::vector<std::vector<MeshVertex>> objects;
};

// Returns null after marking the run as skipped, so the caller must return without entering its
// timing loop.
std::unique_ptr<Scene> MakeScene(benchmark::State& st, int lights) {
  auto scene = std::make_unique<Scene>();
  std::string error;
  scene->context = HeadlessContext::Create(&error);
  if (scene->context) scene->device = OpenGlDevice::Create({}, &error);
  if (!scene->device) {
    st.SkipWithError(("no OpenGL device: " + error).c_str());
    return nullptr;
  }
  Device& d = *scene->device;
  for (int i = 0; i < kObjects; ++i) {
    // A 10 x 10 layout, one unit apart, whose rows rise as z grows: object 37 sits at (2.5, 1.5,
    // -1.5). The diameter of 0.9 leaves a gap of 0.1 between neighbours in a row.
    scene->objects.push_back(
        Sphere(float(i % 10) - 4.5f, float(i / 10) * 0.5f, float(i / 10) - 4.5f, 0.45f));
  }
  d.SetTransform(TransformType::kView, kViewMatrix);
  d.SetTransform(TransformType::kProjection, kPerspectiveProjection);
  d.SetRenderState(RenderState::kNormalizeNormals, 1);
  d.SetRenderState(RenderState::kSpecularEnable, 1);
  d.SetRenderState(RenderState::kAmbient, 0x00FFFFFF);
  // Diffuse and specular colours come from the material set for each object, not from the white
  // vertex colour.
  d.SetRenderState(RenderState::kDiffuseMaterialSource, kMcsMaterial);
  d.SetRenderState(RenderState::kSpecularMaterialSource, kMcsMaterial);
  d.SetRenderState(RenderState::kFogEnable, 1);
  d.SetRenderState(RenderState::kFogVertexMode, kFogLinear);
  d.SetRenderState(RenderState::kFogStart, StateFromFloat(4));
  d.SetRenderState(RenderState::kFogEnd, StateFromFloat(14));
  d.SetRenderState(RenderState::kFogColor, 0x00404060);
  // Even lights are directional and odd ones are points: one light is directional only, eight are
  // four of each. Light 3 is a point at (-1, 2, 0).
  for (int i = 0; i < lights; ++i) {
    Light l;
    l.type = i % 2 ? LightType::kPoint : LightType::kDirectional;
    l.direction = {0.3f * float(i) - 1, -1, 0.5f};
    l.position = {float(i) - 4, 2, 0};
    l.diffuse = {0.5f, 0.5f, 0.5f};
    l.specular = {0.3f, 0.3f, 0.3f};
    l.attenuation0 = 1, l.attenuation1 = 0.1f, l.range = 20;
    d.SetLight(i, l);
    d.LightEnable(i, true);
  }
  for (int s = 0; s < 3; ++s) {
    d.SetSamplerState(s, SamplerState::kMagFilter, kFilterLinear);
    d.SetSamplerState(s, SamplerState::kMinFilter, kFilterLinear);
  }
  return scene;
}

void BM_Frame100Objects(benchmark::State& st) {
  const int lights = int(st.range(0));
  auto scene = MakeScene(st, lights);
  if (!scene) return;
  Device& d = *scene->device;
  uint8_t pixel[4];
  for (auto _ : st) {
    d.Clear(kClearTarget | kClearZBuffer, 0x787878, 1);
    d.BeginScene();
    for (int i = 0; i < kObjects; ++i) {
      Material m;
      m.diffuse = {0.2f + 0.008f * float(i), 0.6f, 0.9f - 0.008f * float(i), 1};
      m.ambient = {0.1f, 0.1f, 0.1f};
      m.specular = {1, 1, 1};
      m.power = 20;
      d.SetMaterial(m);
      // Every fourth object takes the white slot, the others slots 1 to 3 in turn.
      d.SetTexture(0, i % 4 == 0 ? kWhiteTextureSlot : i % 4);
      // Set again for every object, so its cost is part of the submission. The spheres are
      // clockwise from outside, so this drops their far sides.
      d.SetRenderState(RenderState::kCullMode, kCullCcw);
      d.Draw(PrimitiveType::kTriangleList, kTrianglesPerObject, scene->objects[size_t(i)].data());
    }
    d.EndScene();
    d.Present();
    d.ReadBackBuffer({400, 300, 401, 301}, pixel);  // waits for the frame
    benchmark::DoNotOptimize(pixel[0]);
  }
  // A rate counter is divided by the elapsed time, so this is the total over all iterations:
  // 204,800 triangles a frame, or 10,240,000 a second at 50 frames a second.
  st.counters["triangles/s"] =
      benchmark::Counter(double(kObjects) * kTrianglesPerObject * double(st.iterations()),
                         benchmark::Counter::kIsRate);
  st.counters["frames/s"] =
      benchmark::Counter(double(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame100Objects)
    ->ArgName("lights")
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
