#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "app/window_table.h"

namespace quob {

// Command handlers, one scope per window: an id means one thing within its window's scope (in
// the main window 32819 opens recent pack 4, in the 3D view it is "zoom min"). Each window binds
// its own handlers; other windows send it commands through Run.
class CommandScopes {
 public:
  using Handler = std::function<void()>;

  // Binds `id` in `scope`. An id already bound there keeps its first handler: false, and the
  // clash is counted (a test requires none).
  bool Bind(Window scope, int32_t id, Handler handler);
  // Takes every handler of a window's scope away (the window is going).
  void UnbindAll(Window scope);

  // A main-menu entry that stands for a command of another window is bound where that command
  // is (see kMenuRoutes).
  bool IsBound(Window scope, int32_t id) const;
  // Runs the handler of `id` in `scope`, following the main menu's routes; false when nothing
  // is bound.
  bool Run(Window scope, int32_t id);

  int clashes() const { return clashes_; }

 private:
  std::array<std::map<int32_t, Handler>, kWindowCount> handlers_;
  int clashes_ = 0;
};

// Main-menu entries that send another window the command of one of its controls.
struct MenuRoute {
  int32_t menuCommand;
  Window window;
  int32_t command;
};
inline constexpr MenuRoute kMenuRoutes[] = {
    {kCmdSetControlObject, Window::kObjects, kObjectsSetControlObject},
    {kCmdResetControlObject, Window::kObjects, kObjectsResetControlObject},
};

}  // namespace quob
