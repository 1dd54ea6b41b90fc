#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/window_table.h"

namespace quob {

// A window's outer rectangle in screen coordinates, its frame included; right and bottom lie
// just outside it, so the width is right - left.
struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool empty() const { return width() <= 0 || height() <= 0; }
  bool operator==(const WindowRect&) const = default;
};

struct WindowSize {
  int32_t width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// What the layout schemes ask of the windows: the editor answers with its Qt windows, the tests
// with a fake. Windows that do not exist (yet) are never asked about anything but Exists.
class LayoutHost {
 public:
  virtual ~LayoutHost() = default;

  virtual bool Exists(Window w) const = 0;
  // The outer rectangle on the screen.
  virtual WindowRect Frame(Window w) const = 0;
  // The full size the window was built with (the size "Save scheme" captures it at).
  virtual WindowSize StoredSize(Window w) const = 0;
  // Moves the outer top-left corner, keeping the size.
  virtual void Move(Window w, int32_t left, int32_t top) = 0;
  // Gives the window this outer size, keeping the position.
  virtual void Resize(Window w, WindowSize size) = 0;
  virtual void Show(Window w) = 0;
  virtual void Hide(Window w) = 0;
  // To the top of the stacking order, neither moved nor resized.
  virtual void Raise(Window w) = 0;
  // Gives the window the keyboard focus.
  virtual void Focus(Window w) = 0;
  // The screens' usable areas.
  virtual std::vector<WindowRect> Screens() const = 0;
  // The part of the screen the main window leaves to the other windows: below its menu bar and
  // above its status bar.
  virtual WindowRect FreeArea() const = 0;
  // A lasting note in the main window's status bar.
  virtual void Note(std::string_view text) = 0;
};

}  // namespace quob
