#pragma once

#include <Qt>
#include <bitset>
#include <cstdint>

class QEvent;
class QKeyEvent;

namespace quob {

// Keys as the windows' key handling names them: letters and digits by their capital character,
// the rest by these codes (the numbering the stored key handling was written against).
enum KeyCode : int32_t {
  kKeyNone = 0,
  kKeyBackspace = 0x08,
  kKeyTab = 0x09,
  kKeyReturn = 0x0D,
  kKeyShift = 0x10,
  kKeyControl = 0x11,
  kKeyEscape = 0x1B,
  kKeySpace = 0x20,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyDelete = 0x2E,
  kKey0 = '0',    // '0'..'9'
  kKeyA = 'A',    // 'A'..'Z'
  kKeyF1 = 0x70,  // F1..F12: 0x70..0x7B
};

constexpr int32_t FunctionKey(int n) {
  return kKeyF1 + n - 1;
}

// Key-state flags of pointer and wheel events: which buttons and modifier keys are down.
enum KeyStateFlag : int32_t {
  kStateLeftButton = 0x01,
  kStateRightButton = 0x02,
  kStateShift = 0x04,
  kStateControl = 0x08,
  kStateMiddleButton = 0x10,
};

// The key code of a Qt key (kKeyNone for keys the windows do not handle).
int32_t KeyFromQt(int qtKey);

// The event as a key press of Tab (with or without Shift), else nullptr: windows that give Tab
// a meaning of their own take it before Qt moves the keyboard focus with it.
QKeyEvent* TabKeyPress(QEvent* event);

// The key-state flags of a pointer or wheel event.
int32_t KeyStateFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// Which keys are down now, for handling that reads a key held while something else happens
// (a digit held while the wheel turns). Auto-repeats do not change it.
class HeldKeys {
 public:
  void Update(const QKeyEvent& event);
  bool IsDown(int32_t key) const { return key > 0 && key < 256 && down_[size_t(key)]; }
  void Clear() { down_.reset(); }

 private:
  std::bitset<256> down_;
};

}  // namespace quob
