#include "ui/editor_startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>

#include "app/command_ids.h"
#include "app/first_layout.h"
#include "app/window_layout.h"
#include "menu/pack_menu.h"
#include "scene/undo_snapshots.h"
#include "texture/font_loading.h"
#include "ui/main_window.h"
#include "ui/view3d_window.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// The texture view and the 3D view start at the top left of the main window's client area, side
// by side, so that they leave its menu bar free until a layout scheme places them. The window
// manager frames, places and maximises the main window a little after it is shown; the views are
// placed once its menu bar has stayed where it is for a moment (two seconds at most).
void PlaceBelowMenuBar(WindowRegistry& windows) {
  const QMenuBar* bar = windows.main()->menuBar();
  const auto menuBottom = [bar] { return bar->mapToGlobal(QPoint(0, bar->height())); };
  QElapsedTimer clock;
  clock.start();
  QPoint origin = menuBottom();
  qint64 since = 0;
  while (clock.elapsed() < 2000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    const QPoint now = menuBottom();
    const QWindow* window = windows.main()->windowHandle();
    if (now != origin || !window || !window->isExposed()) {
      origin = now;
      since = clock.elapsed();
    } else if (clock.elapsed() - since >= 150) {
      break;
    }
    QThread::msleep(10);
  }
  windows.widget(Window::kTextureView)->move(origin);
  windows.widget(Window::kView3d)->move(origin + QPoint(265, 0));
}

}  // namespace

bool OpenEditorWindows(WindowRegistry& windows) {
  ProjectState& state = windows.state();
  MainWindow* main = windows.main();
  if (const QScreen* screen = QApplication::primaryScreen()) {
    main->setGeometry(screen->availableGeometry());
  }
  main->showMaximized();
  PlaceBelowMenuBar(windows);
  windows.Show(Window::kTextureView);
  windows.Show(Window::kView3d);
  auto* view3d = static_cast<View3dWindow*>(windows.widget(Window::kView3d));
  const bool device = view3d->EnsureDevice();
  if (!device)
    state.services.dialogs->ShowMessage("Direct3D9 init error", "DX9ENGINE", MessageIcon::kStop);

  // The default font of the text command. Without it the editor still works (the text command
  // draws nothing), so the problem is shown in the status bar instead of stopping start-up.
  if (const FileResult font = LoadFontBitmap(state, "micra.wbmp"); !font.ok) {
    std::fprintf(stderr, "quobrastine: %s\n", font.error.c_str());
    main->ShowStatus(font.error + " The text command draws nothing until a font is chosen.");
  }

  // Undo snapshots of geometry edits, starting from the project as it is now.
  PrepareUndo(state);
  TakeUndoSnapshot(state);

  // The tool windows in their order, then layout scheme 1 places the windows.
  CreateToolWindows(windows);
  windows.WaitForFrames();
  state.layout.schemeIndex = 0;
  // Until scheme 1 is saved, a first layout keeps the windows off the menu bar and each other.
  if (!SchemeSaved(state)) ArrangeFirstLayout(state, windows);
  windows.Command(Window::kMain, kCmdLoadScheme);
  windows.Refresh(Window::kTracker);
  return device;
}

void OpenStartupPack(WindowRegistry& windows, const std::filesystem::path& pack) {
  ProjectState& state = windows.state();
  if (!pack.empty()) OpenPackAtStartup(state, pack);
  windows.Refresh(Window::kMaterialEditor);
  windows.Refresh(Window::kModifiers);
  windows.Refresh(Window::kObjects);
  // The keys reach the 3D view from the start: its window becomes the active one.
  if (QWidget* view3d = windows.widget(Window::kView3d)) {
    view3d->activateWindow();
    view3d->setFocus();
  }
}

}  // namespace quob
