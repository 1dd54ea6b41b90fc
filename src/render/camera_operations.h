#pragma once

#include <string>

#include "app/project_state.h"

namespace quob {

// The last stored camera the slot operations reach; slot 255 is the frame's save area.
constexpr int kLastUserCamera = 254;

// "write cam to slot": the stored slot CurrentCameraSlot takes CurrentCamera.
void WriteCameraToSlot(ProjectState& state);

// "next cam" / "previous cam": step the slot (stopping at 254 and 0), load CurrentCamera from it
// and set the camera title.
void NextCamera(ProjectState& state);
void PreviousCamera(ProjectState& state);

// "slide to next cam" / "slide to previos cam": draws 20 frames moving CurrentCamera from the
// current slot towards its neighbour, then makes the neighbour current. At the ends (next at 254,
// previous at 0) nothing is drawn and the slot is reloaded.
void SlideToNextCamera(ProjectState& state);
void SlideToPreviousCamera(ProjectState& state);

// Key N: stores CurrentCamera in the current slot and in the one after it, and moves on to that
// slot. At slot 254 only slot 254 is written and the slot stays.
void NewCameraSlot(ProjectState& state);

// The four zoom presets of the camera menu, from "zoom: max" to "zoom: min".
enum class ZoomPreset { kMax, kMiddle, kQuarter, kMin };
void ApplyZoomPreset(ProjectState& state, ZoomPreset preset);

// Keys 1..4: view angle 0, 90, 180 or 270 degrees; the direction point is placed 100 units from
// the centre in that direction, the roll cleared and the 3D view's title set.
void ApplyAnglePreset(ProjectState& state, int degrees);

// The 3D view's title naming the view angle, the current scene and the camera slot.
std::string CameraTitleText(const ProjectState& state);
void SetCameraTitle(ProjectState& state);

// The status bar's line while the 3D view changes the camera: the slot, the view angle, the zoom
// and the roll, such as "camera slot 3, angle 90, zoom 1.01465, roll 0.117".
std::string CameraStatusText(const ProjectState& state);
void ShowCameraStatus(ProjectState& state);

}  // namespace quob
