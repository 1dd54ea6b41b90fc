// The reference scene of the benchmarks, shared by the scene and frame benchmarks.

#include "reference_scene.h"

#include "scene/camera_transform.h"
#include "scene/modifier_table.h"
#include "scene/scene_access.h"

namespace quob::bench {

Modifier Entry(int type, int p0, int p1, int p2, int p3, int p4) {
  Modifier m;
  m.type = uint8_t(type);
  m.p = {int16_t(p0), int16_t(p1), int16_t(p2), int16_t(p3), int16_t(p4)};
  return m;
}

// 64 objects of 32 x 32 grid cells over eight primitive types, each with eight modifiers: two
// anima entries (which make the following entries move), three form entries, two selection
// entries and one texture entry. The form, selection and texture entries vary from object to
// object over sixteen kinds, trigonometric and plain ones alike.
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

}  // namespace quob::bench
