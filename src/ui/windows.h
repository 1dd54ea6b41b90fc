#pragma once

#include <QWidget>
#include <functional>

#include "app/project_state.h"

namespace quob {

class WindowRegistry;

// A window as its create function hands it to the registry: the widget and its refresh (which
// re-reads the state into its controls).
struct CreatedWindow {
  QWidget* widget = nullptr;
  std::function<void()> refresh;
};

// The create functions, one per window of the window table, each defined beside its window.
// A create function builds the window (not shown yet) and binds its commands in its own scope
// of windows.commands(); the registry then gives it the shared behaviour of its row.
CreatedWindow CreateMainWindow(WindowRegistry& windows);
CreatedWindow CreateView3dWindow(WindowRegistry& windows);
CreatedWindow CreateTextureViewWindow(WindowRegistry& windows);
CreatedWindow CreateTextureEditorWindow(WindowRegistry& windows);
CreatedWindow CreateMaterialEditorWindow(WindowRegistry& windows);
CreatedWindow CreateObjectsWindow(WindowRegistry& windows);
CreatedWindow CreateModifiersWindow(WindowRegistry& windows);
CreatedWindow CreateTrackerWindow(WindowRegistry& windows);
CreatedWindow CreateSampleGeneratorWindow(WindowRegistry& windows);

// Creates window `w` with its create function and adds it to the registry; false for a window
// that is not built yet.
bool CreateWindowOf(WindowRegistry& windows, Window w);

// Creates the main window (with the menu commands bound and the recent packs of the last
// session in its File menu), the 3D view and the texture view, not shown yet.
void CreateViewWindows(WindowRegistry& windows);
// Creates the tool windows that exist, in start-up order, and shows them.
void CreateToolWindows(WindowRegistry& windows);

// Binds every main-menu command to its handler in the main window's scope: the one place where
// a menu id meets the operation it runs. Entries without a binding stay disabled.
void BindMenuCommands(WindowRegistry& windows);

}  // namespace quob
