/*
 * Converts pointer movement into 16-bit positions of the current object or modifier centre.
 * LeftButtonDown records the start point, DragStep works out the position from the anchor plus the
 * whole travel since that start, and LeftButtonUp adds the travel to the anchor so that the next
 * drag goes on from there. The anchors, start points and axis flag live in state.view and are
 * shared by these calls, so the anchors must be current before a drag begins.
 */
#include "render/dragging.h"

#include <cmath>

#include "platform/truncate_int.h"
#include "render/picking.h"
#include "render/view_editing.h"
#include "scene/scene_access.h"
#include "scene/undo_snapshots.h"

namespace quob {

namespace {

// A drag result stored in a signed 16-bit field: truncated towards zero, low 16 bits kept.
int16_t StoreTruncated(double value) {
  // For example 40000.7 becomes 40000 and is stored as -25536.
  return int16_t(uint16_t(uint32_t(TruncateToInt32(value))));
}

double ViewAngleRadians(const ProjectState& state) {
  return state.cameras.viewAngle * kRadiansPerDegree;
}

void SetHorizontalAndDepth(DragAnchor& a, double angle) {
  // This is a turn about the vertical axis, which DragStep undoes with x = -h * cos + d * sin and
  // z = h * sin + d * cos. At angle 0, h is -x and d is z.
  a.h = TruncateToInt32(-(a.x * std::cos(angle) - a.z * std::sin(angle)));
  a.d = TruncateToInt32(a.x * std::sin(angle) + a.z * std::cos(angle));
}

// One anchor from the object (and the modifier entry, for the modifier's centre).
void ComputeAnchor(ProjectState& state, DragItem item) {
  const SceneObject& o = CurrentObject(state);
  const CameraSlot& c = state.cameras.current;
  DragAnchor& a = item == DragItem::kObject ? state.view.object : state.view.modifier;
  const Modifier* m = item == DragItem::kModifierCentre ? CurrentModifierEntry(state) : nullptr;
  // Without a current entry the modifier's anchor is the object's; it is meaningless until the
  // next refresh finds an entry, and no drag uses it meanwhile.
  const double p0 = m ? m->p[0] : 0, p1 = m ? m->p[1] : 0, p2 = m ? m->p[2] : 0;
  a.x = o.posX + c.centerX + p0;
  a.z = o.posZ + c.centerZ + p2;
  a.v = TruncateToInt32(o.posY + p1 + c.centerY);
  SetHorizontalAndDepth(a, ViewAngleRadians(state));
}

int32_t PointerY(const ProjectState& state, int py) {
  return state.render.viewMode == 2 ? -py : py;
}

}  // namespace

void RefreshDragAnchors(ProjectState& state) {
  ComputeAnchor(state, DragItem::kObject);
  ComputeAnchor(state, DragItem::kModifierCentre);
}

void TurnDragAnchors(ProjectState& state) {
  const double a = ViewAngleRadians(state);
  SetHorizontalAndDepth(state.view.object, a);
  SetHorizontalAndDepth(state.view.modifier, a);
}

void DragStep(ProjectState& state, DragItem item, int px, int pyReceived, int width, int height) {
  ViewInteraction& view = state.view;
  const bool object = item == DragItem::kObject;
  if (!object) {
    view.dragTarget = kDragModifier;
    if (!CurrentModifierEntry(state)) return;
  }
  CameraStore& cams = state.cameras;
  // A quadrant changes the angle and the axis for this step only; both are put back before the
  // refresh.
  const double savedAngle = cams.viewAngle;
  const int32_t savedDepthDrag = view.depthDrag;
  if (state.render.quadView) {
    // The quadrant under the pointer names the view the move happens in; the bottom-right one
    // and the centre lines keep the 3D view's own.
    const int hw = width / 2, hh = height / 2;
    if (px < hw && pyReceived < hh) {
      cams.viewAngle = 180;
    } else if (px > hw && pyReceived < hh) {
      cams.viewAngle = 90;
    } else if (px < hw && pyReceived > hh) {
      cams.viewAngle = -180;
      // The bottom-left view swaps the meaning of a vertical move between height and depth.
      view.depthDrag = view.depthDrag ? 0 : 1;
    }
    // h and d hold for one angle only, so a move into a view with another angle recomputes the
    // dragged item's anchor; rotationBase remembers the angle used.
    if (view.rotationBase != cams.viewAngle) {
      ComputeAnchor(state, item);
      view.rotationBase = int32_t(cams.viewAngle);
    }
  }

  DragAnchor& a = object ? view.object : view.modifier;
  const int32_t py = PointerY(state, pyReceived);
  // The travel is counted from the press and not from the last step, so truncation does not add
  // up. With h = -100, startX = 300 and px = 310, xp is -90, and at angle 0 x goes from 100 to 90.
  const double xp = double(px) + a.h - a.startX;
  const double yp = double(py) + (view.depthDrag ? a.d : a.v) - a.startY;
  const double angle = ViewAngleRadians(state);
  const double ca = std::cos(angle), sa = std::sin(angle);
  const CameraSlot& c = cams.current;
  SceneObject& o = CurrentObject(state);
  Modifier* m = object ? nullptr : CurrentModifierEntry(state);
  if (view.depthDrag) {
    const double x = -xp * ca + yp * sa;
    const double z = xp * sa + yp * ca;
    if (object) {
      o.posX = StoreTruncated(x - c.centerX);
      o.posZ = StoreTruncated(z - c.centerZ);
      // The other branch takes its depth from this point, so a depth move has to update it.
      a.x = o.posX + c.centerX;
      a.z = o.posZ + c.centerZ;
    } else {
      // A modifier centre is stored relative to its object, so the object's position comes off
      // too.
      m->p[0] = StoreTruncated(x - c.centerX - o.posX);
      m->p[2] = StoreTruncated(z - c.centerZ - o.posZ);
      a.x = o.posX + m->p[0] + c.centerX;
      a.z = o.posZ + m->p[2] + c.centerZ;
    }
  } else {
    // The depth of the anchor stays as it is.
    const double depth = a.z * ca + a.x * sa;
    const double x = -xp * ca + depth * sa;
    const double z = xp * sa + depth * ca;
    if (object) {
      o.posX = StoreTruncated(x - c.centerX);
      o.posY = StoreTruncated(yp - c.centerY);
      o.posZ = StoreTruncated(z - c.centerZ);
    } else {
      m->p[0] = StoreTruncated(x - c.centerX - o.posX);
      m->p[1] = StoreTruncated(yp - c.centerY - o.posY);
      m->p[2] = StoreTruncated(z - c.centerZ - o.posZ);
    }
  }
  cams.viewAngle = savedAngle;
  view.depthDrag = savedDepthDrag;
  state.services.frontend->Refresh(object ? Window::kObjects : Window::kModifiers);
}

void LeftButtonDown(ProjectState& state, gfx::Device& device, int px, int py, int width, int height,
                    bool dKeyHeld) {
  ViewInteraction& view = state.view;
  if (dKeyHeld) {
    state.cameras.current.roll = 0;
    return;
  }
  const int32_t y = PointerY(state, py);
  view.lastPointerX = px;
  view.lastPointerY = y;
  Frontend& fe = *state.services.frontend;
  if (view.pickKey) {
    // The client area shows the whole back buffer.
    const int bx = width > 0 ? int(int64_t(px) * kBackBufferWidth / width) : -1;
    const int by = height > 0 ? int(int64_t(py) * kBackBufferHeight / height) : -1;
    Pick(state, device, bx, by);
    fe.Refresh(Window::kObjects);
    // An empty stack gives -1, which means no current entry; the anchors are refreshed after this
    // because they depend on it.
    state.scenes.currentModifier = int32_t(CurrentStack(state).count) - 1;
    RefreshDragAnchors(state);
    fe.Refresh(Window::kModifiers);
    if (state.layout.textureMaterialAutofocus) ShowMaterialAndTextureOfCurrentObject(state);
    view.pickKey = 0;
  }
  // Only the first press sets the start; further presses leave it alone until LeftButtonUp clears
  // the flag.
  if (!view.dragStarted) {
    view.object.startX = view.modifier.startX = px;
    view.object.startY = view.modifier.startY = y;
    view.dragStarted = 1;
    // The timeline's slides go on from where the drag puts the objects (the reference copy
    // exists once the timeline has played).
    if (PlayCopies* copies = state.player.copies.get()) {
      copies->reference.objects[state.scenes.currentScene] =
          state.scenes.scenes[state.scenes.currentScene].objects;
    }
  }
}

void LeftButtonUp(ProjectState& state, int px, int py) {
  ViewInteraction& view = state.view;
  const int32_t y = PointerY(state, py);
  view.lastPointerX = px;
  view.lastPointerY = y;
  if (view.dragTarget == kDragModifier || view.dragTarget == kDragObject) {
    DragAnchor& a = view.dragTarget == kDragModifier ? view.modifier : view.object;
    // A press at 300 and a release at 310 turn h = -100 into -90, the value DragStep uses at that
    // pointer position.
    a.h += px - a.startX;
    (view.depthDrag ? a.d : a.v) += y - a.startY;
  }
  view.dragStarted = 0;
  TakeUndoSnapshot(state);
}

void DepthKeyDown(ProjectState& state) {
  ViewInteraction& view = state.view;
  // Once depth dragging is on, the travel belongs to d, so a repeated call must not add it to v.
  if (view.depthDrag) return;
  for (DragAnchor* a : {&view.object, &view.modifier}) {
    // With startY 200 and the pointer at 230, v grows by 30 and startY becomes 230, so the travel
    // starts again at zero for d.
    a->v += view.lastPointerY - a->startY;
    a->startY = view.lastPointerY;
  }
  view.depthDrag = 1;
}

void DepthKeyUp(ProjectState& state) {
  ViewInteraction& view = state.view;
  for (DragAnchor* a : {&view.object, &view.modifier}) {
    a->d += view.lastPointerY - a->startY;
    a->startY = view.lastPointerY;
  }
  view.depthDrag = 0;
}

}  // namespace quob
