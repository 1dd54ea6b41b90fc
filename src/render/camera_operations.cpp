/*
 * Steps, slides, stores and presets the camera of the 3D view. The working camera is
 * cameras.current; slots are copied to and from it, and currentSlot names the one in use. The slot
 * operations pass that index through ClampedSlot before they use it. A slide runs from SlideCamera
 * through DrawSlideFrames, which redraws after each mix of the two cameras, to FinishSlide, which
 * settles on a stored slot. The presets change the working camera without storing it.
 */
#include "render/camera_operations.h"

#include <cmath>
#include <cstdio>

#include "render/dragging.h"
#include "scene/point3.h"

namespace quob {

namespace {

// Draws the frames of a slide from stored slot `from` to slot `to`. t runs from 0 in steps of the
// single-precision 0.05, added in double precision, while below 1: 20 frames, the end itself is
// not drawn.
void DrawSlideFrames(ProjectState& state, int from, int to) {
  const CameraSlot& a = state.cameras.stored[size_t(from)];
  const CameraSlot& b = state.cameras.stored[size_t(to)];
  CameraSlot& cur = state.cameras.current;
  // As a float, 0.05 is slightly too large (about 0.0500000007), so twenty additions bring t to
  // about 1.000000015 and end the loop.
  constexpr double kStep = double(0.05f);
  for (double t = 0; t < 1; t += kStep) {
    const double f = double(float(t));
    const double g = double(float(1 - t));
    cur.centerX = g * a.centerX + f * b.centerX;
    cur.centerY = g * a.centerY + f * b.centerY;
    cur.centerZ = g * a.centerZ + f * b.centerZ;
    cur.dirX = g * a.dirX + f * b.dirX;
    cur.dirY = g * a.dirY + f * b.dirY;
    cur.dirZ = g * a.dirZ + f * b.dirZ;
    cur.roll = g * a.roll + f * b.roll;
    cur.zoom = g * a.zoom + f * b.zoom;
    state.services.frontend->Redraw();
  }
}

// Replaces the last mixed frame, about 0.95 of the way, with the exact stored camera. currentSlot
// must be in range by now, since it is used as an index without clamping.
void FinishSlide(ProjectState& state) {
  state.cameras.current = state.cameras.stored[size_t(state.cameras.currentSlot)];
  state.flags.cameraSlideActive = 0;
  SetCameraTitle(state);
  RefreshDragAnchors(state);
}

// A slot index the operations can use: a damaged value (from a timeline command, say) is
// brought back into 0..254 instead of reaching past the stored cameras.
int ClampedSlot(const ProjectState& state) {
  const int slot = state.cameras.currentSlot;
  return slot < 0 ? 0 : (slot > kLastUserCamera ? kLastUserCamera : slot);
}

// Slides from the current slot to the one `step` (+1 or -1) away; at the ends nothing is drawn
// and the slot is reloaded.
void SlideCamera(ProjectState& state, int step) {
  state.flags.cameraSlideActive = 1;
  const int slot = ClampedSlot(state);
  const int target = slot + step;
  // Written back before the range test, so that FinishSlide has a valid index even when the target
  // lies beyond an end.
  state.cameras.currentSlot = slot;
  if (target >= 0 && target <= kLastUserCamera) {
    DrawSlideFrames(state, slot, target);
    state.cameras.currentSlot = target;
  }
  FinishSlide(state);
}

}  // namespace

void WriteCameraToSlot(ProjectState& state) {
  state.cameras.currentSlot = ClampedSlot(state);
  state.cameras.stored[size_t(state.cameras.currentSlot)] = state.cameras.current;
}

// At slot 254 the index stays but the slot is still loaded, so changes to the working camera that
// were not stored are lost.
void NextCamera(ProjectState& state) {
  int slot = ClampedSlot(state);
  if (slot < kLastUserCamera) ++slot;
  state.cameras.currentSlot = slot;
  state.cameras.current = state.cameras.stored[size_t(slot)];
  SetCameraTitle(state);
}

void PreviousCamera(ProjectState& state) {
  int slot = ClampedSlot(state);
  if (slot > 0) --slot;
  state.cameras.currentSlot = slot;
  state.cameras.current = state.cameras.stored[size_t(slot)];
  SetCameraTitle(state);
}

void SlideToNextCamera(ProjectState& state) {
  SlideCamera(state, +1);
}
void SlideToPreviousCamera(ProjectState& state) {
  SlideCamera(state, -1);
}

void NewCameraSlot(ProjectState& state) {
  const int slot = ClampedSlot(state);
  state.cameras.stored[size_t(slot)] = state.cameras.current;
  if (slot < kLastUserCamera) {
    // What the next slot held is overwritten, not moved along.
    state.cameras.stored[size_t(slot + 1)] = state.cameras.current;
    state.cameras.currentSlot = slot + 1;
  } else {
    state.cameras.currentSlot = slot;
  }
  SetCameraTitle(state);
}

void ApplyZoomPreset(ProjectState& state, ZoomPreset preset) {
  double zoom = 1;
  switch (preset) {
    case ZoomPreset::kMax:
      // This is 255/64, so the whole 64ths of the saved camera text keep it exactly, as they do
      // the smallest preset, 2/64.
      zoom = 3.984375;
      break;
    case ZoomPreset::kMiddle:
      zoom = 2;
      break;
    case ZoomPreset::kQuarter:
      zoom = 1;
      break;
    case ZoomPreset::kMin:
      zoom = 0.03125;
      break;
  }
  state.cameras.current.zoom = zoom;
}

void ApplyAnglePreset(ProjectState& state, int degrees) {
  CameraStore& cams = state.cameras;
  cams.viewAngle = degrees;
  CameraSlot& c = cams.current;
  c.roll = 0;
  // The direction is a point, not a unit vector: at 90 degrees it lies at centerX + 100 with Z
  // practically that of the centre, at 180 degrees at centerZ - 100.
  const double a = degrees * kRadiansPerDegree;
  c.dirX = c.centerX + 100 * std::sin(a);
  c.dirY = c.centerY + 0;
  c.dirZ = c.centerZ + 100 * std::cos(a);
  TurnDragAnchors(state);
  state.services.frontend->SetWindowTitle(Window::kView3d,
                                          "3d view | angle xz: " + std::to_string(degrees));
}

std::string CameraTitleText(const ProjectState& state) {
  return "3d view: angle xz: " + std::to_string(static_cast<long long>(state.cameras.viewAngle)) +
         " scene:" + std::to_string(int(state.scenes.currentScene)) +
         " camera:" + std::to_string(state.cameras.currentSlot);
}

void SetCameraTitle(ProjectState& state) {
  state.services.frontend->SetWindowTitle(Window::kView3d, CameraTitleText(state));
}

std::string CameraStatusText(const ProjectState& state) {
  const CameraStore& cams = state.cameras;
  char text[96];
  // Six significant digits show a zoom of 3.984375 as 3.98438. Text beyond 95 characters would be
  // cut off, not written past the buffer.
  std::snprintf(text, sizeof text, "camera slot %d, angle %lld, zoom %.6g, roll %.3f",
                int(cams.currentSlot), static_cast<long long>(cams.viewAngle), cams.current.zoom,
                cams.current.roll);
  return text;
}

void ShowCameraStatus(ProjectState& state) {
  state.services.frontend->ShowStatus(CameraStatusText(state));
}

}  // namespace quob
