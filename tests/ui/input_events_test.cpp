/*
 * Checks how Qt input becomes the editor's own key codes and key-state flags, and how HeldKeys
 * tracks which keys are down from a sequence of Qt key events. No window or event loop is needed:
 * the values and events are made by hand and passed straight in.
 */
#include "ui/input_events.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace quob {
namespace {

TEST(InputEvents, QtKeysMapToTheWindowsKeyCodes) {
  struct Case {
    int qt;
    int32_t key;
  };
  // Shift+Tab arrives from Qt as Key_Backtab, so both give kKeyTab; a key without a code, here
  // '!', gives kKeyNone.
  const Case cases[] = {
      {Qt::Key_A, 'A'},
      {Qt::Key_Z, 'Z'},
      {Qt::Key_0, '0'},
      {Qt::Key_9, '9'},
      {Qt::Key_F1, kKeyF1},
      {Qt::Key_F6, FunctionKey(6)},
      {Qt::Key_Tab, kKeyTab},
      {Qt::Key_Backtab, kKeyTab},
      {Qt::Key_Backspace, kKeyBackspace},
      {Qt::Key_Space, kKeySpace},
      {Qt::Key_Left, kKeyLeft},
      {Qt::Key_Down, kKeyDown},
      {Qt::Key_Delete, kKeyDelete},
      {Qt::Key_Shift, kKeyShift},
      {Qt::Key_Control, kKeyControl},
      {Qt::Key_Exclam, kKeyNone},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromQt(c.qt), c.key) << c.qt;
}

TEST(InputEvents, ButtonsAndModifiersMapToKeyStateFlags) {
  EXPECT_EQ(KeyStateFromQt(Qt::LeftButton, Qt::NoModifier), kStateLeftButton);
  EXPECT_EQ(KeyStateFromQt(Qt::LeftButton, Qt::ShiftModifier), kStateLeftButton | kStateShift);
  EXPECT_EQ(KeyStateFromQt(Qt::NoButton, Qt::ControlModifier), kStateControl);
  // Alt adds no flag: only the two buttons remain.
  EXPECT_EQ(KeyStateFromQt(Qt::RightButton | Qt::MiddleButton, Qt::AltModifier),
            kStateRightButton | kStateMiddleButton);
}

TEST(InputEvents, HeldKeysFollowPressAndReleaseButNotRepeats) {
  HeldKeys held;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier);
  // The last argument marks an auto-repeat: a key held down sends such releases and must still
  // count as down.
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, QString(), true);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier);
  held.Update(press);
  EXPECT_TRUE(held.IsDown('3'));
  held.Update(repeatRelease);
  EXPECT_TRUE(held.IsDown('3'));
  held.Update(release);
  EXPECT_FALSE(held.IsDown('3'));
}

}  // namespace
}  // namespace quob
