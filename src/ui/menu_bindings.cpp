#include "app/command_ids.h"
#include "menu/item_file_menu.h"
#include "menu/object_menu.h"
#include "menu/pack_menu.h"
#include "menu/scene_menu.h"
#include "platform/desktop/manual.h"
#include "scene/object_tables.h"
#include "ui/main_window.h"
#include "ui/windows.h"

namespace quob {

void BindMenuCommands(MainWindow& main, ProjectState& state) {
  ProjectState* s = &state;
  MainWindow* m = &main;
  // File: packs.
  main.Bind(kCmdLoadPack, [s, m] { LoadPackCommand(*s, m->effectLoader()); });
  main.Bind(kCmdLoadPackWithoutTextures,
            [s, m] { LoadPackWithoutTexturesCommand(*s, m->effectLoader()); });
  main.Bind(kCmdSavePack, [s] { SavePackCommand(*s); });
  main.Bind(kCmdSavePackAs, [s] { SavePackAsCommand(*s); });
  main.Bind(kCmdMergePacks, [s, m] { MergePacksCommand(*s, m->effectLoader()); });
  main.Bind(kCmdStatistics, [s] { StatisticsCommand(*s); });
  main.Bind(kCmdMakeHeader, [s] { MakeHeaderCommand(*s); });
  main.Bind(kCmdReloadShaders, [s, m] { m->effectLoader().ReloadEffects(*s); });
  for (int entry = 1; entry <= kRecentPackCount; ++entry) {
    main.Bind(kCmdRecentPack1 + entry - 1,
              [s, m, entry] { OpenRecentPackCommand(*s, m->effectLoader(), entry); });
  }
  // File: single items.
  main.Bind(kCmdLoadTexture, [s] { LoadTextureCommand(*s); });
  main.Bind(kCmdSaveTexture, [s] { SaveTextureCommand(*s); });
  main.Bind(kCmdLoadScene, [s] { LoadSceneCommand(*s); });
  main.Bind(kCmdSaveScene, [s] { SaveSceneCommand(*s); });
  main.Bind(kCmdClearScene, [s] { ClearScene(*s); });
  main.Bind(kCmdLoadMaterial, [s] { LoadMaterialCommand(*s); });
  main.Bind(kCmdSaveMaterial, [s] { SaveMaterialCommand(*s); });
  main.Bind(kCmdChangeFont, [s] { ChangeFontCommand(*s); });
  // Scenes, Objects, Help.
  main.Bind(kCmdAddScene, [s] { AddScene(*s); });
  main.Bind(kCmdDeleteLastScene, [s] { DeleteLastScene(*s); });
  main.Bind(kCmdUngroup, [s] { Ungroup(*s); });
  main.Bind(kCmdCloneGroup, [s] { CloneGroupCommand(*s); });
  main.Bind(kCmdDeleteObject, [s] { DeleteObjectCommand(*s); });
  main.Bind(kCmdCopyObject, [s] { CopyObjectCommand(*s); });
  for (const ObjectTypeInfo& t : kObjectTypes) {
    if (t.menuCommand == 0) continue;
    const int id = t.menuCommand;
    main.Bind(id, [s, id] { CreateObjectCommand(*s, id); });
  }
  main.Bind(kCmdHelp, [s] {
    const FileResult opened = OpenManual(s->programFolder);
    if (!opened.ok) s->services.dialogs->ShowMessage(opened.error, "Help", MessageIcon::kWarning);
  });
}

}  // namespace quob
