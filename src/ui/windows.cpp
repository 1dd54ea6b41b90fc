#include "ui/windows.h"

#include "app/command_ids.h"
#include "ui/main_window.h"
#include "ui/texture_view_window.h"
#include "ui/view3d_window.h"

namespace quob {

EditorWindows CreateEditorWindows(ProjectState& state) {
  EditorWindows w;
  w.main = new MainWindow(state);
  w.view3d = new View3dWindow(state, *w.main);
  w.textureView = new TextureViewWindow(state, *w.main);
  w.main->AttachWindow(kCmdToggleView3d, w.view3d);
  w.main->AttachWindow(kCmdToggleTextureView, w.textureView);
  return w;
}

void OpenPackNamedAtStartup(MainWindow& main, ProjectState& state, const std::string& path) {
  // The whole path is kept: a cut one would name another file.
  state.pack.recent[0] = path;
  main.RefreshMenus();
  main.Command(kCmdRecentPack1);
}

}  // namespace quob
