/*
 * Connects main menu command ids to the scene functions and the manual.
 */
#include "app/command_ids.h"
#include "app/scene_commands.h"
#include "platform/desktop/manual.h"
#include "ui/main_window.h"
#include "ui/windows.h"

namespace quob {

void BindMenuCommands(MainWindow& main, ProjectState& state) {
  // The handlers copy this pointer, so the state must outlive the bindings. Capturing the
  // reference's address avoids copying the project.
  ProjectState* s = &state;
  main.Bind(kCmdAddScene, [s] { AddScene(*s); });
  main.Bind(kCmdDeleteLastScene, [s] { DeleteLastScene(*s); });
  main.Bind(kCmdUngroup, [s] { Ungroup(*s); });
  main.Bind(kCmdHelp, [s] {
    const FileResult opened = OpenManual(s->programFolder);
    if (!opened.ok) s->services.dialogs->ShowMessage(opened.error, "Help", MessageIcon::kWarning);
  });
}

}  // namespace quob
