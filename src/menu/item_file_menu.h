#pragma once

#include "app/project_state.h"

namespace quob {

// The File menu's single-item commands: a texture (".ptx"), the current scene (".psl"), the
// current material (".pmt") and the font bitmap (".wbmp"). Each runs its dialog with autofocus
// suspended; a cancelled dialog or a refused file changes nothing, failures are reported in one
// message, and saves go through a temporary file so the old file survives a failed write.
// They return true when the work was done.

bool LoadTextureCommand(ProjectState& state);   // "Load texture"
bool SaveTextureCommand(ProjectState& state);   // "Save texture"
bool LoadSceneCommand(ProjectState& state);     // "Load scene"
bool SaveSceneCommand(ProjectState& state);     // "Save Scene"
bool LoadMaterialCommand(ProjectState& state);  // "Load material"
bool SaveMaterialCommand(ProjectState& state);  // "Save material"
// "Change Font...": the first 1285 bytes of the chosen file become the font bitmap and its file
// name the font name. Packs name fonts by file name only and look them up in the program
// folder, so a font chosen elsewhere is copied into the user's program folder.
bool ChangeFontCommand(ProjectState& state);

}  // namespace quob
