#pragma once

#include "material/material_types.h"
#include "platform/gfx/device_types.h"
#include "render/camera_types.h"
#include "scene/point3.h"

namespace quob {

// The camera's turn alone (no centre, no zoom, no view mode): what lights and editing aids
// apply to vectors they have already placed relative to the camera.
inline Point3 TurnByCamera(const CameraRotation& r, const Point3& v) {
  const double t1 = r.c1 * v.x - r.s1 * v.y;
  const double t2 = r.c1 * v.y + r.s1 * v.x;
  const double u = r.c2 * t2 - r.s2 * v.z;
  return {r.c3 * t1 - r.s3 * u, r.c3 * u + r.s3 * t1, r.c2 * v.z + r.s2 * t2};
}

// A view-space point (X right, Y down, Z + 4 the depth) as the device takes it: (X, Z, Y).
inline gfx::Vector3 DeviceVector(const Point3& view) {
  return {float(view.x), float(view.z), float(view.y)};
}

// A material record as the device takes it: the first five fields, unchanged.
inline gfx::Material DeviceMaterial(const Material& m) {
  gfx::Material d;
  d.diffuse = {m.diffuse.r, m.diffuse.g, m.diffuse.b, m.diffuse.a};
  d.ambient = {m.ambient.r, m.ambient.g, m.ambient.b, m.ambient.a};
  d.specular = {m.specular.r, m.specular.g, m.specular.b, m.specular.a};
  d.emissive = {m.emissive.r, m.emissive.g, m.emissive.b, m.emissive.a};
  d.power = m.power;
  return d;
}

// A material whose ambient red, green and blue are `level` and everything else 0: lines of the
// editing aids take exactly that colour under the white global ambient.
inline gfx::Material AmbientOnlyMaterial(float level) {
  gfx::Material m;
  m.ambient = {level, level, level, 0};
  return m;
}

}  // namespace quob
