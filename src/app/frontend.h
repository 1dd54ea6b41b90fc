#pragma once

#include <string_view>

#include "app/window_table.h"

namespace quob {

// What engine operations ask of the windows: redraws, refreshes, titles and progress. The
// editor implements it; the command-line tool and most tests use the defaults, which do
// nothing. A window's own feed (the texture editor's history) has its own interface.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Draws the 3D view once.
  virtual void Redraw() {}
  // Draws the 3D view once when a user sees it: the redraws that only show progress or a new
  // state (a pack load's after every texture). A frontend without a view on screen draws
  // nothing here; work that needs the frame itself (RenderScene's capture, camera slides)
  // calls Redraw.
  virtual void RedrawIfShown() {}
  // Re-reads the state into a window's controls (for the main window: its Scenes menu and
  // recent-pack entries).
  virtual void Refresh(Window window) {}
  // Sets a window's title text.
  virtual void SetWindowTitle(Window window, std::string_view title) {}
  // Shows stage ViewStage of the current texture in the texture view (the device upload is the
  // engine's, see UpdateTextureView).
  virtual void ShowTextureView() {}

  // One line in the main window's status bar (a problem that needs no answer, what a pick
  // selected).
  virtual void ShowStatus(std::string_view text) {}
  // The playing timeline moved on: another old-style row plays, or a new-style entry fired.
  virtual void TimelineMoved() {}

  // Progress of long work, `done` of `total` items.
  virtual void Progress(std::string_view what, int done, int total) {}
};

}  // namespace quob
