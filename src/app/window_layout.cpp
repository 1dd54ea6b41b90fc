/*
 * Moves window layouts between scheme files, the layout held in ProjectState and the windows
 * behind LayoutHost. Loading validates the whole file before it changes the layout, then
 * positions, shows or hides, and sizes the windows in separate passes. Relayout is the last step
 * of a focus change and also restores the windows after a save; it derives sizes from the mode,
 * the flags and focusOwner, so callers set those first. Several of the menu commands only set a
 * flag that later calls read.
 */
#include "app/window_layout.h"

#include <algorithm>
#include <system_error>

#include "app/file_dialogs.h"
#include "app/layout_scheme.h"
#include "platform/file_io.h"

namespace quob {

namespace {

// A tool window that collapses in zoomed mode and can be pinned at full size.
bool Pinnable(const WindowRow& row) {
  return row.pinnedByte >= 0;
}

// A window without a hidden byte, such as the main window, counts as shown.
bool Hidden(const ProjectState& s, const WindowRow& row) {
  return row.hiddenByte >= 0 && s.layout.hidden[size_t(row.hiddenByte)] != 0;
}

bool Pinned(const ProjectState& s, const WindowRow& row) {
  return Pinnable(row) && s.layout.pinned[size_t(row.pinnedByte)] != 0;
}

// The slot must not be -1, since it is used as an index unchecked; callers pass only rows that
// have a rectangle slot.
WindowRect StoredRect(const ProjectState& s, int slot) {
  const auto& r = s.layout.rects[size_t(slot)];
  return {r[0], r[1], r[2], r[3]};
}

// The size of the window's rectangle; its stored size while no scheme has given it one.
WindowSize RectSize(const ProjectState& s, const LayoutHost& host, const WindowRow& row) {
  const WindowRect r = StoredRect(s, row.rectSlot);
  if (r.empty()) return host.StoredSize(row.window);
  return {r.width(), r.height()};
}

// Visits the windows in table order and skips those the host does not have, so callbacks may call
// the host without testing for existence.
template <typename F>
void ForEachWindow(const LayoutHost& host, F f) {
  for (const WindowRow& row : kWindowRows) {
    if (host.Exists(row.window)) f(row);
  }
}

// Moves a window to the top-left corner of its rectangle, kept on a screen at its current size.
void MoveToRect(const ProjectState& s, LayoutHost& host, const WindowRow& row,
                const std::vector<WindowRect>& screens) {
  const WindowRect r = StoredRect(s, row.rectSlot);
  // An empty rectangle means no position has been stored, so the window stays where it is.
  if (r.empty()) return;
  const WindowRect frame = host.Frame(row.window);
  const WindowRect placed =
      PlaceOnScreens({r.left, r.top, r.left + frame.width(), r.top + frame.height()}, screens);
  host.Move(row.window, placed.left, placed.top);
}

}  // namespace

WindowSize CollapsedSize(const LayoutHost& host, const WindowRow& row) {
  // The modifiers window has its own width and collapses to 86 x 237; the texture editor's row has
  // width 0, so it keeps its stored width and shrinks to height 75.
  const int32_t width =
      row.collapsedWidth > 0 ? row.collapsedWidth : host.StoredSize(row.window).width;
  return {width, row.collapsedHeight};
}

bool SchemeSaved(const ProjectState& state) {
  const std::filesystem::path path =
      state.programFolder.ReadPath(SchemeFileName(state.layout.schemeIndex));
  // With the error code overload a file system error counts as not saved instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

// Without any screen to compare with, the rectangle comes back unchanged.
WindowRect PlaceOnScreens(const WindowRect& r, const std::vector<WindowRect>& screens) {
  if (screens.empty()) return r;
  // On a screen while a piece of it that can be grabbed lies there.
  const int32_t needW = std::min(r.width(), 32);
  const int32_t needH = std::min(r.height(), 32);
  const WindowRect* nearest = nullptr;
  int64_t nearestDistance = 0;
  for (const WindowRect& s : screens) {
    const int32_t w = std::min(r.right, s.right) - std::max(r.left, s.left);
    const int32_t h = std::min(r.bottom, s.bottom) - std::max(r.top, s.top);
    // A window 300 wide at left 1900 on a screen ending at 1920 shows only 20 of the 32 pixels
    // needed, so it is moved. The tests against 0 matter for an empty rectangle, whose needed size
    // would be 0 or less.
    if (w >= needW && h >= needH && w > 0 && h > 0) return r;
    // The gap between window and screen along each axis, 0 where they overlap or touch. It is
    // computed in 64 bits because coordinates read from a file can be far apart.
    const int64_t dx = std::max({int64_t(s.left) - r.right, int64_t(r.left) - s.right, int64_t{0}});
    const int64_t dy = std::max({int64_t(s.top) - r.bottom, int64_t(r.top) - s.bottom, int64_t{0}});
    const int64_t distance = dx * dx + dy * dy;
    // The strict comparison keeps the earlier screen in the list when two are equally near.
    if (!nearest || distance < nearestDistance) {
      nearest = &s;
      nearestDistance = distance;
    }
  }
  const WindowRect& s = *nearest;
  // The shortest move that brings it inside; a window larger than the screen keeps its top-left
  // corner on the screen.
  const int32_t left = std::max(s.left, std::min(r.left, s.right - r.width()));
  // The inner min pulls the far edge in and the outer max then protects the near one: height 300
  // at top 900 on a screen from 0 to 1080 moves to 780, while height 1200 gives -120 and ends at
  // 0.
  const int32_t top = std::max(s.top, std::min(r.top, s.bottom - r.height()));
  return {left, top, left + r.width(), top + r.height()};
}

void LoadScheme(ProjectState& state, LayoutHost& host) {
  WindowLayout& layout = state.layout;
  const std::string name = SchemeFileName(layout.schemeIndex);
  const std::filesystem::path path = state.programFolder.ReadPath(name);
  // Tested before reading so that a scheme never saved gets its own note rather than a read error.
  if (!SchemeSaved(state)) {
    host.Note("Layout scheme " + std::to_string(layout.schemeIndex + 1) +
              " has not been saved yet (\"Save scheme\" in the View menu saves it as " + name +
              ").");
    return;
  }
  // The extra byte exposes a file that is too long: got becomes 225 and the exact size check
  // refuses it, instead of accepting its first 224 bytes.
  std::array<uint8_t, kSchemeFileBytes + 1> bytes{};
  size_t got = 0;
  if (const FileResult read = ReadFilePrefix(path, bytes.data(), bytes.size(), &got); !read.ok) {
    host.Note(read.error + " The layout stays as it is.");
    return;
  }
  SchemeFields fields;
  if (!ReadSchemeBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), got),
                       &fields)) {
    host.Note("\"" + path.string() + "\" is not a layout scheme: it holds " +
              (got > kSchemeFileBytes ? "more than " + std::to_string(kSchemeFileBytes)
                                      : std::to_string(got)) +
              " bytes instead of " + std::to_string(kSchemeFileBytes) +
              ". The layout stays as it is.");
    return;
  }
  // Nothing before this point changes the layout, so each early return above leaves it whole.
  layout.rects = fields.rects;
  layout.pinned = fields.pinned;
  layout.hidden = fields.hidden;
  state.flags.autofocusOff = fields.autofocusOff;
  layout.openedMode = fields.openedMode;

  const std::vector<WindowRect> screens = host.Screens();
  ForEachWindow(host, [&](const WindowRow& row) {
    if (row.placement == Placement::kPositionAndSize) {
      const WindowRect r = StoredRect(state, row.rectSlot);
      if (r.empty()) return;
      const WindowRect placed = PlaceOnScreens(r, screens);
      host.Move(row.window, placed.left, placed.top);
      host.Resize(row.window, {placed.width(), placed.height()});
    } else if (row.placement == Placement::kPosition) {
      MoveToRect(state, host, row, screens);
    }
  });
  // Visibility follows placement, so a window that becomes visible is already in its new position.
  ForEachWindow(host, [&](const WindowRow& row) {
    if (row.hiddenByte < 0) return;
    if (Hidden(state, row)) {
      host.Hide(row.window);
    } else {
      host.Show(row.window);
    }
  });
  // Runs after the flags are applied; hidden windows keep their size.
  ForEachWindow(host, [&](const WindowRow& row) {
    if (!Pinnable(row) || Hidden(state, row)) return;
    host.Resize(row.window,
                Pinned(state, row) ? RectSize(state, host, row) : CollapsedSize(host, row));
  });
}

