#pragma once

#include <cstdint>

#include "scene/scene_types.h"

namespace quob {

// The screen-plane anchor of one draggable item (the current object, or the centre of its
// current modifier): its point in the horizontal plane (raw units, camera centre included), its
// horizontal, vertical and depth values at one pixel per raw unit, and the pointer where the
// current drag started.
struct DragAnchor {
  double x = 0, z = 0;
  int32_t h = 0, v = 0, d = 0;
  int32_t startX = 0, startY = 0;
};

// Which anchors a left-button release advances.
enum DragTarget : int32_t { kDragObject = 0, kDragModifier = 1, kDragNeither = 2 };

// What the 3D view's pointer and keys leave between messages: the drag anchors, the keys that
// change what a click or a drag does, the control-object pick, the reference of a rotation by the
// pointer, the arrow keys' step and the copied object.
struct ViewInteraction {
  DragAnchor object;    // DragAnchors of the current object
  DragAnchor modifier;  // DragAnchors of the current modifier's centre
  int32_t dragStarted = 0;
  int32_t controlPickPending = 0;  // ControlPickPending: the next pick names a control object
  int32_t rotationBase = 0;        // RotationBase, whole degrees
  int32_t rotationOffset = 0;      // RotationOffset: pointer x from the centre at the last move
  double cameraStep = 10;          // CameraStep: the length of the next arrow-key move
  int32_t depthDrag = 0;           // DepthDrag: Z held
  int32_t pickKey = 0;             // PickKey: Space held
  int32_t dragTarget = kDragNeither;
  int32_t cursorState = 0;  // 0 normal, 1 Shift held, 2 control-object pick pending
  int32_t lastPointerX = 0, lastPointerY = 0;  // LastPointer, y negated in bottomview
  ObjectClipboard clipboard;                   // Ctrl+C and Ctrl+V
};

}  // namespace quob
