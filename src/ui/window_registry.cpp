/*
 * Carries out the layout code's requests as Qt calls on the editor's windows, which it owns from
 * Add until Remove. Callers speak in outer sizes, frame included, while Qt sizes a widget by its
 * client area, so sizes are converted here in both directions. The calls that measure, place, show
 * or focus a single window expect it to exist, so Exists has to be asked first; Refresh, Note and
 * FreeArea cope without one.
 */
#include "ui/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "ui/accessible_names.h"
#include "ui/main_window.h"
#include "ui/owned_window.h"
#include "ui/window_behaviour.h"

namespace quob {

WindowRegistry::WindowRegistry(ProjectState& state) : state_(state) {}

WindowRegistry::~WindowRegistry() {
  Clear();
}

void WindowRegistry::Add(Window w, QWidget* widget, std::function<void()> refresh) {
  Entry& e = entries_[size_t(WindowIndex(w))];
  if (e.widget) Remove(w);
  const WindowRow& row = RowOf(w);
  if (w != Window::kMain && owner()) {
    // Owned by the main window: it stays above it and goes with it. A pinnable window's minimize
    // box pins it.
    Qt::WindowFlags buttons;
    if (row.maximizeBox) buttons |= Qt::WindowMaximizeButtonHint;
    if (row.pinnedByte >= 0) buttons |= Qt::WindowMinimizeButtonHint;
    OwnByMainWindow(*widget, *owner(), buttons);
  }
  if (widget->windowTitle().isEmpty()) widget->setWindowTitle(QString::fromUtf8(row.title));
  e.widget = widget;
  e.refresh = std::move(refresh);
  // The size at this moment is the full one that StoredSize reports from now on; collapsing the
  // window through Resize does not change it.
  e.storedClientSize = widget->size();
  e.behaviour = new WindowBehaviour(*this, row, widget);
  NameControlsByTheirLabels(widget);
}

// The entry is emptied before the widget is deleted, so code that runs during the destruction
// already finds no window here. For a window that was never added, this deletes a null pointer,
// which does nothing.
void WindowRegistry::Remove(Window w) {
  Entry& e = entries_[size_t(WindowIndex(w))];
  commands_.UnbindAll(w);
  if (w == Window::kModifiers) modifierPopup_ = nullptr;
  if (w == Window::kTracker) timelineListener_ = nullptr;
  QWidget* widget = e.widget;
  e = Entry{};
  delete widget;
}

void WindowRegistry::Clear() {
  // Set first, so it already reads true while the windows are being deleted. A second call, such
  // as the destructor's after an explicit Clear, finds empty entries.
  closingDown_ = true;
  for (int i = kWindowCount - 1; i >= 0; --i) Remove(Window(i));
}

MainWindow* WindowRegistry::main() const {
  return qobject_cast<MainWindow*>(widget(Window::kMain));
}

void WindowRegistry::Refresh(Window w) {
  Entry& e = entries_[size_t(WindowIndex(w))];
  if (e.widget && e.refresh) e.refresh();
}

void WindowRegistry::WaitForFrames() {
  auto framed = [](const QWidget* w) { return w->frameGeometry() != w->geometry(); };
  QApplication::processEvents();
  // Without a window manager nothing gets a frame, the main window neither.
  if (!main() || !framed(main())) return;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    bool all = true;
    for (const Entry& e : entries_) {
      if (e.widget && e.widget->isVisible() && !framed(e.widget)) all = false;
    }
    if (all || waited.elapsed() > 1000) return;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

QSize WindowRegistry::FrameExtra(const QWidget* w) {
  const QSize extra = w->frameGeometry().size() - w->size();
  // A 640 x 480 client in a 646 x 506 frame gives 6 x 26.
  return {std::max(extra.width(), 0), std::max(extra.height(), 0)};
}

WindowRect WindowRegistry::Frame(Window w) const {
  const QRect r = widget(w)->frameGeometry();
  // Right and bottom lie one past the last pixel, unlike QRect::right() and bottom(), so right
  // minus left is the width.
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

WindowSize WindowRegistry::StoredSize(Window w) const {
  const Entry& e = entries_[size_t(WindowIndex(w))];
  const QSize outer = e.storedClientSize + FrameExtra(e.widget);
  return {outer.width(), outer.height()};
}

void WindowRegistry::Move(Window w, int32_t left, int32_t top) {
  widget(w)->move(left, top);
}

void WindowRegistry::Resize(Window w, WindowSize size) {
  QWidget* widget = this->widget(w);
  // With a 6 x 26 frame, an outer size of 240 x 100 leaves a client of 234 x 74. A size smaller
  // than the frame ends at 1.
  const QSize client = QSize(size.width, size.height) - FrameExtra(widget);
  widget->resize(std::max(client.width(), 1), std::max(client.height(), 1));
}

void WindowRegistry::Show(Window w) {
  QWidget* widget = this->widget(w);
  // Clears only the minimized bit, so a maximized window comes back maximized.
  if (widget->isMinimized()) widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
  widget->show();
}

void WindowRegistry::Hide(Window w) {
  widget(w)->hide();
}

void WindowRegistry::Raise(Window w) {
  // The windows it owns stay above the main window (OwnByMainWindow).
  widget(w)->raise();
}

void WindowRegistry::Focus(Window w) {
  QWidget* widget = this->widget(w);
  widget->activateWindow();
  // A child that already has the keyboard focus keeps it.
  if (!widget->isAncestorOf(QApplication::focusWidget())) widget->setFocus(Qt::OtherFocusReason);
}

std::vector<WindowRect> WindowRegistry::Screens() const {
  std::vector<WindowRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect r = s->availableGeometry();
    screens.push_back({r.x(), r.y(), r.x() + r.width(), r.y() + r.height()});
  }
  return screens;
}

WindowRect WindowRegistry::FreeArea() const {
  const MainWindow* m = main();
  if (!m) return {};
  // Between the bottom of the menu bar and the top of the status bar, within the main window's
  // screen. Right after start-up the main window may not be laid out yet, so the bars' places
  // are also taken from the window's own rectangle and the bars' heights.
  const QRect client = m->geometry();
  const int top = std::max(m->menuBar()->mapToGlobal(QPoint(0, m->menuBar()->height())).y(),
                           client.y() + m->menuBar()->sizeHint().height());
  // A client at y 30 that is 1000 high, with a status bar of 22, puts the bottom at 1008.
  const int bottom = client.y() + client.height() - m->statusBar()->sizeHint().height();
  QRect area(client.x(), top, client.width(), bottom - top);
  if (const QScreen* screen = m->screen()) area &= screen->availableGeometry();
  return {area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
}

void WindowRegistry::Note(std::string_view text) {
  if (MainWindow* m = main()) m->ShowStatus(std::string(text));
}

}  // namespace quob
