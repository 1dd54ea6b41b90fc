#include "ui/owned_window.h"

#include <QWidget>

namespace quob {

void OwnByMainWindow(QWidget& window, QWidget& main, Qt::WindowFlags buttons) {
  // A plain Qt::Window is an independent top-level window on X11 (no WM_TRANSIENT_FOR), which
  // the window manager stacks below the main window whenever that is clicked. A tool window of a
  // parent is transient for it.
  window.setParent(&main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | buttons);
}

}  // namespace quob
