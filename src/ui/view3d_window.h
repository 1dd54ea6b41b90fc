#pragma once

#include <QOpenGLWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/project_state.h"
#include "platform/gfx/device.h"
#include "ui/input_events.h"
#include "ui/view3d_cursors.h"

namespace quob {

namespace gfx {
class OpenGlDevice;
}
class DeviceEffectLoader;
class DeviceTexturesAdapter;
class WindowRegistry;

// The 3D view: owns the graphics device, whose 800 x 600 back buffer it shows scaled into the
// window, and while the device exists puts the services bound to it in place (the slots' device
// textures, the landscape heights, the pack loads' effect files). The window keeps the back
// buffer's aspect when resized (its client area is the back buffer's shape).
//
// Its keys, pointer and wheel move the camera, pick and drag objects and modifier centres, copy
// and paste objects and edit modifier entries; its popups are the Objects menu (Shift), the
// camera menu (Ctrl) and the modifiers window's menu (neither). Commands it sends another window
// go through that window's command scope; while no window binds them, the engine's operation
// runs and the window is refreshed. Its close box, moves, pointer focus and F1 ... F5 are the
// shared window behaviour's.
class View3dWindow : public QOpenGLWidget {
  Q_OBJECT

 public:
  View3dWindow(WindowRegistry& windows, QWidget* owner);
  ~View3dWindow() override;

  // Makes sure the OpenGL context and the device exist (the window must have been shown);
  // false when no OpenGL 3.3 context could be made. Safe to call again.
  bool EnsureDevice();
  gfx::Device* device();

  // Makes the device's context current for work outside painting; calls nest, and the
  // context is let go when the outermost one leaves.
  void EnterContext();
  void LeaveContext();

  // Draws one frame now (Redraw) and shows it.
  void RedrawNow();
  int framesDrawn() const { return framesDrawn_; }

  // The pointer shape shown now.
  View3dCursor shownCursor() const { return shownCursor_; }

 protected:
  void initializeGL() override;
  void paintGL() override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The key table (view3d_keys.cpp).
  void KeyDown(const QKeyEvent& event);
  void KeyUp(const QKeyEvent& event);
  void ToggleQuadView();
  // The popups (view3d_popups.cpp): Shift and Ctrl held delete the current entry, Shift opens
  // the Objects menu, Ctrl the camera menu, neither the modifiers window's menu; a chosen entry
  // runs once the menu has closed.
  void OpenPopup(QPoint globalPos, Qt::KeyboardModifiers modifiers, bool byMenuKey);
  int ExecObjectsPopup(QPoint globalPos);
  int ExecCameraPopup(QPoint globalPos);

  // Sends window `w` command `id`; while nothing there binds it, `run` does the same through
  // the engine.
  void SendOrRun(Window w, int32_t id, const std::function<void()>& run);
  void ShowCursorForState();
  void DeleteCurrentEntry();

  WindowRegistry& windows_;
  ProjectState& state_;
  std::unique_ptr<gfx::OpenGlDevice> device_;
  std::unique_ptr<DeviceTexturesAdapter> deviceTextures_;
  std::unique_ptr<DeviceEffectLoader> effectLoader_;
  int contextDepth_ = 0;
  bool triedDevice_ = false;
  bool keepingAspect_ = false;
  int framesDrawn_ = 0;
  HeldKeys heldKeys_;
  View3dCursors cursors_;
  View3dCursor shownCursor_ = View3dCursor::kNormal;
  // A right click opens its popup once no double click can follow it any more.
  QTimer popupTimer_;
  QPoint popupAt_;
  Qt::KeyboardModifiers popupModifiers_;
  bool rightDoubleClick_ = false;  // from a right double click to the next right press
};

// Binds the 3D view's commands in its scope: the camera menu's, which its keys send too.
void BindView3dCommands(WindowRegistry& windows);

}  // namespace quob
