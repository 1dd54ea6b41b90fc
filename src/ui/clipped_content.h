#pragma once

class QWidget;

namespace quob {

// Puts `content` (a widget with the window's controls in its layout) into the tool window
// `window`, which takes the content's natural size as its own. Made smaller (the layout schemes
// collapse tool windows the pointer is not in), the window shows the top-left part of its
// controls at their own sizes, as a cut-off dialog does, instead of squeezing them; made larger,
// the controls grow with it.
void SetClippedContent(QWidget* window, QWidget* content);

}  // namespace quob
