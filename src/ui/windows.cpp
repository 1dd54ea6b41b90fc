#include "ui/windows.h"

#include "app/command_ids.h"
#include "menu/pack_menu.h"
#include "ui/main_window.h"
#include "ui/texture_view_window.h"
#include "ui/view3d_window.h"

namespace quob {

EditorWindows CreateEditorWindows(ProjectState& state) {
  EditorWindows w;
  w.main = new MainWindow(state);
  RestoreRecentPacks(state);
  w.main->RefreshMenus();
  w.view3d = new View3dWindow(state, *w.main);
  w.textureView = new TextureViewWindow(state, *w.main);
  w.main->AttachWindow(kCmdToggleView3d, w.view3d);
  w.main->AttachWindow(kCmdToggleTextureView, w.textureView);
  return w;
}

}  // namespace quob
