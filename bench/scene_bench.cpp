// Building the meshes of a whole scene, as every frame does for every drawn object.

#include <benchmark/benchmark.h>

#include "app/project_state.h"
#include "reference_scene.h"
#include "scene/camera_transform.h"
#include "scene/clone_expansion.h"
#include "scene/mesh_builder.h"
#include "scene/modifier_table.h"
#include "scene/scene_access.h"

namespace {

using namespace quob;
using quob::bench::Entry;
using quob::bench::MakeReferenceScene;

// A sphere expanded into a ring of 255 objects.
void MakeCloneRing(ProjectState& s) {
  Scene& scene = CurrentScene(s);
  scene.objectCount = 255;
  scene.currentObject = 0;
  SceneObject& o = scene.objects[0];
  o.gridColumns = o.gridRows = 32;
  ModifierStack& st = scene.stacks[0];
  st.count = 3;
  st.entries[0] = Entry(kModTwistY, 0, 0, 0, 100, 30);
  st.entries[1] = Entry(kModGlZoomY, 0, 0, 0, 0, 96);
  st.entries[2] = Entry(kModTWaves, 0, 0, 0, 24, 6);
  scene.clones[0] = CloneSettings{kCloneRotateXz, 254, 2000, 0};
  s.cameras.current.dirZ = 4000;
  ComputeCameraRotation(s);
}

// What the renderer does for one scene: expand the clones, then build every object in turn.
int64_t BuildWholeScene(ProjectState& s) {
  Scene& scene = CurrentScene(s);
  ExpandClones(scene);
  int64_t triangles = 0;
  const uint8_t selected = scene.currentObject;
  for (int k = 0; k < scene.objectCount; ++k) {
    scene.currentObject = uint8_t(k);
    BuildCurrentObject(s);
    triangles += s.mesh.triangleCount;
  }
  scene.currentObject = selected;
  return triangles;
}

int64_t GridPoints(const Scene& scene) {
  int64_t n = 0;
  for (int k = 0; k < scene.objectCount; ++k) {
    const SceneObject& o = scene.objects[size_t(k)];
    n += int64_t(o.gridRows + 1) * (o.gridColumns + 1);
  }
  return n;
}

void RunSceneBuild(benchmark::State& st, void (*make)(ProjectState&)) {
  auto s = CreateProjectState();
  make(*s);
  BuildWholeScene(*s);
  const int64_t points = GridPoints(CurrentScene(*s));
  for (auto _ : st) benchmark::DoNotOptimize(BuildWholeScene(*s));
  st.counters["grid points/s"] =
      benchmark::Counter(double(points) * double(st.iterations()), benchmark::Counter::kIsRate);
  st.counters["points/scene"] = double(points);
}

void BM_ReferenceSceneBuild(benchmark::State& st) {
  RunSceneBuild(st, MakeReferenceScene);
}
BENCHMARK(BM_ReferenceSceneBuild)->Unit(benchmark::kMillisecond);

void BM_CloneRingBuild(benchmark::State& st) {
  RunSceneBuild(st, MakeCloneRing);
}
BENCHMARK(BM_CloneRingBuild)->Unit(benchmark::kMillisecond);

// The reference scene without its modifiers: what the point functions, the camera, the normals
// and the triangle list cost by themselves.
void MakeBareScene(ProjectState& s) {
  MakeReferenceScene(s);
  for (ModifierStack& st : CurrentScene(s).stacks) st.count = 0;
}

void BM_BareSceneBuild(benchmark::State& st) {
  RunSceneBuild(st, MakeBareScene);
}
BENCHMARK(BM_BareSceneBuild)->Unit(benchmark::kMillisecond);

// The cost of one modifier type: 64 spheres of 32 x 32 cells whose stacks hold eight entries of
// that type (rad 2, force 0.25); compare with the bare scene.
void BM_ModifierTypeCost(benchmark::State& st) {
  const int type = int(st.range(0));
  auto s = CreateProjectState();
  MakeReferenceScene(*s);
  for (SceneObject& o : CurrentScene(*s).objects) o.type = kObjSphere;
  for (ModifierStack& stack : CurrentScene(*s).stacks) {
    stack.count = 8;
    for (Modifier& e : stack.entries) e = Entry(type, 0, 0, 0, 128, 16);
  }
  BuildWholeScene(*s);
  for (auto _ : st) benchmark::DoNotOptimize(BuildWholeScene(*s));
  st.SetLabel(kModifierTypes[size_t(type)].name);
}
BENCHMARK(BM_ModifierTypeCost)->DenseRange(0, kModEmpty - 1, 1)->Unit(benchmark::kMillisecond);

}  // namespace
