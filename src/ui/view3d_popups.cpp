// The 3D view's popup menus and the commands they send it.
#include <QAction>
#include <QMenu>

#include "app/command_ids.h"
#include "menu/object_menu.h"
#include "render/camera_operations.h"
#include "render/dragging.h"
#include "scene/object_tables.h"
#include "ui/menu_entries.h"
#include "ui/view3d_window.h"
#include "ui/window_registry.h"

namespace quob {

namespace {

// The "camera" menu.
constexpr MenuEntryText kCameraEntries[] = {
    {kCmdWriteCameraToSlot, "write cam to slot"},
    {kCmdNextCamera, "next cam"},
    {kCmdPreviousCamera, "previous cam"},
    {kCmdSlideToNextCamera, "slide to next cam"},
    {kCmdSlideToPreviousCamera, "slide to previos cam"},
    {0, nullptr},
    {kCmdZoomMax, "zoom: max (ctrl+1)"},
    {kCmdZoomMiddle, "zoom: middle (ctrl+2)"},
    {kCmdZoom25, "zoom 25% (ctrl+3)"},
    {kCmdZoomMin, "zoom: min (ctrl+4)"},
};

// Entries of the Objects popup that the 3D view passes on to the main window, which runs them as
// from its own menu ("Set control object" and "Reset control object" reach the objects window's
// buttons from there).
constexpr int32_t kPassedToMainWindow[] = {kCmdCloneGroup, kCmdUngroup, kCmdSetControlObject,
                                           kCmdResetControlObject};

bool PassedToMainWindow(int32_t id) {
  for (int32_t passed : kPassedToMainWindow) {
    if (passed == id) return true;
  }
  return false;
}

// The entries of the 3D view's popups carry their command ids; each is enabled while its command
// is bound where it goes.
AddMenuEntry PopupEntries(const CommandScopes& commands) {
  return [&commands](QMenu& menu, int id, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    action->setEnabled(PassedToMainWindow(id) ? commands.IsBound(Window::kMain, id)
                                              : commands.IsBound(Window::kView3d, id));
    return action;
  };
}

// The id of the entry the user chose; 0 when the menu was closed without one.
int ExecMenu(QMenu& menu, QPoint globalPos) {
  const QAction* chosen = menu.exec(globalPos);
  return chosen ? chosen->data().toInt() : 0;
}

}  // namespace

void View3dWindow::OpenPopup(QPoint globalPos, Qt::KeyboardModifiers modifiers, bool byMenuKey) {
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = modifiers & Qt::ControlModifier;
  if (shift && ctrl) {
    DeleteCurrentEntry();
    return;
  }
  int chosen = 0;
  if (shift) {
    chosen = ExecObjectsPopup(globalPos);
  } else if (ctrl) {
    chosen = ExecCameraPopup(globalPos);
  } else if (!windows_.OpenModifierPopup(globalPos, byMenuKey)) {
    state_.services.frontend->ShowStatus(
        "The modifier menu belongs to the modifiers window, which is not there.");
  }
  state_.view.cursorState = 0;
  ShowCursorForState();
  // The chosen entry runs after the menu has closed, as the window's command.
  if (chosen != 0) windows_.Command(Window::kView3d, chosen);
}

int View3dWindow::ExecObjectsPopup(QPoint globalPos) {
  QMenu menu(this);
  FillObjectsMenu(menu, PopupEntries(windows_.commands()));
  return ExecMenu(menu, globalPos);
}

int View3dWindow::ExecCameraPopup(QPoint globalPos) {
  QMenu menu("camera", this);
  AddMenuEntries(menu, kCameraEntries, PopupEntries(windows_.commands()));
  return ExecMenu(menu, globalPos);
}

void BindView3dCommands(WindowRegistry& windows) {
  ProjectState* s = &windows.state();
  WindowRegistry* w = &windows;
  auto bind = [&](int32_t id, std::function<void()> handler) {
    windows.commands().Bind(Window::kView3d, id, std::move(handler));
  };
  // The camera menu; the status bar shows the camera each leaves.
  auto camera = [&](int32_t id, void (*operation)(ProjectState&)) {
    bind(id, [s, operation] {
      operation(*s);
      // A camera from another slot moves the items' screen-plane anchors too.
      RefreshDragAnchors(*s);
      ShowCameraStatus(*s);
    });
  };
  camera(kCmdWriteCameraToSlot, WriteCameraToSlot);
  camera(kCmdNextCamera, NextCamera);
  camera(kCmdPreviousCamera, PreviousCamera);
  camera(kCmdSlideToNextCamera, SlideToNextCamera);
  camera(kCmdSlideToPreviousCamera, SlideToPreviousCamera);
  const std::pair<int32_t, ZoomPreset> zooms[] = {{kCmdZoomMax, ZoomPreset::kMax},
                                                  {kCmdZoomMiddle, ZoomPreset::kMiddle},
                                                  {kCmdZoom25, ZoomPreset::kQuarter},
                                                  {kCmdZoomMin, ZoomPreset::kMin}};
  for (const auto& [id, preset] : zooms) {
    bind(id, [s, preset = preset] {
      ApplyZoomPreset(*s, preset);
      ShowCameraStatus(*s);
    });
  }

  // The Objects popup.
  auto objects = [&](int32_t id, std::function<void()> edit) {
    bind(id, [s, edit = std::move(edit)] {
      edit();
      RefreshDragAnchors(*s);
    });
  };
  objects(kCmdDeleteObject, [s] { DeleteObjectCommand(*s); });
  objects(kCmdCopyObject, [s] { CopyObjectCommand(*s); });
  for (const ObjectTypeInfo& t : kObjectTypes) {
    if (t.menuCommand == 0) continue;
    const int32_t id = t.menuCommand;
    objects(id, [s, id] { CreateObjectCommand(*s, id); });
  }
  for (int32_t id : kPassedToMainWindow) {
    bind(id, [w, id] { w->Command(Window::kMain, id); });
  }
}

}  // namespace quob
