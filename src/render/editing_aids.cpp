/*
 * Draws the helper lines and shapes of a scene view. Most points are taken relative to the camera
 * centre, divided by 64, turned by the stored camera rotation and converted to device vertices, so
 * that rotation must already match the current camera. The marker sphere and the object box use
 * the mesh code instead, the sphere through a borrowed object slot. The routines change depth,
 * cull and fill states and only some put them back, so the order in which they are called affects
 * later draws.
 */
#include "render/editing_aids.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "render/catmull_rom.h"
#include "render/mesh_pipeline.h"
#include "render/object_drawing.h"
#include "render/view_space.h"
#include "scene/camera_transform.h"
#include "scene/mesh_builder.h"
#include "scene/object_tables.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

using gfx::PositionVertex;
using gfx::PrimitiveType;
using gfx::RenderState;

// The object slot past the 255 a scene can use: the marker sphere is built there.
constexpr int kScratchObject = kObjectSlots - 1;
// A segment gives at most 12 samples, so this is room for more segments than the entries can form.
constexpr int kMaxSplineSamples = kModifierCapacity * 12;

void DepthOff(gfx::Device& device) {
  device.SetRenderState(RenderState::kZWriteEnable, 0);
  device.SetRenderState(RenderState::kZEnable, 0);
}

// A point in world units relative to the camera centre: zoomed or not, turned, and turned into
// the top or bottom view or not.
PositionVertex PlaceAid(const ProjectState& state, const Point3& world, bool zoom, bool viewMode) {
  const CameraSlot& c = state.cameras.current;
  // Raw units become world units by dividing by 64: a centre at 640 puts a world x of 12 at 2.
  Point3 v{world.x - c.centerX / 64, world.y - c.centerY / 64, world.z - c.centerZ / 64};
  if (zoom) v = {v.x * c.zoom, v.y * c.zoom, v.z * c.zoom};
  Point3 t = TurnByCamera(state.cameras.rotation, v);
  if (viewMode) t = ApplyViewMode(t, state.render.viewMode);
  return DeviceVector(t);
}

// A position in raw units as the control links and the spline place it: relative to the centre,
// divided by 64, zoomed and turned.
Point3 RelativeToCentre(const CameraSlot& c, double x, double y, double z) {
  return {(x - c.centerX) / 64 * c.zoom, (y - c.centerY) / 64 * c.zoom,
          (z - c.centerZ) / 64 * c.zoom};
}

struct Segment {
  int16_t from[3], to[3];
};
// The axis cross in raw units: the three axes with their arrows, then the letters X, Y and Z.
constexpr Segment kAxisCross[17] = {
    {{0, 0, 0}, {100, 0, 0}},     {{100, 0, 0}, {80, 20, 0}},   {{100, 0, 0}, {80, -20, 0}},
    {{0, 0, 0}, {0, 100, 0}},     {{0, 100, 0}, {20, 80, 0}},   {{0, 100, 0}, {-20, 80, 0}},
    {{0, 0, 0}, {0, 0, 100}},     {{0, 0, 100}, {0, 20, 80}},   {{0, 0, 100}, {0, -20, 80}},
    {{100, 20, 0}, {110, 30, 0}}, {{110, 20, 0}, {100, 30, 0}}, {{20, 100, 0}, {25, 95, 0}},
    {{20, 100, 0}, {15, 95, 0}},  {{20, 100, 0}, {20, 105, 0}}, {{0, 20, 100}, {0, 20, 110}},
    {{0, 20, 100}, {0, 30, 110}}, {{0, 30, 110}, {0, 30, 100}},
};

}  // namespace

int SampleSplineCurve(const SplinePoint* p, int count, SplinePoint* out, int capacity) {
  int n = 0;
  // Segment k runs from point k + 1 to point k + 2 and uses the outer two for its slopes, so fewer
  // than four points give no samples.
  for (int k = 0; k + 3 < count; ++k) {
    const double end = k + 4 == count ? 1.1 : 1.0;
    // Ten additions of 0.1 give 0.9999999999999999, so t near 1 still passes the test. A segment
    // gives 11 samples and the last one 12: five points give 11 + 12 = 23.
    for (double t = 0; t <= end && n < capacity; t += 0.1) {
      out[n++] = {CatmullRom(p[k].x, p[k + 1].x, p[k + 2].x, p[k + 3].x, t),
                  CatmullRom(p[k].y, p[k + 1].y, p[k + 2].y, p[k + 3].y, t),
                  CatmullRom(p[k].z, p[k + 1].z, p[k + 2].z, p[k + 3].z, t)};
    }
  }
  return n;
}

