#pragma once

#include "app/project_state.h"
#include "render/camera_types.h"
#include "scene/point3.h"

namespace quob {

// Recomputes the cosines and sines of the three camera angles from CurrentCamera. The frame does
// this before every scene pass and the pick before every pick pass.
void ComputeCameraRotation(ProjectState& state);

// The camera as the transform uses it, taken from the state once per build: centre in world
// units, zoom, the rotation last computed and the view mode.
struct CameraTransform {
  Point3 centre;  // CurrentCamera's centre / 64
  double zoom = 1;
  CameraRotation rotation;
  int viewMode = 0;
};
CameraTransform CurrentCameraTransform(const ProjectState& state);

// Rotation part of the transform: a world point relative to the centre, times the zoom unless
// the point belongs to a postprocessor, turned by the camera angles.
inline Point3 RotateIntoView(const CameraTransform& cam, const Point3& p, bool postprocessor) {
  double vx = p.x - cam.centre.x;
  double vy = p.y - cam.centre.y;
  double vz = p.z - cam.centre.z;
  if (!postprocessor) {
    vx = vx * cam.zoom;
    vy = vy * cam.zoom;
    vz = vz * cam.zoom;
  }
  const CameraRotation& r = cam.rotation;
  const double t1 = r.c1 * vx - r.s1 * vy;
  const double t2 = r.c1 * vy + r.s1 * vx;
  const double u = r.c2 * t2 - r.s2 * vz;
  return {r.c3 * t1 - r.s3 * u, r.c3 * u + r.s3 * t1, r.c2 * vz + r.s2 * t2};
}

// The axes of the top and bottom views: 1 looks down (X, -Z, Y), 2 looks up (X, Z, -Y).
inline Point3 ApplyViewMode(const Point3& v, int viewMode) {
  if (viewMode == 1) return {v.x, -v.z, v.y};
  if (viewMode == 2) return {v.x, v.z, -v.y};
  return v;
}

// The whole transform of a world point into view space (X right, Y down, Z + 4 the depth); the
// device vertex is (X, Z, Y).
inline Point3 TransformPoint(const CameraTransform& cam, const Point3& p, bool postprocessor) {
  return ApplyViewMode(RotateIntoView(cam, p, postprocessor), cam.viewMode);
}

// TransformPoint for `count` points held one array per component, each first moved by `offset`
// (a point's world position is its own plus the object's); the results are written back in the
// device's order: x[n] = X, y[n] = Z, z[n] = Y. Zoom is applied.
void TransformToDevice(const CameraTransform& cam, const Point3& offset, double* x, double* y,
                       double* z, int count);

}  // namespace quob
