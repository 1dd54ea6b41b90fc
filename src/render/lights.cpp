#include "render/lights.h"

#include <cstring>

#include "render/view_space.h"
#include "scene/scene_access.h"
#include "scene/stack_evaluation.h"

namespace quob {

namespace {

gfx::ColorValue LightColor(const ColorValue& c) {
  return {c.r, c.g, c.b, 0};
}

// A light vector in view space: turned by the camera, then scaled by the zoom.
gfx::Vector3 PlaceLightVector(const CameraStore& cameras, const Point3& v) {
  const Point3 t = TurnByCamera(cameras.rotation, v);
  const double zoom = cameras.current.zoom;
  return DeviceVector({t.x * zoom, t.y * zoom, t.z * zoom});
}

gfx::Light LightOf(ProjectState& state, int index) {
  const Scene& scene = CurrentScene(state);
  const SceneObject& o = scene.objects[size_t(index)];
  const Material& m = state.materials.records[o.material];
  gfx::Light light;
  light.diffuse = LightColor(m.diffuse);
  light.specular = LightColor(m.specular);
  light.ambient = LightColor(m.ambient);
  light.attenuation0 = 0;
  light.attenuation1 = float(o.sizeY / 64.0);
  light.attenuation2 = float(o.sizeZ / 64.0);
  light.falloff = 1.0f;
  const Point3 offset = EvaluateStackOffset(state, state.scenes.currentScene, index);
  const CameraStore& cameras = state.cameras;
  if (o.type == kObjSun) {
    light.type = gfx::LightType::kDirectional;
    const Point3 v{offset.x - o.posX / 64.0, offset.y - o.posY / 64.0, offset.z - o.posZ / 64.0};
    light.direction = PlaceLightVector(cameras, v);
  } else {
    light.type = gfx::LightType::kPoint;
    const CameraSlot& c = cameras.current;
    const Point3 v{(o.posX - c.centerX) / 64 + offset.x, (o.posY - c.centerY) / 64 + offset.y,
                   (o.posZ - c.centerZ) / 64 + offset.z};
    light.position = PlaceLightVector(cameras, v);
    light.range = float(o.sizeX * c.zoom * 0.64 / 64);
  }
  return light;
}

}  // namespace

void SetUpLights(ProjectState& state, gfx::Device& device) {
  using RS = gfx::RenderState;
  device.SetRenderState(RS::kLighting, 1);
  device.SetRenderState(RS::kSpecularEnable, 1);
  device.SetRenderState(RS::kAmbient, 0x00FFFFFF);
  device.SetRenderState(RS::kSpecularMaterialSource, gfx::kMcsMaterial);
  device.SetRenderState(RS::kDiffuseMaterialSource, gfx::kMcsMaterial);
  device.SetRenderState(RS::kNormalizeNormals, 1);
  for (int j = 0; j < gfx::kMaxLights; ++j) device.LightEnable(j, false);

  // The whole vertex selection back to 1. The builder keeps track of what it has reset; after a
  // full reset no flag of the grid it last used differs from 1 any more.
  MeshBuffers& mesh = state.mesh;
  std::memset(mesh.selection.data(), 1, kMeshGridCapacity);
  mesh.selectionKnown = true;
  mesh.selectionRows = 0;
  mesh.selectionCols = 0;

  Scene& scene = CurrentScene(state);
  const uint8_t remembered = scene.currentObject;
  int lights = 0;
  for (int i = 0; i < scene.objectCount && lights < gfx::kMaxLights; ++i) {
    const uint8_t type = scene.objects[size_t(i)].type;
    if (type != kObjSun && type != kObjLamp) continue;
    scene.currentObject = uint8_t(i);
    const gfx::Light light = LightOf(state, i);
    device.LightEnable(lights, true);
    // A light the device cannot describe (a sun whose direction is zero, a lamp without any
    // attenuation) is refused; it then gives no light instead of keeping whatever light this
    // index held before.
    if (!device.SetLight(lights, light)) device.LightEnable(lights, false);
    ++lights;
  }
  scene.currentObject = remembered;
}

}  // namespace quob
