#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace quob::test {

// The control of `window` that a screen reader finds by `name` (its accessible name), as a user
// or an automation tool reaches it; the first in the window's order when several share it.
template <typename T = QWidget>
T* Control(QWidget* window, const QString& name) {
  for (T* w : window->findChildren<T*>()) {
    if (w->accessibleName() == name) return w;
  }
  ADD_FAILURE() << "no control named \"" << name.toStdString() << "\"";
  return nullptr;
}

// Replaces the text of a field key by key, as typing over a selection does (each key is an
// edit of its own).
inline void TypeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// One wheel turn of `delta` (120 a notch) over `over`, with the modifier keys and buttons held.
inline void TurnWheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButtons buttons = Qt::NoButton) {
  QWheelEvent e(QPointF(3, 3), over->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, delta),
                buttons, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &e);
}

// Shows `window`, makes it the active window and gives `field` the keyboard focus, as a click
// into the field does.
inline void FocusField(QWidget* window, QWidget* field) {
  window->show();
  QApplication::processEvents();
  QApplication::setActiveWindow(window);
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);
}

}  // namespace quob::test
