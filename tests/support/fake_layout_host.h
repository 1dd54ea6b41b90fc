/*
 * Stands in for the desktop behind LayoutHost, so layout code can run without real windows. A test
 * places windows with Add, lets the layout work on the host, then reads the frames, flags and call
 * lists left behind. Frame, size and visibility calls share one map and look windows up with at(),
 * which throws std::out_of_range for a window that was not added, so ask Exists first.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/layout_host.h"

namespace quob::test {

// Windows as rectangles on a 1280 x 1024 screen; records what the layout asks of them.
class FakeHost final : public LayoutHost {
 public:
  struct Fake {
    WindowRect frame;
    WindowSize stored;
    bool visible = true;
  };
  std::map<Window, Fake> windows;
  std::vector<WindowRect> screens{{0, 0, 1280, 1024}};
  WindowRect freeArea{0, 50, 1280, 1000};  // below the menu bar, above the status bar
  std::vector<std::string> notes;
  std::vector<Window> raised, focused;

  // A window at (left, top) with its stored (full) size.
  void Add(Window w, int32_t left, int32_t top, WindowSize stored) {
    windows[w] = Fake{{left, top, left + stored.width, top + stored.height}, stored, true};
  }
  WindowSize SizeOf(Window w) const {
    const WindowRect& r = windows.at(w).frame;
    return {r.width(), r.height()};
  }

  bool Exists(Window w) const override { return windows.count(w) != 0; }
  WindowRect Frame(Window w) const override { return windows.at(w).frame; }
  WindowSize StoredSize(Window w) const override { return windows.at(w).stored; }
  void Move(Window w, int32_t left, int32_t top) override {
    WindowRect& r = windows.at(w).frame;
    // The new rectangle is built in full before it is assigned, so width and height still come
    // from the old frame.
    r = {left, top, left + r.width(), top + r.height()};
  }
  void Resize(Window w, WindowSize size) override {
    WindowRect& r = windows.at(w).frame;
    // The top left corner stays put, and the stored size does not follow.
    r.right = r.left + size.width;
    r.bottom = r.top + size.height;
  }
  void Show(Window w) override { windows.at(w).visible = true; }
  void Hide(Window w) override { windows.at(w).visible = false; }
  void Raise(Window w) override { raised.push_back(w); }
  void Focus(Window w) override { focused.push_back(w); }
  std::vector<WindowRect> Screens() const override { return screens; }
  WindowRect FreeArea() const override { return freeArea; }
  void Note(std::string_view text) override { notes.emplace_back(text); }
};

}  // namespace quob::test
