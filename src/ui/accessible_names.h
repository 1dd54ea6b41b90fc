#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace quob {

// Gives every control of a window its visible label as its accessible name, as screen readers
// and UI-automation tools find controls by: a button or check box its text (without the
// shortcut marker), a control with a label as buddy that label's text, a group box its title.
// Names a window has set itself stay.
void NameControlsByTheirLabels(QWidget* window);

// The controls of a window that a user can reach (buttons, and everything that takes the
// keyboard focus) without an accessible name, each described by its class and object name: what
// the tests of every window require to be empty.
std::vector<QString> ControlsWithoutAccessibleName(const QWidget* window);

}  // namespace quob
