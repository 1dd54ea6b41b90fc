#pragma once

#include "app/project_state.h"

namespace quob {

// How the 3D view moves the camera: the arrow keys, turning with Ctrl and the pointer, the
// wheel's zoom and roll, the view modes and the camera resets. Pointer coordinates are the 3D
// view's client pixels; the client area shows the whole back buffer.

enum class ArrowKey { kLeft, kRight, kUp, kDown };

// An arrow key without Ctrl: the centre and the direction point move by CameraStep, Left and
// Right across the view at ViewAngle, Up and Down along world y or, with Z held (DepthDrag),
// along the view's depth. The drag anchors follow the camera.
void MoveCameraByArrow(ProjectState& state, ArrowKey key);

// Every key-down of an arrow key (with or without Ctrl, repeats included) makes the next move
// 1.05 times as long, so a held key accelerates; the key-up of any arrow key makes it 3.
void AccelerateCameraStep(ProjectState& state);
void SlowDownCameraStep(ProjectState& state);

// A pointer move at (px, py) with Ctrl alone, in a client area `width` x `height`: ViewAngle is
// RotationBase plus the pointer's horizontal travel since the last move that was no rotation (one
// back-buffer pixel per degree), the height of the pointer sets the height of the direction point,
// and the camera turns about its centre. The drag anchors turn with it; the title names the angle.
void RotateCameraByPointer(ProjectState& state, int px, int py, int width, int height);
// Every other pointer move: where the next rotation starts from.
void NoteRotationOffset(ProjectState& state, int px, int width);
// Ctrl goes up: the angle reached becomes the base of the next rotation.
void SettleRotationBase(ProjectState& state);

// Key 5: normal view, upview, bottomview, and round again; the title names the mode.
void NextViewMode(ProjectState& state);

// Key 6: the start-up camera's centre (0, 0, 0) and direction point (0, 0, 100).
void ResetCameraPosition(ProjectState& state);
// Key 7: the centre goes to (0, 0, 0); the direction point stays.
void CentreCameraAtOrigin(ProjectState& state);
// Keys C and V: the centre goes to the current object's position and the direction point moves
// with it, so the view keeps its direction.
void CentreCameraOnCurrentObject(ProjectState& state);

// The wheel with the D key held: the roll turns by delta / 1024 radians, within four turns
// either way.
void TurnCameraRoll(ProjectState& state, int delta);
// The wheel with Ctrl: the zoom changes by `amount`, within 0.015625 ... 3.984375.
void ChangeCameraZoom(ProjectState& state, double amount);

}  // namespace quob
