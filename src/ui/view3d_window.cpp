// The device's GL loader comes before any of Qt's GL headers.
#include "platform/gfx/opengl_device.h"
// (keep first)
#include "ui/view3d_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <cstdio>
#include <string>

#include "render/camera_operations.h"
#include "render/device_textures_adapter.h"
#include "render/dragging.h"
#include "render/effect_loading.h"
#include "render/frame.h"
#include "render/view_editing.h"
#include "render/view_navigation.h"
#include "scene/scene_access.h"
#include "scene/stack_editing.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// Client height that keeps the back buffer's aspect at this width.
int AspectHeight(int width) {
  // Multiplies before dividing, as the integer ratio 600 / 800 alone would be 0. A width of 640
  // gives 384000 / 800 = 480; fractions are dropped.
  return width * kBackBufferHeight / kBackBufferWidth;
}

}  // namespace

// No device is made here: Qt calls initializeGL once the window has a context. Until then device_
// is null, and the drawing and picking code checks for that.
View3dWindow::View3dWindow(WindowRegistry& windows, QWidget* owner)
    : QOpenGLWidget(owner, Qt::Window),
      windows_(windows),
      state_(windows.state()),
      cursors_(windows.state().programFolder) {
  setWindowTitle(QString::fromUtf8(RowOf(Window::kView3d).title));
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  // Qt takes the format when it makes the context, so it must be set before the window is first
  // shown.
  setFormat(format);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is down, and turning the camera with
  // Ctrl alone would get no events.
  setMouseTracking(true);
  move(265, 0);
  resize(640, AspectHeight(640));
  if (!cursors_.problem().empty())
    std::fprintf(stderr, "quobrastine: %s\n", cursors_.problem().c_str());
  setCursor(cursors_.Get(View3dCursor::kNormal));
  popupTimer_.setSingleShot(true);
  connect(&popupTimer_, &QTimer::timeout, this,
          [this] { OpenPopup(popupAt_, popupModifiers_, false); });
}

View3dWindow::~View3dWindow() {
  // The device's GL objects belong to this window's context.
  if (device_) {
    // A default Services supplies the pointers that replace this window's own, so later calls
    // through state_ no longer reach the two objects destroyed below.
    const Services standIns;
    state_.services.deviceTextures = standIns.deviceTextures;
    state_.services.effects = standIns.effects;
    state_.mesh.pictures = nullptr;
    // The loader and the adapter were both built on *device_, so they go before it.
    effectLoader_.reset();
    deviceTextures_.reset();
    makeCurrent();
    device_.reset();
    doneCurrent();
  }
}

void View3dWindow::EnterContext() {
  // Only the outermost call touches the context. Depth 0 to 1 makes it current; a nested call, 1
  // to 2, just counts.
  if (contextDepth_++ == 0) makeCurrent();
}

void View3dWindow::LeaveContext() {
  // Each EnterContext needs exactly one LeaveContext. Going from 2 to 1 keeps the context current
  // for the outer caller; 1 to 0 lets it go.
  if (--contextDepth_ == 0) doneCurrent();
}

gfx::Device* View3dWindow::device() {
  return device_.get();
}

// Waits for initializeGL by running the event loop for up to 50 rounds of 20 ms, so other handlers
// may run inside this call. After an attempt, even a failed one, it answers at once.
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
  // Set before any early return, so that a failed attempt also ends the wait in EnsureDevice.
  triedDevice_ = true;
  QOpenGLContext* ctx = context();
  if (!ctx || !ctx->isValid()) return;
  const QSurfaceFormat f = ctx->format();
  // The context may differ from the format asked for: 3.2 is turned down, while 3.3 and 4.0 pass.
  if (f.majorVersion() < 3 || (f.majorVersion() == 3 && f.minorVersion() < 3)) return;
  std::string error;
  gfx::DeviceOptions options;
  options.initialTextureSize = state_.textures.textureSize;
  device_ = gfx::OpenGlDevice::Create(options, &error);
  if (!device_) {
    std::fprintf(stderr, "quobrastine: the 3D view's device cannot be made: %s\n", error.c_str());
    return;
  }
  // Missing text is only reported; the device stays in use.
  if (!device_->TextError().empty()) {
    std::fprintf(stderr, "quobrastine: no text in the 3D view: %s\n", device_->TextError().c_str());
  }
  // Qt has already made the context current for initializeGL, so no EnterContext is needed here.
  PrepareDevice(state_, *device_);
  // From now on the texture store's uploads reach the slots' textures on this device.
  deviceTextures_ = std::make_unique<DeviceTexturesAdapter>(
      *device_, [this] { EnterContext(); }, [this] { LeaveContext(); });
  // The state gets plain pointers while this window keeps ownership, which is why the destructor
  // must replace them.
  state_.services.deviceTextures = deviceTextures_.get();
  state_.mesh.pictures = deviceTextures_.get();
  // Pack loads and "Reload shaders" load the effect files onto this device.
  effectLoader_ = std::make_unique<DeviceEffectLoader>(
      *device_, [this] { EnterContext(); }, [this] { LeaveContext(); });
  state_.services.effects = effectLoader_.get();
}

