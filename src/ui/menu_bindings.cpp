/*
 * Connects the main window's command ids to the functions that carry them out. CreateMainWindow
 * runs this before it builds the window, so the handlers are in place when the menu entries first
 * work out whether they are enabled. The handlers keep pointers to the project state and the
 * registry, so both must outlive the bindings.
 */
#include "app/command_ids.h"
#include "app/window_layout.h"
#include "menu/item_file_menu.h"
#include "menu/object_menu.h"
#include "menu/pack_menu.h"
#include "menu/scene_menu.h"
#include "platform/desktop/manual.h"
#include "scene/object_tables.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

void BindMenuCommands(WindowRegistry& windows) {
  // The handlers run long after this function returns, so they copy these pointers. Only `bind`,
  // which is used up within this call, captures by reference.
  ProjectState* s = &windows.state();
  WindowRegistry* w = &windows;
  auto bind = [&](int32_t id, CommandScopes::Handler handler) {
    windows.commands().Bind(Window::kMain, id, std::move(handler));
  };
  // File: packs.
  bind(kCmdLoadPack, [s] { LoadPackCommand(*s); });
  bind(kCmdLoadPackWithoutTextures, [s] { LoadPackWithoutTexturesCommand(*s); });
  bind(kCmdSavePack, [s] { SavePackCommand(*s); });
  bind(kCmdSavePackAs, [s] { SavePackAsCommand(*s); });
  bind(kCmdMergePacks, [s] { MergePacksCommand(*s); });
  bind(kCmdStatistics, [s] { StatisticsCommand(*s); });
  bind(kCmdMakeHeader, [s] { MakeHeaderCommand(*s); });
  // The effects service is looked up when the command runs, not when it is bound.
  bind(kCmdReloadShaders, [s] { s->services.effects->ReloadEffects(*s); });
  // Entries count from 1 while ids start at kCmdRecentPack1, so entry 3 has the id kCmdRecentPack1
  // + 2.
  for (int entry = 1; entry <= kRecentPackCount; ++entry) {
    bind(kCmdRecentPack1 + entry - 1, [s, entry] { OpenRecentPackCommand(*s, entry); });
  }
  // File: single items.
  bind(kCmdLoadTexture, [s] { LoadTextureCommand(*s); });
  bind(kCmdSaveTexture, [s] { SaveTextureCommand(*s); });
  bind(kCmdLoadScene, [s] { LoadSceneCommand(*s); });
  bind(kCmdSaveScene, [s] { SaveSceneCommand(*s); });
  bind(kCmdClearScene, [s] { ClearScene(*s); });
  bind(kCmdLoadMaterial, [s] { LoadMaterialCommand(*s); });
  bind(kCmdSaveMaterial, [s] { SaveMaterialCommand(*s); });
  bind(kCmdChangeFont, [s] { ChangeFontCommand(*s); });
  // Scenes and Objects ("Set control object" and "Reset control object" are routed to the
  // objects window's buttons, see kMenuRoutes).
  bind(kCmdAddScene, [s] { AddScene(*s); });
  bind(kCmdDeleteLastScene, [s] { DeleteLastScene(*s); });
  // Covers the full capacity, not just the present scenes, so a scene added later needs no new
  // binding.
  for (int scene = 0; scene < kSceneCapacity; ++scene) {
    bind(SelectSceneCommand(scene), [s, scene] { SelectScene(*s, scene); });
  }
  bind(kCmdUngroup, [s] { Ungroup(*s); });
  bind(kCmdCloneGroup, [s] { CloneGroupCommand(*s); });
  bind(kCmdDeleteObject, [s] { DeleteObjectCommand(*s); });
  bind(kCmdCopyObject, [s] { CopyObjectCommand(*s); });
  for (const ObjectTypeInfo& t : kObjectTypes) {
    // Types with command 0 have no menu entry to bind.
    if (t.menuCommand == 0) continue;
    const int id = t.menuCommand;
    bind(id, [s, id] { CreateObjectCommand(*s, id); });
  }
  // View: layout schemes and autofocus.
  bind(kCmdLoadScheme, [s, w] { LoadScheme(*s, *w); });
  bind(kCmdSaveScheme, [s, w] { SaveScheme(*s, *w); });
  bind(kCmdOpenedWindows, [s, w] { OpenedWindows(*s, *w); });
  bind(kCmdZoomedWindows, [s] { ZoomedWindows(*s); });
  bind(kCmdResetWindowsAutofocus, [s] { ResetWindowsAutofocus(*s); });
  bind(kCmdSetWindowsAutofocus, [s] { SetWindowsAutofocus(*s); });
  bind(kCmdTextureMaterialAutofocus, [s] { ToggleTextureMaterialAutofocus(*s); });
  // Windows: each window's toggle.
  for (const WindowRow& row : kWindowRows) {
    // Rows without a toggle command are skipped; otherwise they would all bind to id 0.
    if (row.toggleCommand == 0) continue;
    const Window window = row.window;
    bind(row.toggleCommand, [s, w, window] { ToggleWindow(*s, *w, window); });
  }
  // Help: the manual in the desktop's browser.
  bind(kCmdHelp, [s] {
    // Only a failure is reported; a manual that opens needs no message.
    const FileResult opened = OpenManual(s->programFolder);
    if (!opened.ok) s->services.dialogs->ShowMessage(opened.error, "Help", MessageIcon::kWarning);
  });
}

}  // namespace quob
