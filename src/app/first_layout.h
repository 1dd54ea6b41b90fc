#pragma once

#include "app/layout_host.h"
#include "app/project_state.h"

namespace quob {

// The layout of a first start, before scheme 1 has ever been saved: without it every window
// would stand where the window manager happens to put it, over the main window's menu bar or
// over each other. The windows are set side by side in the main window's free area:
//   - the texture view at the top left, the 3D view beside it (narrowed, keeping its
//     proportions, where the screen leaves too little room);
//   - the pinnable tool windows in a column on the 3D view's right, at their zoomed-mode sizes;
//   - the tracker under the views, as tall as the free area lets it be;
//   - the sample generator at the right edge where it covers neither view, else hidden (the
//     Windows menu shows it).
// The layout's rectangles receive the full-size places, so that the windows open in place when
// the pointer enters them and "Save scheme" keeps this arrangement.
void ArrangeFirstLayout(ProjectState& state, LayoutHost& host);

}  // namespace quob
