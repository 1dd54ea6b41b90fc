#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "app/window_table.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace quob {

class WindowRegistry;

// What every window does the same way, installed from its table row as an event filter for the
// window (a QWidget or the 3D view's QOpenGLWidget):
// - the close box sends the window's Windows-menu toggle to the main window (hiding it);
// - moving it redraws the 3D view and the texture view;
// - the pointer entering makes it the focus owner and lays the windows out (unless
//   AutofocusOff);
// - the minimize box of a pinnable window toggles its pinned flag and restores it;
// - a left press on its background moves it as if its caption were dragged;
// - activation changes set AppActive;
// - F1 ... F5 and Tab load layout schemes where the row says so;
// - the wheel over it steps the number field that has the keyboard focus.
class WindowBehaviour final : public QObject {
 public:
  WindowBehaviour(WindowRegistry& windows, const WindowRow& row, QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKeyPress(QKeyEvent* event);
  bool OnButtonPress(QMouseEvent* event);
  bool OnWheel(QWheelEvent* event);
  void OnMinimized();

  WindowRegistry& windows_;
  const WindowRow& row_;
  QWidget* window_;
  // From a press of the minimize box until the window has been back a moment.
  bool settling_ = false;
  QTimer settle_;
  // A background drag where the window system cannot move the window itself.
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace quob
