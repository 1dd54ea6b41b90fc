/*
 * Computes a starting arrangement in one pass over the windows that exist, moving them through the
 * host and recording rectangles in state.layout. Each step feeds the next, so their order matters:
 * the column width limits the 3D view, the views' edges place the column and the tracker, and the
 * rectangles already taken decide where the sample generator fits. An empty free area leaves
 * everything as it was.
 */
#include "app/first_layout.h"

#include <algorithm>
#include <vector>

#include "app/window_layout.h"

namespace quob {

namespace {

WindowRect At(int32_t left, int32_t top, WindowSize size) {
  return {left, top, left + size.width, top + size.height};
}

bool Overlap(const WindowRect& a, const WindowRect& b) {
  // Right and bottom are exclusive, so a window ending at x = 400 and one starting there do not
  // overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const WindowRect& r, const WindowRect& area) {
  return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
         r.bottom <= area.bottom;
}

}  // namespace

void ArrangeFirstLayout(ProjectState& state, LayoutHost& host) {
  const WindowRect area = host.FreeArea();
  if (area.empty()) return;
  WindowLayout& layout = state.layout;
  // Places a window with its full rectangle, shown at `shown`, and keeps the rectangle.
  const auto put = [&](Window w, const WindowRect& full, WindowSize shown) {
    host.Move(w, full.left, full.top);
    host.Resize(w, shown);
    const int slot = RowOf(w).rectSlot;
    // A negative slot means the layout keeps no rectangle for this window, so it is only moved and
    // sized.
    if (slot >= 0) layout.rects[size_t(slot)] = {full.left, full.top, full.right, full.bottom};
  };

  int32_t columnWidth = 0;
  // Full widths count even if the windows will be shown collapsed, since they need that room when
  // they open.
  for (const WindowRow& row : kWindowRows) {
    if (row.pinnedByte >= 0 && host.Exists(row.window)) {
      columnWidth = std::max(columnWidth, host.StoredSize(row.window).width);
    }
  }

  // The views, side by side from the top left.
  std::vector<WindowRect> taken;
  int32_t x = area.left;
  int32_t viewsBottom = area.top;
  if (host.Exists(Window::kTextureView)) {
    const WindowRect r = At(x, area.top, host.StoredSize(Window::kTextureView));
    put(Window::kTextureView, r, {r.width(), r.height()});
    x = r.right;
    viewsBottom = std::max(viewsBottom, r.bottom);
    taken.push_back(r);
  }
  if (host.Exists(Window::kView3d)) {
    WindowSize size = host.StoredSize(Window::kView3d);
    // Narrowed to leave the tool column its room, down to half its width.
    const int32_t room = area.right - columnWidth - x;
    // For a view of 800 x 600 and a room of 500, the width becomes max(500, 400) = 500 and the
    // height 600 * 500 / 800 = 375. With a room of 300 the width stops at 400, and the column then
    // overlaps the view. The product is taken in 64 bits so that it cannot overflow.
    if (room < size.width && size.width > 0) {
      const int32_t width = std::max(room, size.width / 2);
      size = {width, int32_t(int64_t(size.height) * width / size.width)};
    }
    const WindowRect r = At(x, area.top, size);
    put(Window::kView3d, r, size);
    x = r.right;
    viewsBottom = std::max(viewsBottom, r.bottom);
    taken.push_back(r);
  }

  // The tool windows that collapse, one under the other, at the sizes the mode gives them.
  const int32_t columnLeft = std::max(area.left, std::min(x, area.right - columnWidth));
  int32_t columnBottom = area.top;
  for (const WindowRow& row : kWindowRows) {
    if (row.pinnedByte < 0 || !host.Exists(row.window)) continue;
    const WindowSize stored = host.StoredSize(row.window);
    const WindowSize shown = layout.openedMode != 0 ? stored : CollapsedSize(host, row);
    put(row.window, At(columnLeft, columnBottom, stored), shown);
    // The step is the shown height, so collapsed windows stack tightly while their recorded full
    // rectangles may overlap.
    columnBottom += shown.height;
  }

  if (host.Exists(Window::kTracker)) {
    const WindowSize stored = host.StoredSize(Window::kTracker);
    // The height stays at least 1 even when the views reach the bottom of the area.
    const WindowSize size = {std::min(stored.width, area.width()),
                             std::min(stored.height, std::max(area.bottom - viewsBottom, 1))};
    const WindowRect r = At(area.left, viewsBottom, size);
    put(Window::kTracker, r, size);
    taken.push_back(r);
  }

  if (host.Exists(Window::kSampleGenerator)) {
    const WindowSize size = host.StoredSize(Window::kSampleGenerator);
    const int32_t left = area.right - size.width;
    // The top right corner is tried first, then the same edge below the column. Only the views and
    // the tracker are in taken, so the column's windows do not rule out a spot.
    for (const WindowRect& r : {At(left, area.top, size), At(left, columnBottom, size)}) {
      if (Inside(r, area) && std::none_of(taken.begin(), taken.end(),
                                          [&](const WindowRect& t) { return Overlap(r, t); })) {
        host.Move(Window::kSampleGenerator, r.left, r.top);
        return;
      }
    }
    const int hidden = RowOf(Window::kSampleGenerator).hiddenByte;
    // The flag is set together with the hiding so that the layout agrees with what is on screen.
    layout.hidden[size_t(hidden)] = 1;
    host.Hide(Window::kSampleGenerator);
  }
}

}  // namespace quob
