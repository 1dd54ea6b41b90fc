// Building the meshes of a whole scene, as every frame does for every drawn object.

#include <benchmark/benchmark.h>

#include "app/project_state.h"
#include "render/camera_transform.h"
#include "scene/clone_expansion.h"
#include "scene/mesh_builder.h"
#include "scene/modifier_table.h"
#include "scene/scene_access.h"

namespace {

using namespace quob;

Modifier Entry(int type, int p0, int p1, int p2, int p3, int p4) {
  Modifier m;
  m.type = uint8_t(type);
  m.p = {int16_t(p0), int16_t(p1), int16_t(p2), int16_t(p3), int16_t(p4)};
  return m;
}

// The reference scene: 64 objects of 32 x 32 grid cells over eight primitive types, each with
// eight modifiers: two anima entries (which make the following entries move), three form
// entries, two selection entries and one texture entry. The form, selection and texture entries
// vary from object to object over sixteen kinds, trigonometric and plain ones alike.
void MakeReferenceScene(ProjectState& s) {
  static constexpr int kTypes[] = {kObjSphere, kObjTube, kObjTorus, kObjCylinder,
                                   kObjFlat,   kObjDome, kObjTank,  kObjTubeLoft};
  const Modifier kFormA[] = {
      Entry(kModBreath, 0, 30, 0, 90, 20), Entry(kModTwistY, 0, 0, 0, 128, 40),
      Entry(kModGlTrapezeY, 0, 0, 0, 5, 10), Entry(kModLimiter, 0, 0, 0, 50, 0)};
  const Modifier kSelect[] = {
      Entry(kModSelectionPlus, 20, 20, 0, 70, 0), Entry(kModNewSelection, 0, 30, 0, 80, 0),
      Entry(kModInverseSelection, 0, 0, 0, 0, 0), Entry(kModNoiseSelection, 0, 0, 0, 0, 0)};
  const Modifier kFormB[] = {Entry(kModGlRotateY, 0, 0, 0, 0, 16),
                             Entry(kModBendX, 0, 0, 0, 100, 10), Entry(kModGlSkewX, 0, 0, 0, 0, 20),
                             Entry(kModErchInBottle2, 0, 64, 0, 0, 8)};
  const Modifier kFormC[] = {Entry(kModGlZoomXyz, 0, 0, 0, 0, 80), Entry(kModMove, 0, 10, 0, 0, 0),
                             Entry(kModExtract, 0, 0, 0, 100, 200),
                             Entry(kModSinBendZ, 0, 0, 0, 100, 12)};
  const Modifier kTexture[] = {
      Entry(kModTWaves, 0, 0, 0, 24, 6), Entry(kModTMoveUv, 0, 0, 0, 16, 8),
      Entry(kModTxRotate, 0, 0, 0, 0, 32), Entry(kModFrontMappingXy, 0, 0, 0, 64, 64)};
  Scene& scene = CurrentScene(s);
  scene.objectCount = 64;
  scene.currentObject = 0;
  for (int k = 0; k < 64; ++k) {
    SceneObject& o = scene.objects[size_t(k)];
    o = SceneObject{};
    o.type = uint8_t(kTypes[k % 8]);
    o.posX = int16_t((k % 8) * 160 - 560);
    o.posZ = int16_t((k / 8) * 160 - 560);
    o.sizeX = o.sizeY = o.sizeZ = 64;
    o.gridColumns = o.gridRows = 32;
    o.repeatU = o.repeatV = 1;
    ModifierStack& st = scene.stacks[size_t(k)];
    st.count = 8;
    const int v = k % 4, w = (k / 4) % 4;
    st.entries[0] = Entry(kModAnimaSpeed, 0, 0, 0, 30, 50);
    st.entries[1] = Entry(kModAnimaSin, 0, 0, 0, 20, 12);
    st.entries[2] = kFormA[v];
    st.entries[3] = kSelect[w];
    st.entries[4] = kFormB[(v + w) % 4];
    st.entries[5] = Entry(kModSelectAll, 0, 0, 0, 0, 0);
    st.entries[6] = kFormC[w];
    st.entries[7] = kTexture[(v + 2 * w) % 4];
  }
  s.render.animationTime = 12.5;
  s.cameras.current.dirZ = 900;
  ComputeCameraRotation(s);
}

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