void DrawSplineCurve(ProjectState& state, gfx::Device& device, int object, bool secondPass) {
  const ModifierStack& stack = CurrentScene(state).stacks[size_t(object)];
  if (stack.count <= 3) return;
  std::array<SplinePoint, kModifierCapacity> points{};
  for (int k = 0; k < stack.count && k < kModifierCapacity; ++k) {
    const Modifier& m = stack.entries[size_t(k)];
    points[size_t(k)] = {double(m.p[0]), double(m.p[1]), double(m.p[2])};
  }
  std::array<SplinePoint, kMaxSplineSamples> samples{};
  const int n = SampleSplineCurve(points.data(), stack.count, samples.data(), kMaxSplineSamples);
  std::array<PositionVertex, kMaxSplineSamples> strip{};
  const CameraSlot& c = state.cameras.current;
  for (int i = 0; i < n; ++i) {
    const SplinePoint& s = samples[size_t(i)];
    strip[size_t(i)] =
        DeviceVector(TurnByCamera(state.cameras.rotation, RelativeToCentre(c, s.x, s.y, s.z)));
  }
  DepthOff(device);
  device.SetTexture(0, gfx::kWhiteTextureSlot);
  device.SetMaterial(AmbientOnlyMaterial(1));
  // n samples make n - 1 lines; four entries give 12 samples and 11 lines.
  device.Draw(PrimitiveType::kLineStrip, n - 1, strip.data());
  // The curve is drawn over everything, but the objects after it keep their depth test.
  device.SetRenderState(RenderState::kZEnable, 1);
  device.SetRenderState(RenderState::kZWriteEnable, secondPass ? 0 : 1);
}

void DrawModifierMarker(ProjectState& state, gfx::Device& device) {
  Scene& scene = CurrentScene(state);
  const int current = scene.currentObject;
  const ModifierStack& stack = scene.stacks[size_t(current)];
  const int entry = state.scenes.currentModifier;
  // currentModifier can be -1 or lie past the end of this stack, so it is checked before it serves
  // as an index.
  if (stack.count < 1 || entry < 0 || entry >= stack.count) return;
  const Modifier& m = stack.entries[size_t(entry)];
  const SceneObject& o = scene.objects[size_t(current)];

  // The sphere is built in the scratch slot, whose records are put back afterwards.
  const SceneObject savedObject = scene.objects[kScratchObject];
  const ModifierStack savedStack = scene.stacks[kScratchObject];
  SceneObject sphere;
  sphere.type = kObjSphere;
  sphere.gridColumns = sphere.gridRows = 16;
  sphere.repeatU = sphere.repeatV = 1;
  // The sum is cut to 16 bits, so 32760 + 10 becomes -32766.
  sphere.posX = int16_t(o.posX + m.p[0]);
  sphere.posY = int16_t(o.posY + m.p[1]);
  sphere.posZ = int16_t(o.posZ + m.p[2]);
  // Widened before abs, because -32768 has no positive 16-bit value; the resulting 32768 is then
  // limited to 32767.
  const int size = std::abs(int(m.p[3]));
  sphere.sizeX = sphere.sizeY = sphere.sizeZ = int16_t(size > 32767 ? 32767 : size);
  scene.objects[kScratchObject] = sphere;
  // An empty stack keeps the slot's old modifiers from acting on the sphere.
  scene.stacks[kScratchObject].count = 0;
  MeshPipeline meshes(state);
  const MeshView mesh = meshes.Take(kScratchObject);
  // The mesh has been taken by now, so the current object and the slot's records can go back; a
  // return before this point would leave the sphere in the scene.
  scene.currentObject = uint8_t(current);
  scene.objects[kScratchObject] = savedObject;
  scene.stacks[kScratchObject] = savedStack;

  device.SetTexture(0, gfx::kWhiteTextureSlot);
  device.SetMaterial(gfx::Material{});
  device.SetRenderState(RenderState::kCullMode, gfx::kCullNone);
  device.SetRenderState(RenderState::kFillMode, gfx::kFillWireframe);
  DrawMeshTriangles(state, device, 0, mesh);
  // The fill mode is device state that outlives the draw, so it goes back to solid for what
  // follows; culling stays off.
  device.SetRenderState(RenderState::kFillMode, gfx::kFillSolid);
}

void DrawCurrentObjectBox(ProjectState& state, gfx::Device& device) {
  Scene& scene = CurrentScene(state);
  const int current = scene.currentObject;
  if (current >= scene.objectCount || !HasMesh(scene.objects[size_t(current)].type)) return;
  // Rebuilds into the shared state.mesh, so whatever it held before is lost.
  BuildCurrentObject(state);
  const MeshBuffers& mesh = state.mesh;
  const int count = std::min<int>(mesh.vertexCount, kMeshVertexCapacity);
  if (count <= 0) return;
  // The box of the built vertices, in the space the device draws them in.
  float lo[3], hi[3];
  // Starts from the first vertex, so the count check above must come first; x, y and z are read by
  // index and have to lie next to each other as floats.
  for (int a = 0; a < 3; ++a) lo[a] = hi[a] = (&mesh.vertices[0].x)[a];
  for (int i = 1; i < count; ++i) {
    const float* p = &mesh.vertices[size_t(i)].x;
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], p[a]);
      hi[a] = std::max(hi[a], p[a]);
    }
  }
  const auto corner = [&](int k) {
    // Bits 0, 1 and 2 of k choose the high side in x, y and z: corner 5 is high x, low y, high z.
    return PositionVertex{k & 1 ? hi[0] : lo[0], k & 2 ? hi[1] : lo[1], k & 4 ? hi[2] : lo[2]};
  };
  // The twelve edges join corners that differ in one axis.
  std::array<PositionVertex, 24> lines{};
  size_t n = 0;
  for (int k = 0; k < 8; ++k) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      // An edge is taken only from its end with the bit clear, so none comes twice: corner 0 gives
      // three, corner 7 none, 12 in total.
      if (k & bit) continue;
      lines[n++] = corner(k);
      lines[n++] = corner(k | bit);
    }
  }
  DepthOff(device);
  device.SetTexture(0, gfx::kWhiteTextureSlot);
  gfx::Material yellow;
  yellow.ambient = {1, 1, 0, 0};
  device.SetMaterial(yellow);
  device.SetRenderState(RenderState::kCullMode, gfx::kCullNone);
  device.Draw(PrimitiveType::kLineList, 12, lines.data());
  device.SetRenderState(RenderState::kZEnable, 1);
  device.SetRenderState(RenderState::kZWriteEnable, 1);
}

