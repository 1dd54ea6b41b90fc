/*
 * Translates Qt keys, buttons and modifiers into the program's own codes, and tracks which keys
 * are down. The other functions here rely on KeyFromQt for key codes, except the one for button
 * and modifier flags.
 */
#include "ui/input_events.h"

#include <QKeyEvent>

namespace quob {

int32_t KeyFromQt(int qtKey) {
  // Each range is mapped by its distance from the first key, so both sides must number it without
  // gaps: Key_C becomes kKeyA + 2.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kKeyA + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kKey0 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;  // Shift+Tab arrives as its own key
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Shift:
      return kKeyShift;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Delete:
      return kKeyDelete;
    default:
      return kKeyNone;
  }
}

// Returns the same event, still owned by the caller, for Tab or Shift+Tab, and null for other keys
// or event types.
QKeyEvent* TabKeyPress(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return nullptr;
  auto* key = static_cast<QKeyEvent*>(event);
  return KeyFromQt(key->key()) == kKeyTab ? key : nullptr;
}

int32_t KeyStateFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  int32_t flags = 0;
  if (buttons & Qt::LeftButton) flags |= kStateLeftButton;
  if (buttons & Qt::RightButton) flags |= kStateRightButton;
  if (buttons & Qt::MiddleButton) flags |= kStateMiddleButton;
  if (modifiers & Qt::ShiftModifier) flags |= kStateShift;
  if (modifiers & Qt::ControlModifier) flags |= kStateControl;
  return flags;
}

void HeldKeys::Update(const QKeyEvent& event) {
  // Auto-repeat can deliver release and press pairs for a key that is still held, which would make
  // it flicker.
  if (event.isAutoRepeat()) return;
  const int32_t key = KeyFromQt(event.key());
  // The code is the index into down_, so keys outside 1 to 255 are ignored.
  if (key <= 0 || key >= 256) return;
  down_[size_t(key)] = event.type() == QEvent::KeyPress;
}

}  // namespace quob