// Draws the scene into the device's back buffer; paintGL later copies that to the screen. Does
// nothing without a device or while the window is hidden.
void View3dWindow::RedrawNow() {
  if (!device_ || !isVisible()) return;
  EnterContext();
  Redraw(state_, *device_);
  LeaveContext();
  ++framesDrawn_;
  // A camera slide draws its frames without returning to the event loop: each is shown at once.
  if (state_.flags.cameraSlideActive) {
    repaint();
  } else {
    update();
  }
}

// Only copies the last frame, so uncovering the window does not draw the scene again.
void View3dWindow::paintGL() {
  if (!device_) return;
  // Qt's sizes are in logical pixels and the framebuffer's in device pixels: at a ratio of 1.5, a
  // width of 640 becomes 960.
  const qreal scale = devicePixelRatio();
  device_->DrawBackBufferTo(defaultFramebufferObject(), int(width() * scale),
                            int(height() * scale));
}

void View3dWindow::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  if (keepingAspect_) return;
  const int wanted = AspectHeight(width());
  if (height() != wanted) {
    // The resize below can bring a nested resizeEvent, which this flag makes return early.
    keepingAspect_ = true;
    resize(width(), wanted);
    keepingAspect_ = false;
  }
}

bool View3dWindow::event(QEvent* event) {
  // Tab steps the current entry's modifier type instead of moving the keyboard focus.
  if (QKeyEvent* tab = TabKeyPress(event)) {
    keyPressEvent(tab);
    return true;
  }
  return QOpenGLWidget::event(event);
}

void View3dWindow::keyPressEvent(QKeyEvent* event) {
  // The mouse and wheel handlers ask heldKeys_ about keys such as 'D' and Space, which Qt's
  // modifier flags do not cover.
  heldKeys_.Update(*event);
  KeyDown(*event);
}

void View3dWindow::keyReleaseEvent(QKeyEvent* event) {
  // The window system sends a release before each repeat of a held key: the key is still down.
  if (event->isAutoRepeat()) return;
  heldKeys_.Update(*event);
  KeyUp(*event);
}

void View3dWindow::focusOutEvent(QFocusEvent* event) {
  // Releases go to whichever window has the focus, so a key let go elsewhere would otherwise count
  // as held here.
  heldKeys_.Clear();
  QOpenGLWidget::focusOutEvent(event);
}

void View3dWindow::ShowCursorForState() {
  const View3dCursor wanted = CursorFor(state_.view.cursorState, state_.view.depthDrag);
  // Pointer moves call this each time, so an unchanged shape returns before setCursor.
  if (wanted == shownCursor_) return;
  shownCursor_ = wanted;
  setCursor(cursors_.Get(wanted));
}

void View3dWindow::SendOrRun(Window w, int32_t id, const std::function<void()>& run) {
  if (!windows_.Command(w, id)) run();
}

void View3dWindow::DeleteCurrentEntry() {
  if (CurrentStack(state_).count == 0) return;
  DeleteEntry(state_);
  RefreshDragAnchors(state_);
  state_.services.frontend->Refresh(Window::kModifiers);
}

void View3dWindow::mousePressEvent(QMouseEvent* event) {
  // Qt reports the second press of a double click as a double-click event, not here. The flag
  // therefore lasts through that click's release and ends with the next ordinary press.
  if (event->button() == Qt::RightButton) rightDoubleClick_ = false;
  if (event->button() != Qt::LeftButton || !device_) return;
  const QPoint p = event->position().toPoint();
  EnterContext();
  LeftButtonDown(state_, *device_, p.x(), p.y(), width(), height(), heldKeys_.IsDown('D'));
  LeaveContext();
  // A pick that named a control object ends the control-object cursor.
  ShowCursorForState();
  update();
}