void DrawGrid(ProjectState& state, gfx::Device& device) {
  const int plane = state.render.gridPlane;
  if (plane < 1 || plane > 3) return;
  // The plane's two axes as component indices of (x, y, z).
  static constexpr int kAxes[3][2] = {{0, 2}, {0, 1}, {1, 2}};
  const int first = kAxes[plane - 1][0], second = kAxes[plane - 1][1];
  std::array<PositionVertex, 120> lines{};
  size_t n = 0;
  const auto add = [&](int across, double at, int along) {
    for (const double end : {-15.0, 15.0}) {
      double p[3] = {0, 0, 0};
      p[across] = at;
      p[along] = end;
      lines[n++] = PlaceAid(state, {p[0], p[1], p[2]}, false, true);
    }
  };
  // Offsets -15 to 14 give 30 lines per direction, which fill the 120 vertices exactly; each line
  // runs from -15 to 15.
  for (int j = -15; j <= 14; ++j) add(first, j, second);
  for (int i = -15; i <= 14; ++i) add(second, i, first);
  device.SetTexture(0, gfx::kWhiteTextureSlot);
  device.SetMaterial(gfx::Material{});
  device.Draw(PrimitiveType::kLineList, 60, lines.data());
}

void DrawControlLinks(ProjectState& state, gfx::Device& device) {
  const Scene& scene = CurrentScene(state);
  const CameraSlot& c = state.cameras.current;
  std::array<PositionVertex, 2 * kObjectSlots> lines{};
  int count = 0;
  const auto place = [&](const SceneObject& o) {
    const Point3 v = RelativeToCentre(c, o.posX, o.posY, o.posZ);
    return DeviceVector(
        ApplyViewMode(TurnByCamera(state.cameras.rotation, v), state.render.viewMode));
  };
  for (int i = 0; i < scene.objectCount; ++i) {
    const SceneObject& o = scene.objects[size_t(i)];
    if (o.ctrlMode == 0) continue;
    lines[size_t(2 * count)] = place(o);
    lines[size_t(2 * count + 1)] = place(scene.objects[o.ctrlObject]);
    ++count;
  }
  // The depth test and depth writes stay off after this call, also when no link was found.
  DepthOff(device);
  device.SetTexture(0, gfx::kWhiteTextureSlot);
  device.SetMaterial(AmbientOnlyMaterial(1));
  if (count > 0) device.Draw(PrimitiveType::kLineList, count, lines.data());
}

void DrawAxisCross(ProjectState& state, gfx::Device& device) {
  std::array<Point3, 34> placed{};
  for (size_t s = 0; s < 17; ++s) {
    const Segment& seg = kAxisCross[s];
    const auto place = [&](const int16_t* p) {
      // Neither the camera centre nor the zoom enters, so the cross stays at the view centre at a
      // fixed size: 100 raw units are 1.5625.
      const Point3 v{p[0] / 64.0, p[1] / 64.0, p[2] / 64.0};
      return ApplyViewMode(TurnByCamera(state.cameras.rotation, v), state.render.viewMode);
    };
    placed[2 * s] = place(seg.from);
    placed[2 * s + 1] = place(seg.to);
  }
  DepthOff(device);
  device.SetTexture(0, gfx::kWhiteTextureSlot);
  std::array<PositionVertex, 34> lines{};
  for (int k = 0; k < 5; ++k) {
    // Five copies, each shifted by 1/256 more on every axis, lie side by side with ambient values
    // from 0 to 0.8, and the brightest is drawn last.
    const double shift = k / 256.0;
    for (size_t i = 0; i < placed.size(); ++i) {
      const Point3& p = placed[i];
      lines[i] = DeviceVector({p.x + shift, p.y + shift, p.z + shift});
    }
    device.SetMaterial(AmbientOnlyMaterial(float(0.2 * k)));
    // The segments of one copy share every state, so one line list gives the pixels of
    // seventeen single-segment draws.
    device.Draw(PrimitiveType::kLineList, 17, lines.data());
  }
}

}  // namespace quob
