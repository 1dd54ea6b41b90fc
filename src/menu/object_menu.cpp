/*
 * Runs the menu's object operations on the scene and then brings drag anchors, windows and undo in
 * line with the result. The snapshot comes after the operation, so it records the finished change.
 */
#include "menu/object_menu.h"

#include "render/dragging.h"
#include "scene/group_operations.h"
#include "scene/object_operations.h"
#include "scene/object_tables.h"
#include "scene/undo_snapshots.h"

namespace quob {

namespace {

void RefreshObjectWindows(ProjectState& state) {
  // Another object is current: the 3D view's drags start from its anchors.
  RefreshDragAnchors(state);
  state.services.frontend->Refresh(Window::kObjects);
  state.services.frontend->Refresh(Window::kModifiers);
}

}  // namespace

bool CreateObjectCommand(ProjectState& state, int commandId) {
  const int type = ObjectTypeForCommand(commandId);
  // A negative type marks a foreign command id; returning here leaves scene and undo untouched.
  if (type < 0) return false;
  CreateObject(state, type);
  RefreshObjectWindows(state);
  TakeUndoSnapshot(state);
  return true;
}

void DeleteObjectCommand(ProjectState& state) {
  DeleteObject(state);
  RefreshObjectWindows(state);
  TakeUndoSnapshot(state);
}

void CopyObjectCommand(ProjectState& state) {
  DuplicateObject(state);
  RefreshObjectWindows(state);
  TakeUndoSnapshot(state);
}

// Unlike the other commands here, this one takes no snapshot itself.
void CloneGroupCommand(ProjectState& state) {
  CloneGroup(state);
  RefreshObjectWindows(state);
}

}  // namespace quob
