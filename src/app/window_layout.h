#pragma once

#include "app/layout_host.h"
#include "app/project_state.h"

namespace quob {

// The layout of the tool windows: five schemes of rectangles and flags, the zoomed mode in
// which the tool windows the pointer is not in shrink, the Windows-menu toggles and the View
// menu. Windows the host does not have are left out; their numbers stay in the layout.

// "Load scheme": reads the scheme file of the current index and places, shows and hides the
// windows from it. A missing file keeps the current layout; a file of another size is refused
// with a note and the layout kept. A rectangle that lies off every screen is placed on the
// nearest screen; the layout keeps the rectangle as read.
void LoadScheme(ProjectState& state, LayoutHost& host);
// F1 ... F5 (index 0 ... 4) and Tab (the next index, 4 wrapping to 0): then "Load scheme".
void SelectScheme(ProjectState& state, LayoutHost& host, int index);
void LoadNextScheme(ProjectState& state, LayoutHost& host);

// "Save scheme": captures the windows' rectangles at their full sizes and writes the scheme
// file of the current index, then lays the windows out again. True when the file was written.
bool SaveScheme(ProjectState& state, LayoutHost& host);

// In zoomed mode the tool windows that are neither hidden nor pinned get their collapsed
// sizes; in both modes the focus owner gets its full rectangle (the main window: raised).
void Relayout(ProjectState& state, LayoutHost& host);

// The Windows-menu toggle: shows a hidden window and clears its hidden flag, or hides a shown
// one and sets it.
void ToggleWindow(ProjectState& state, LayoutHost& host, Window w);

// The pointer entered (or moves over) window `w`: unless AutofocusOff is set, it becomes the
// focus owner, takes the keyboard focus and the windows are laid out again.
void PointerEntered(ProjectState& state, LayoutHost& host, Window w);

// The minimize box of a pinnable tool window (the window is already restored): toggles its
// pinned flag; with AutofocusOff set the window also gets at once the size its new flag gives.
void MinimizePressed(ProjectState& state, LayoutHost& host, Window w);

// The View menu.
void OpenedWindows(ProjectState& state, LayoutHost& host);  // "Opened windows"
void ZoomedWindows(ProjectState& state);                    // "Zoomed windows"
void ResetWindowsAutofocus(ProjectState& state);            // "Reset windows autofocus"
void SetWindowsAutofocus(ProjectState& state);              // "Set windows autofocus"
void ToggleTextureMaterialAutofocus(ProjectState& state);   // "Texture and Material autofocus"

// Whether the scheme file of the current index exists.
bool SchemeSaved(const ProjectState& state);

// The size of a pinnable tool window in zoomed mode while it is not pinned.
WindowSize CollapsedSize(const LayoutHost& host, const WindowRow& row);

// Where a window with outer rectangle `r` is placed: `r` itself while at least a corner's worth
// of it lies on a screen, else moved the shortest way onto the nearest screen.
WindowRect PlaceOnScreens(const WindowRect& r, const std::vector<WindowRect>& screens);

}  // namespace quob
