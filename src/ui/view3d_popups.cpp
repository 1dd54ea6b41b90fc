// The 3D view's popup menus and the commands they send it.
#include <QAction>
#include <QMenu>

#include "app/command_ids.h"
#include "render/camera_operations.h"
#include "render/dragging.h"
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

// The entries of a popup whose commands run in `scope`: each carries its command id and is
// enabled while the command is bound there.
AddMenuEntry PopupEntries(const CommandScopes& commands, Window scope) {
  return [&commands, scope](QMenu& menu, int id, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    action->setEnabled(commands.IsBound(scope, id));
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
  // The Objects popup's entries do here what they do from the menu bar: they run as the main
  // window's commands ("Set control object" and "Reset control object" reach the objects
  // window's buttons from there). The camera menu's are this window's own.
  Window scope = Window::kView3d;
  if (shift) {
    scope = Window::kMain;
    chosen = ExecObjectsPopup(globalPos);
  } else if (ctrl) {
    chosen = ExecCameraPopup(globalPos);
  } else if (!windows_.OpenModifierPopup(globalPos, byMenuKey)) {
    state_.services.frontend->ShowStatus(
        "The modifier menu belongs to the modifiers window, which is not there.");
  }
  state_.view.cursorState = 0;
  ShowCursorForState();
  // The chosen entry runs after the menu has closed.
  if (chosen != 0) windows_.Command(scope, chosen);
}

int View3dWindow::ExecObjectsPopup(QPoint globalPos) {
  QMenu menu(this);
  FillObjectsMenu(menu, PopupEntries(windows_.commands(), Window::kMain));
  return ExecMenu(menu, globalPos);
}

int View3dWindow::ExecCameraPopup(QPoint globalPos) {
  QMenu menu("camera", this);
  AddMenuEntries(menu, kCameraEntries, PopupEntries(windows_.commands(), Window::kView3d));
  return ExecMenu(menu, globalPos);
}

void BindView3dCommands(WindowRegistry& windows) {
  ProjectState* s = &windows.state();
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
}

}  // namespace quob
