#pragma once

#include "app/project_state.h"

namespace quob {

class MainWindow;
class TextureViewWindow;
class View3dWindow;

// The editor's top-level windows. The tool windows join as they are built.
struct EditorWindows {
  MainWindow* main = nullptr;
  View3dWindow* view3d = nullptr;
  TextureViewWindow* textureView = nullptr;
};

// Creates the main window (with the recent packs of the last session in its File menu), the 3D
// view and the texture view (not shown yet), and hands the Windows menu the windows it toggles.
// The main window owns the other two.
EditorWindows CreateEditorWindows(ProjectState& state);

// Binds every built menu command to its handler: the one place where a command id meets the
// operation it runs. Entries without a binding stay disabled.
void BindMenuCommands(MainWindow& main, ProjectState& state);

}  // namespace quob