void View3dWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  ViewInteraction& view = state_.view;
  ShowCursorForState();
  view.lastPointerX = p.x();
  view.lastPointerY = state_.render.viewMode == 2 ? -p.y() : p.y();
  const int32_t flags = KeyStateFromQt(event->buttons(), event->modifiers());
  // The flags are compared whole, so an extra button or modifier matches none of these branches.
  if (flags == (kStateLeftButton | kStateShift)) {
    DragStep(state_, DragItem::kObject, p.x(), p.y(), width(), height());
  } else if (flags == kStateLeftButton) {
    DragStep(state_, DragItem::kModifierCentre, p.x(), p.y(), width(), height());
  } else if (flags == kStateControl) {
    RotateCameraByPointer(state_, p.x(), p.y(), width(), height());
    ShowCameraStatus(state_);
    // Leaves before NoteRotationOffset, which is for moves that do not turn the camera.
    return;
  }
  NoteRotationOffset(state_, p.x(), width());
}

void View3dWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    LeftButtonUp(state_, p.x(), p.y());
  } else if (event->button() == Qt::RightButton && !rightDoubleClick_) {
    popupAt_ = event->globalPosition().toPoint();
    popupModifiers_ = event->modifiers();
    // The popup waits out the double-click time, so that a second click can still stop the timer.
    // Position and modifiers are kept from this release.
    popupTimer_.start(QApplication::doubleClickInterval());
  }
}

void View3dWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  Frontend& fe = *state_.services.frontend;
  switch (event->button()) {
    case Qt::LeftButton:
      // With Space or Shift held, a double click adds no entry.
      if (state_.view.pickKey || state_.view.cursorState == 1) return;
      if (CurrentStack(state_).count < kModifierCapacity) {
        CreateEntry(state_);
        RefreshDragAnchors(state_);
      }
      fe.Refresh(Window::kModifiers);
      break;
    case Qt::RightButton:
      // Neither the first click's popup nor this one's opens.
      popupTimer_.stop();
      rightDoubleClick_ = true;
      DeleteCurrentEntry();
      break;
    case Qt::MiddleButton:
      NegateCurrentEntryP3(state_);
      break;
    default:
      break;
  }
}

void View3dWindow::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  // A turn with no vertical part uses the horizontal one.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  if (delta == 0) return;
  if (heldKeys_.IsDown('D')) {
    TurnCameraRoll(state_, delta);
    ShowCameraStatus(state_);
    return;
  }
  const int32_t flags = KeyStateFromQt(event->buttons(), event->modifiers());
  // For a usual notch of 120, s is 60 with only the left button held and 7.5 otherwise.
  const double s = flags == kStateLeftButton ? delta * 0.5 : delta * 0.0625;
  if ((flags & kStateShift) && (flags & kStateControl)) {
    const EntryStep step = s > 0 ? EntryStep::kPrevious : EntryStep::kNext;
    SendOrRun(Window::kModifiers, s > 0 ? kModifiersPreviousEntry : kModifiersNextEntry,
              [this, step] { StepModifierSelection(state_, step); });
  } else if (flags == kStateControl) {
    const bool coarse = heldKeys_.IsDown(kKeySpace) || heldKeys_.IsDown('Z');
    // One notch changes the zoom by 7.5 / 64, about 0.117, with Space or Z held, and by an eighth
    // of that, about 0.015, without.
    ChangeCameraZoom(state_, s * (coarse ? 0.015625 : 0.001953125));
    ShowCameraStatus(state_);
  } else {
    ChangeCurrentEntryValue(state_, flags & kStateShift ? EntryValue::kP4 : EntryValue::kP3, s);
  }
}

void View3dWindow::contextMenuEvent(QContextMenuEvent* event) {
  // A right click opens its popup from its release (see mouseReleaseEvent); the menu key opens
  // one at once, by the window's corner.
  if (event->reason() != QContextMenuEvent::Keyboard) return;
  OpenPopup(frameGeometry().topLeft() + QPoint(5, 5), event->modifiers(), true);
}

CreatedWindow CreateView3dWindow(WindowRegistry& windows) {
  // Binding does not need the device, so the camera commands work even if none can be made. The
  // returned function holds a plain pointer and may be called only while the window exists.
  BindView3dCommands(windows);
  auto* view = new View3dWindow(windows, windows.owner());
  return {view, [view] { view->RedrawNow(); }};
}

}  // namespace quob
