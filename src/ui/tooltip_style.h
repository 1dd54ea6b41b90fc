#pragma once

class QApplication;
class QString;
class QWidget;

namespace quob {

// The tool windows' tooltips: white text on black, shown and shown again at once, at most 100
// pixels wide (longer texts wrap).
void ApplyToolTipStyle(QApplication& app);

// Gives a control its tooltip in the form that wraps at the tooltips' width.
void SetToolTip(QWidget* control, const QString& text);

}  // namespace quob
