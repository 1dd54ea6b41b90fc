#pragma once

#include <QOpenGLWidget>
#include <memory>

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

namespace gfx {
class OpenGlDevice;
}
class DeviceEffectLoader;
class DeviceTexturesAdapter;

// The 3D view: owns the graphics device, whose 800 x 600 back buffer it shows scaled into the
// window, and while the device exists puts the services bound to it in place (the slots' device
// textures, the landscape heights, the pack loads' effect files). The window keeps the back
// buffer's aspect when resized. A left click with Space held picks the object under the
// pointer. Its close box, moves and pointer focus are the shared window behaviour's.
class View3dWindow : public QOpenGLWidget {
  Q_OBJECT

 public:
  View3dWindow(ProjectState& state, QWidget* owner);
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

 protected:
  void initializeGL() override;
  void paintGL() override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ProjectState& state_;
  std::unique_ptr<gfx::OpenGlDevice> device_;
  std::unique_ptr<DeviceTexturesAdapter> deviceTextures_;
  std::unique_ptr<DeviceEffectLoader> effectLoader_;
  int contextDepth_ = 0;
  bool triedDevice_ = false;
  bool keepingAspect_ = false;
  int framesDrawn_ = 0;
};

}  // namespace quob
