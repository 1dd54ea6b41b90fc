/*
 * Turns key, pointer and wheel input into changes of the current camera, which looks from a centre
 * point along the line to a direction point. Shifting both points equally keeps the direction;
 * moving one alone can change it. A rotation is measured from a stored base angle and pointer
 * offset, so NoteRotationOffset and SettleRotationBase must keep these up to date between
 * rotations. Functions that move the centre refresh the drag anchors last, once the camera is
 * final.
 */
#include "render/view_navigation.h"

#include <algorithm>
#include <cmath>

#include "render/camera_operations.h"
#include "render/dragging.h"
#include "scene/point3.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

// The limits are 1/64 and 255/64, so a clamped zoom stays above 0.
constexpr double kMinZoom = 0.015625;
constexpr double kMaxZoom = 3.984375;
constexpr double kMaxRoll = 1440 * kRadiansPerDegree;

void MoveCamera(CameraSlot& c, double dx, double dy, double dz) {
  c.centerX += dx;
  c.centerY += dy;
  c.centerZ += dz;
  c.dirX += dx;
  c.dirY += dy;
  c.dirZ += dz;
}

// Corrects by a single turn, which is enough for input from -360 to 720: 370 gives 10 and -30
// gives 330. 360 itself is kept.
int32_t KeptWithinOneTurn(int32_t degrees) {
  if (degrees > 360) return degrees - 360;
  if (degrees < 0) return degrees + 360;
  return degrees;
}

}  // namespace

void MoveCameraByArrow(ProjectState& state, ArrowKey key) {
  const double s = state.view.cameraStep;
  const double a = state.cameras.viewAngle * kRadiansPerDegree;
  // At angle 0 the cosine is 1, so Right moves along +x; at 90 degrees the sine takes over and
  // Right moves along -z.
  const double ca = std::cos(a), sa = std::sin(a);
  const bool depth = state.view.depthDrag != 0;
  CameraSlot& c = state.cameras.current;
  switch (key) {
    case ArrowKey::kLeft:
      MoveCamera(c, -s * ca, 0, s * sa);
      break;
    case ArrowKey::kRight:
      MoveCamera(c, s * ca, 0, -s * sa);
      break;
    case ArrowKey::kUp:
      if (depth) {
        MoveCamera(c, -s * sa, 0, -s * ca);
      } else {
        MoveCamera(c, 0, -s, 0);
      }
      break;
    case ArrowKey::kDown:
      if (depth) {
        MoveCamera(c, s * sa, 0, s * ca);
      } else {
        MoveCamera(c, 0, s, 0);
      }
      break;
  }
  RefreshDragAnchors(state);
}

void AccelerateCameraStep(ProjectState& state) {
  state.view.cameraStep *= 1.05;
}

void SlowDownCameraStep(ProjectState& state) {
  state.view.cameraStep = 3;
}

void RotateCameraByPointer(ProjectState& state, int px, int py, int width, int height) {
  if (width <= 0) return;
  ViewInteraction& view = state.view;
  const int64_t w = width, h = height, bw = kBackBufferWidth;
  // Multiplying before dividing, in 64 bits, keeps the precision: in a client area half as wide as
  // the back buffer, 10 pixels of travel turn by 20 degrees.
  const int32_t angle = int32_t((px - w / 2 - view.rotationOffset) * bw / w) + view.rotationBase;
  state.cameras.viewAngle = KeptWithinOneTurn(angle);
  view.rotationBase = KeptWithinOneTurn(view.rotationBase);
  // Scaled by the width as well, so a pixel counts the same in both directions; the height only
  // locates the middle.
  const int32_t rise = int32_t((py - h / 2) * bw / w);
  const double a = state.cameras.viewAngle * kRadiansPerDegree;
  CameraSlot& c = state.cameras.current;
  // The direction point is placed anew, 100 units from the centre horizontally, whatever its
  // distance was before.
  c.dirX = c.centerX + 100 * std::sin(a);
  c.dirY = c.centerY - rise;
  c.dirZ = c.centerZ + 100 * std::cos(a);
  TurnDragAnchors(state);
  SetCameraTitle(state);
}

void NoteRotationOffset(ProjectState& state, int px, int width) {
  // Kept in unscaled client pixels, because RotateCameraByPointer subtracts it before scaling; a
  // rotation from this pointer position starts with no travel.
  state.view.rotationOffset = px - width / 2;
}

void SettleRotationBase(ProjectState& state) {
  state.view.rotationBase = int32_t(state.cameras.viewAngle);
}

void NextViewMode(ProjectState& state) {
  static constexpr const char* kTitles[] = {"3d view : normal mode", "3d view : upview",
                                            "3d view : bottomview"};
  int32_t& mode = state.render.viewMode;
  // Values outside 0 to 2 also go to 0, which keeps the kTitles index valid.
  mode = mode >= 2 || mode < 0 ? 0 : mode + 1;
  state.services.frontend->SetWindowTitle(Window::kView3d, kTitles[mode]);
}

void ResetCameraPosition(ProjectState& state) {
  CameraSlot& c = state.cameras.current;
  c.centerX = c.centerY = c.centerZ = 0;
  c.dirX = c.dirY = 0;
  c.dirZ = 100;
  RefreshDragAnchors(state);
}

void CentreCameraAtOrigin(ProjectState& state) {
  CameraSlot& c = state.cameras.current;
  c.centerX = c.centerY = c.centerZ = 0;
  RefreshDragAnchors(state);
}

void CentreCameraOnCurrentObject(ProjectState& state) {
  const SceneObject& o = CurrentObject(state);
  CameraSlot& c = state.cameras.current;
  // The shifts are computed before the centre changes: centre 10, direction point 110 and object
  // 50 give a direction point of 150.
  MoveCamera(c, o.posX - c.centerX, o.posY - c.centerY, o.posZ - c.centerZ);
  // The centre lands on the position itself, not on the sum (which may round).
  c.centerX = o.posX;
  c.centerY = o.posY;
  c.centerZ = o.posZ;
  RefreshDragAnchors(state);
}

void TurnCameraRoll(ProjectState& state, int delta) {
  double& roll = state.cameras.current.roll;
  // Dividing by 1024.0 keeps small deltas: 120 adds about 0.117, where integer division would add
  // 0.
  roll = std::clamp(roll + delta / 1024.0, -kMaxRoll, kMaxRoll);
}

void ChangeCameraZoom(ProjectState& state, double amount) {
  double& zoom = state.cameras.current.zoom;
  zoom = std::clamp(zoom + amount, kMinZoom, kMaxZoom);
}

}  // namespace quob
