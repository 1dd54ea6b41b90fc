// The device's GL loader comes before any of Qt's GL headers.
#include "platform/gfx/opengl_device.h"
// (keep first)
#include "ui/view3d_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <cstdio>
#include <string>

#include "render/device_textures_adapter.h"
#include "render/dragging.h"
#include "render/effect_loading.h"
#include "render/frame.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// Client height that keeps the back buffer's aspect at this width.
int AspectHeight(int width) {
  return width * kBackBufferHeight / kBackBufferWidth;
}

}  // namespace

View3dWindow::View3dWindow(ProjectState& state, QWidget* owner)
    : QOpenGLWidget(owner, Qt::Window), state_(state) {
  setWindowTitle(QString::fromUtf8(RowOf(Window::kView3d).title));
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  setFormat(format);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  move(265, 0);
  resize(640, AspectHeight(640));
}

View3dWindow::~View3dWindow() {
  // The device's GL objects belong to this window's context.
  if (device_) {
    const Services standIns;
    state_.services.deviceTextures = standIns.deviceTextures;
    state_.services.effects = standIns.effects;
    state_.mesh.pictures = nullptr;
    effectLoader_.reset();
    deviceTextures_.reset();
    makeCurrent();
    device_.reset();
    doneCurrent();
  }
}

void View3dWindow::EnterContext() {
  if (contextDepth_++ == 0) makeCurrent();
}

void View3dWindow::LeaveContext() {
  if (--contextDepth_ == 0) doneCurrent();
}

gfx::Device* View3dWindow::device() {
  return device_.get();
}

bool View3dWindow::EnsureDevice() {
  if (!triedDevice_) {
    // The context is made when the window first becomes visible on screen.
    for (int i = 0; i < 50 && !triedDevice_; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
  return device_ != nullptr;
}

void View3dWindow::initializeGL() {
  triedDevice_ = true;
  QOpenGLContext* ctx = context();
  if (!ctx || !ctx->isValid()) return;
  const QSurfaceFormat f = ctx->format();
  if (f.majorVersion() < 3 || (f.majorVersion() == 3 && f.minorVersion() < 3)) return;
  std::string error;
  gfx::DeviceOptions options;
  options.initialTextureSize = state_.textures.textureSize;
  device_ = gfx::OpenGlDevice::Create(options, &error);
  if (!device_) {
    std::fprintf(stderr, "quobrastine: the 3D view's device cannot be made: %s\n", error.c_str());
    return;
  }
  if (!device_->TextError().empty()) {
    std::fprintf(stderr, "quobrastine: no text in the 3D view: %s\n", device_->TextError().c_str());
  }
  PrepareDevice(state_, *device_);
  // From now on the texture store's uploads reach the slots' textures on this device.
  deviceTextures_ = std::make_unique<DeviceTexturesAdapter>(
      *device_, [this] { EnterContext(); }, [this] { LeaveContext(); });
  state_.services.deviceTextures = deviceTextures_.get();
  state_.mesh.pictures = deviceTextures_.get();
  // Pack loads and "Reload shaders" load the effect files onto this device.
  effectLoader_ = std::make_unique<DeviceEffectLoader>(
      *device_, [this] { EnterContext(); }, [this] { LeaveContext(); });
  state_.services.effects = effectLoader_.get();
}

void View3dWindow::RedrawNow() {
  if (!device_ || !isVisible()) return;
  EnterContext();
  Redraw(state_, *device_);
  LeaveContext();
  ++framesDrawn_;
  update();
}

void View3dWindow::paintGL() {
  if (!device_) return;
  const qreal scale = devicePixelRatio();
  device_->DrawBackBufferTo(defaultFramebufferObject(), int(width() * scale),
                            int(height() * scale));
}

void View3dWindow::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  if (keepingAspect_) return;
  const int wanted = AspectHeight(width());
  if (height() != wanted) {
    keepingAspect_ = true;
    resize(width(), wanted);
    keepingAspect_ = false;
  }
}

void View3dWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) state_.view.pickKey = 1;
  QOpenGLWidget::keyPressEvent(event);
}

void View3dWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) state_.view.pickKey = 0;
  QOpenGLWidget::keyReleaseEvent(event);
}

void View3dWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !device_) return QOpenGLWidget::mousePressEvent(event);
  const QPoint p = event->position().toPoint();
  EnterContext();
  LeftButtonDown(state_, *device_, p.x(), p.y(), width(), height(), false);
  LeaveContext();
  update();
}

void View3dWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QOpenGLWidget::mouseReleaseEvent(event);
  const QPoint p = event->position().toPoint();
  LeftButtonUp(state_, p.x(), p.y());
}

CreatedWindow CreateView3dWindow(WindowRegistry& windows) {
  auto* view = new View3dWindow(windows.state(), windows.owner());
  return {view, [view] { view->RedrawNow(); }};
}

}  // namespace quob
