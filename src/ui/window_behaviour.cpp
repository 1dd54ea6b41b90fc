#include "ui/window_behaviour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "app/layout_scheme.h"
#include "app/window_layout.h"
#include "texture/upload.h"
#include "ui/input_events.h"
#include "ui/number_field.h"
#include "ui/window_registry.h"

namespace quob {

WindowBehaviour::WindowBehaviour(WindowRegistry& windows, const WindowRow& row, QWidget* window)
    : QObject(window), windows_(windows), row_(row), window_(window) {
  settle_.setSingleShot(true);
  settle_.setInterval(250);
  connect(&settle_, &QTimer::timeout, this, [this] { settling_ = false; });
  // Pointer moves over the background reach the window without a button held.
  window->setMouseTracking(true);
  // Installed on the application: wheel turns over the window's controls arrive here before
  // the control (a slider, a list) takes them.
  qApp->installEventFilter(this);
}

bool WindowBehaviour::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* target = qobject_cast<QWidget*>(watched);
    return target && target->window() == window_ && OnWheel(static_cast<QWheelEvent*>(event));
  }
  if (watched != window_) return false;
  ProjectState& state = windows_.state();
  switch (event->type()) {
    case QEvent::Close:
      if (row_.toggleCommand != 0 && !windows_.closingDown()) {
        event->ignore();
        windows_.Command(Window::kMain, row_.toggleCommand);
        return true;
      }
      return false;
    case QEvent::Move:
      if (row_.redrawsViewsWhenMoved) {
        state.services.frontend->Redraw();
        UpdateTextureView(state);
      }
      return false;
    case QEvent::Enter:
      PointerEntered(state, windows_, row_.window);
      return false;
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (dragging_) {
        if (mouse->buttons() & Qt::LeftButton) {
          window_->move(mouse->globalPosition().toPoint() - dragOffset_);
          return true;
        }
        dragging_ = false;
      }
      if (mouse->buttons() == Qt::NoButton) PointerEntered(state, windows_, row_.window);
      return false;
    }
    case QEvent::MouseButtonPress:
      return OnButtonPress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      if (dragging_) {
        dragging_ = false;
        return true;
      }
      return false;
    case QEvent::WindowStateChange: {
      // Only the press of the minimize box, not the window system's echo of the new state.
      const auto* change = static_cast<QWindowStateChangeEvent*>(event);
      const bool pressed = window_->isMinimized() && !(change->oldState() & Qt::WindowMinimized);
      if (pressed && row_.pinnedByte >= 0) OnMinimized();
      return false;
    }
    case QEvent::ActivationChange:
      // Asked of the application rather than of this window, so the order in which two of the
      // program's windows lose and gain the activation does not matter.
      state.flags.appActive = QApplication::activeWindow() != nullptr ? 1 : 0;
      return false;
    case QEvent::KeyPress:
      return OnKeyPress(static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

bool WindowBehaviour::OnKeyPress(QKeyEvent* event) {
  const int32_t key = KeyFromQt(event->key());
  ProjectState& state = windows_.state();
  if (row_.schemeKeys && key >= FunctionKey(1) && key <= FunctionKey(kSchemeCount)) {
    state.layout.schemeIndex = key - FunctionKey(1);
    windows_.Command(Window::kMain, kCmdLoadScheme);
    return true;
  }
  if (row_.tabLoadsNextScheme && key == kKeyTab) {
    state.layout.schemeIndex = (state.layout.schemeIndex + 1) % kSchemeCount;
    windows_.Command(Window::kMain, kCmdLoadScheme);
    return true;
  }
  return false;
}

bool WindowBehaviour::OnButtonPress(QMouseEvent* event) {
  if (!row_.dragsByBackground || event->button() != Qt::LeftButton) return false;
  // The window system moves the window as it would from the caption; where it cannot (no
  // window manager), the window follows the pointer itself.
  QWindow* handle = window_->windowHandle();
  if (handle && handle->startSystemMove()) return true;
  dragging_ = true;
  dragOffset_ = event->globalPosition().toPoint() - window_->frameGeometry().topLeft();
  return true;
}

bool WindowBehaviour::OnWheel(QWheelEvent* event) {
  auto* field = qobject_cast<NumberField*>(QApplication::focusWidget());
  if (!field || field->window() != window_) return false;
  field->TurnWheel(event->angleDelta().y(), event->modifiers(), event->buttons());
  return true;
}

void WindowBehaviour::OnMinimized() {
  // The minimize box pins or unpins instead of minimizing: the window comes back at once. The
  // window system may report the minimized state again while the window returns; that report is
  // no new press.
  const bool echo = settling_;
  settling_ = true;
  QWidget* window = window_;
  QTimer::singleShot(0, window, [this, window] {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    settle_.start();
  });
  if (!echo) MinimizePressed(windows_.state(), windows_, row_.window);
}

}  // namespace quob
