#pragma once

#include <Qt>

class QWidget;

namespace quob {

// The one rule for every window of the editor besides the main window (the 3D view, the texture
// view and the tool windows): a top-level window owned by the main window. The window manager
// keeps it above the main window, raises and minimises it with the main window, and never lets
// the main window cover it; it goes when the main window goes. Its title bar has a close box and
// the `buttons` given (for example Qt::WindowMaximizeButtonHint). Call it in the window's
// constructor, before the window is shown and placed.
void OwnByMainWindow(QWidget& window, QWidget& main, Qt::WindowFlags buttons = {});

}  // namespace quob
