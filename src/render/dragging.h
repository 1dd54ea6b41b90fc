#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// Dragging in the 3D view moves the current object, or the centre (P0, P1, P2) of its current
// modifier, in the vertical plane that faces ViewAngle, one raw unit per pixel, through the
// screen-plane anchors of ViewInteraction. Pointer coordinates are the 3D view's client pixels.

// Recomputes both anchors (points, horizontal, vertical and depth values) from the current
// object, its current modifier, the camera centre and ViewAngle. Whoever changes the current
// object, the current modifier or the camera calls it.
void RefreshDragAnchors(ProjectState& state);

// Only the horizontal and depth values of both anchors, for a new ViewAngle.
void TurnDragAnchors(ProjectState& state);

enum class DragItem { kObject, kModifierCentre };

// A pointer move at (px, py) with the left button held: Shift drags the object, the button
// alone the modifier centre (which also makes the modifier the release's target). In the
// four-view layout the quadrant under the pointer (of a client area `width` x `height`) selects
// the view the move happens in. The objects or modifiers window is refreshed.
void DragStep(ProjectState& state, DragItem item, int px, int py, int width, int height);

// The left button goes down at (px, py) of a client area `width` x `height`. With the D key held
// only the roll is reset. With Space held (PickKey) the object under the pointer is picked (the
// back-buffer pixel scaled from the client area) and its last modifier becomes current. The
// first press of a drag records where the drag starts.
void LeftButtonDown(ProjectState& state, gfx::Device& device, int px, int py, int width, int height,
                    bool dKeyHeld);

// The left button comes up: the anchors of DragTarget advance by the pointer travel, the drag
// ends and an undo snapshot is taken (after a plain click as well).
void LeftButtonUp(ProjectState& state, int px, int py);

// The Z key goes down or up: the vertical value (down) or the depth value (up) of both anchors
// takes the pointer travel so far, so that switching the axis mid-drag moves nothing.
void DepthKeyDown(ProjectState& state);
void DepthKeyUp(ProjectState& state);

}  // namespace quob
