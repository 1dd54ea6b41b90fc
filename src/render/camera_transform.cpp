/*
 * Derives the three rotation angles from the current camera's centre and direction point and
 * stores their cosines and sines; CurrentCameraTransform only copies that stored rotation, so
 * ComputeCameraRotation has to run first after a camera change.
 */
#include "render/camera_transform.h"

#include <cmath>

namespace quob {

void ComputeCameraRotation(ProjectState& state) {
  const CameraSlot& c = state.cameras.current;
  const double dx = c.centerX - c.dirX;
  const double dy = c.centerY - c.dirY;
  const double dz = c.centerZ - c.dirZ;
  const double a1 = std::atan2(dx, dy);
  const double a2 = std::atan2(std::sqrt(dx * dx + dy * dy), dz);
  // The default camera gives a1 = 0, a2 = pi and a3 = -pi before the roll is added.
  const double a3 = std::atan2(-std::sin(a1), std::cos(a1) * std::cos(a2)) + c.roll;
  CameraRotation& r = state.cameras.rotation;
  r.c1 = std::cos(a1);
  r.s1 = std::sin(a1);
  r.c2 = std::cos(a2);
  r.s2 = std::sin(a2);
  r.c3 = std::cos(a3);
  r.s3 = std::sin(a3);
}

CameraTransform CurrentCameraTransform(const ProjectState& state) {
  const CameraSlot& c = state.cameras.current;
  CameraTransform t;
  t.centre = {c.centerX / 64, c.centerY / 64, c.centerZ / 64};
  t.zoom = c.zoom;
  t.rotation = state.cameras.rotation;
  t.viewMode = state.render.viewMode;
  return t;
}

}  // namespace quob