void SelectScheme(ProjectState& state, LayoutHost& host, int index) {
  if (index < 0 || index >= kSchemeCount) return;
  // Stored before loading, so the choice stands even if the file is missing: SaveScheme then
  // writes to this index and LoadNextScheme continues from it.
  state.layout.schemeIndex = index;
  LoadScheme(state, host);
}

void LoadNextScheme(ProjectState& state, LayoutHost& host) {
  SelectScheme(state, host, (state.layout.schemeIndex + 1) % kSchemeCount);
}

bool SaveScheme(ProjectState& state, LayoutHost& host) {
  WindowLayout& layout = state.layout;
  // Full rectangles: the collapsed windows at their stored sizes first.
  ForEachWindow(host, [&](const WindowRow& row) {
    if (Pinnable(row)) host.Resize(row.window, host.StoredSize(row.window));
  });
  // Must follow the resizing above, or collapsed sizes would be captured as the full rectangles.
  ForEachWindow(host, [&](const WindowRow& row) {
    if (row.rectSlot < 0) return;
    const WindowRect r = host.Frame(row.window);
    layout.rects[size_t(row.rectSlot)] = {r.left, r.top, r.right, r.bottom};
  });
  SchemeFields fields;
  // Slots of no window are written as zeros; those of windows not built yet keep what the
  // layout holds.
  for (const WindowRow& row : kWindowRows) {
    if (row.rectSlot >= 0) fields.rects[size_t(row.rectSlot)] = layout.rects[size_t(row.rectSlot)];
  }
  fields.pinned = layout.pinned;
  fields.hidden = layout.hidden;
  fields.autofocusOff = state.flags.autofocusOff;
  fields.openedMode = layout.openedMode;
  const std::string name = SchemeFileName(layout.schemeIndex);
  const std::filesystem::path path = state.programFolder.WritePath(name);
  const std::array<uint8_t, kSchemeFileBytes> bytes = WriteSchemeBytes(fields);
  // An empty path becomes an ordinary failure, so both kinds of error reach the same report below.
  const FileResult written =
      path.empty()
          ? FileResult::Failure("The program folder \"" +
                                state.programFolder.userFolder().string() + "\" cannot be created.")
          : WriteFileAtomically(
                path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Done whether or not the write succeeded, because the capture has enlarged the pinnable
  // windows.
  Relayout(state, host);
  ForEachWindow(host, [&](const WindowRow& row) {
    if (Hidden(state, row)) host.Hide(row.window);
  });
  if (!ReportIfFailed(state, written, "Save scheme")) return false;
  host.Note("Layout scheme " + std::to_string(layout.schemeIndex + 1) + " saved as \"" +
            path.string() + "\".");
  return true;
}

void Relayout(ProjectState& state, LayoutHost& host) {
  if (state.layout.openedMode == 0) {
    ForEachWindow(host, [&](const WindowRow& row) {
      // Hidden windows must be skipped, since the Show below would reveal them while their flag
      // still says hidden.
      if (!Pinnable(row) || Hidden(state, row) || Pinned(state, row)) return;
      host.Resize(row.window, CollapsedSize(host, row));
      host.Show(row.window);
    });
  }
  // Comes after the collapsing pass, so the focus owner ends at full size even if that pass has
  // just shrunk it.
  const int owner = state.layout.focusOwner;
  if (owner == kFocusOwnerMain) {
    if (host.Exists(Window::kMain)) host.Raise(Window::kMain);
    return;
  }
  const WindowRow* row = RowWithFocusOwner(owner);
  if (row && Pinnable(*row) && host.Exists(row->window)) {
    host.Resize(row->window, RectSize(state, host, *row));
  }
}

void ToggleWindow(ProjectState& state, LayoutHost& host, Window w) {
  const WindowRow& row = RowOf(w);
  if (row.hiddenByte < 0 || !host.Exists(w)) return;
  // A reference into the layout, so the assignments below update the stored flag.
  uint8_t& hidden = state.layout.hidden[size_t(row.hiddenByte)];
  if (hidden != 0) {
    host.Show(w);
    hidden = 0;
  } else {
    host.Hide(w);
    hidden = 1;
  }
}

void PointerEntered(ProjectState& state, LayoutHost& host, Window w) {
  const WindowRow& row = RowOf(w);
  if (row.focusOwner < 0 || state.flags.autofocusOff != 0) return;
  // Further pointer movement inside the same window stops here, without another focus call or
  // layout pass.
  if (state.layout.focusOwner == row.focusOwner) return;
  host.Focus(w);
  // Set before Relayout, which reads it to decide which window gets its full rectangle.
  state.layout.focusOwner = row.focusOwner;
  Relayout(state, host);
}

void MinimizePressed(ProjectState& state, LayoutHost& host, Window w) {
  const WindowRow& row = RowOf(w);
  if (!Pinnable(row) || !host.Exists(w)) return;
  uint8_t& pinned = state.layout.pinned[size_t(row.pinnedByte)];
  if (state.flags.autofocusOff != 0) {
    // Pinned until now: it collapses; not pinned: it opens to its stored size.
    const bool opened = state.layout.openedMode != 0;
    // Reads the flag before it is toggled below. In zoomed mode a pinned window collapses and an
    // unpinned one opens; in opened mode both get the stored size.
    host.Resize(w, pinned != 0 && !opened ? CollapsedSize(host, row) : host.StoredSize(w));
  }
  pinned = pinned != 0 ? 0 : 1;
  host.Focus(w);
}

void OpenedWindows(ProjectState& state, LayoutHost& host) {
  state.layout.openedMode = 1;
  const WindowRow& tracker = RowOf(Window::kTracker);
  if (host.Exists(tracker.window)) MoveToRect(state, host, tracker, host.Screens());
  ForEachWindow(host, [&](const WindowRow& row) {
    // Ignores the pinned and hidden flags and leaves them unchanged, so they still apply when
    // zoomed mode returns.
    if (Pinnable(row)) host.Resize(row.window, host.StoredSize(row.window));
  });
  if (host.Exists(Window::kMain)) host.Raise(Window::kMain);
}

void ZoomedWindows(ProjectState& state) {
  // No window changes size here; unpinned ones collapse at the next Relayout.
  state.layout.openedMode = 0;
}

void ResetWindowsAutofocus(ProjectState& state) {
  // Despite the word reset, this turns autofocus off: PointerEntered then returns early and the
  // focus owner stays as it is.
  state.flags.autofocusOff = 1;
}

void SetWindowsAutofocus(ProjectState& state) {
  state.flags.autofocusOff = 0;
}

void ToggleTextureMaterialAutofocus(ProjectState& state) {
  state.layout.textureMaterialAutofocus = state.layout.textureMaterialAutofocus != 0 ? 0 : 1;
}

}  // namespace quob
