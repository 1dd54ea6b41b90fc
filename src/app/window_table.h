#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/command_ids.h"

namespace quob {

// The windows that show parts of the project, in the order start-up creates them.
enum class Window {
  kMain,
  kView3d,
  kTextureView,
  kTextureEditor,
  kMaterialEditor,
  kObjects,
  kModifiers,
  kTracker,
  kSampleGenerator,
};
constexpr int kWindowCount = 9;

constexpr int WindowIndex(Window w) {
  return static_cast<int>(w);
}

// How "Load scheme" places a window from its stored rectangle.
enum class Placement : uint8_t {
  kNone,             // not placed
  kPositionAndSize,  // the texture view and the 3D view
  kPosition,         // moved to the rectangle's top-left corner, its size kept
};

// Everything the frame knows of one window: its place in the Windows menu, its numbers in the
// layout (WindowLayout) and which of the shared behaviours it has. Nothing else repeats these
// numbers; -1 stands for "none".
struct WindowRow {
  Window window;
  int32_t toggleCommand;  // the Windows-menu entry that shows and hides it; its close box
  int menuPosition;       // position in the Windows menu
  const char* menuText;
  const char* title;
  int hiddenByte;  // WindowLayout::hidden
  int rectSlot;    // WindowLayout::rects
  Placement placement;
  int pinnedByte;  // WindowLayout::pinned; windows with one collapse in zoomed mode
  int focusOwner;  // the number the window makes the focus owner when the pointer enters it
  // The size in zoomed mode while not pinned: width 0 stands for the stored width.
  int collapsedWidth;
  int collapsedHeight;
  bool redrawsViewsWhenMoved;  // moving it redraws the 3D view and the texture view
  bool dragsByBackground;      // a left press on its background moves it
  bool schemeKeys;             // F1 ... F5 load schemes 1 ... 5
  bool tabLoadsNextScheme;
  bool maximizeBox;  // its title bar has one (a pinnable window's has a minimize box)
};

constexpr int kFocusOwnerMain = 255;

// Columns: window, toggle, menu position, menu text, title, hidden byte, rectangle slot,
// placement, pinned byte, focus owner, collapsed width and height, redraws the views when
// moved, drags by its background, F1 ... F5, Tab, maximize box.
inline constexpr std::array<WindowRow, kWindowCount> kWindowRows = {{
    {Window::kMain, 0, -1, "", "QuobrastinE v.2.5.4", -1, -1, Placement::kNone, -1, kFocusOwnerMain,
     0, 0, false, false, true, true, false},
    {Window::kView3d, kCmdToggleView3d, 0, "3d", "3d view: normal mode", 0, 4,
     Placement::kPositionAndSize, -1, 0, 0, 0, true, false, true, false, true},
    {Window::kTextureView, kCmdToggleTextureView, 4, "Texture view", "Texture view", 5, 0,
     Placement::kPositionAndSize, -1, 1, 0, 0, true, false, true, false, false},
    {Window::kTextureEditor, kCmdToggleTextureEditor, 3, "Texture editor", "Texture editor", 4, 1,
     Placement::kPosition, 1, 2, 0, 75, true, true, false, false, false},
    {Window::kMaterialEditor, kCmdToggleMaterialEditor, 5, "Material editor", "Material editor", 6,
     6, Placement::kPosition, 6, 6, 0, 50, true, true, false, false, false},
    {Window::kObjects, kCmdToggleObjects, 1, "Objects", "Objects", 1, 5, Placement::kPosition, 5, 3,
     0, 100, true, true, false, false, false},
    {Window::kModifiers, kCmdToggleModifiers, 2, "Modifers", "Modifiers", 2, 7,
     Placement::kPosition, 7, 4, 86, 237, true, true, false, false, false},
    {Window::kTracker, kCmdToggleTracker, 6, "Tracker", "Tracker (timeline)", 8, 11,
     Placement::kPosition, -1, 7, 0, 0, true, true, false, false, false},
    {Window::kSampleGenerator, kCmdToggleSampleGenerator, 7, "Sample generator",
     "Sample generator [BETA!]", 9, -1, Placement::kNone, -1, -1, 0, 0, false, false, false, false,
     false},
}};

constexpr bool RowsFollowTheWindowOrder() {
  for (int i = 0; i < kWindowCount; ++i) {
    if (WindowIndex(kWindowRows[size_t(i)].window) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheWindowOrder(), "row i of the window table is window i");

constexpr const WindowRow& RowOf(Window w) {
  return kWindowRows[size_t(WindowIndex(w))];
}

// The row whose Windows-menu entry is `toggleCommand`; nullptr for other ids.
constexpr const WindowRow* RowWithToggle(int32_t toggleCommand) {
  for (const WindowRow& r : kWindowRows) {
    if (r.toggleCommand != 0 && r.toggleCommand == toggleCommand) return &r;
  }
  return nullptr;
}

// The row of the window that sets focus owner `owner`; nullptr when no window does.
constexpr const WindowRow* RowWithFocusOwner(int owner) {
  for (const WindowRow& r : kWindowRows) {
    if (r.focusOwner >= 0 && r.focusOwner == owner) return &r;
  }
  return nullptr;
}

// The windows of the Windows menu, from the top.
constexpr std::array<Window, kWindowCount - 1> WindowsMenuOrder() {
  std::array<Window, kWindowCount - 1> order{};
  for (const WindowRow& r : kWindowRows) {
    if (r.menuPosition >= 0) order[size_t(r.menuPosition)] = r.window;
  }
  return order;
}

}  // namespace quob
