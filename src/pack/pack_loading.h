#pragma once

#include <filesystem>
#include <functional>

#include "app/project_state.h"
#include "platform/file_io.h"
#include "render/effects.h"

namespace quob {

// Loads the pack at `path` into the project. The whole file is read (at most 1,000,000 bytes)
// and checked first; a file that cannot be read or is refused leaves the project exactly as it
// was and the message names the problem. Otherwise the stores are replaced, PackPath and the
// title follow, the effects of the pack's folder are loaded, every texture with a program is
// regenerated (with progress), the windows are refreshed and the undo restarts from the loaded
// state. Without textures, the texture slots stay as they are and nothing is regenerated.
// Warnings (a missing font file, cut names) are shown after the load.
// `regenerated`, when given, is called after each texture has been regenerated and uploaded, in
// slot order on the calling thread, with the picture the texture view would show (S x S).
using RegeneratedTexture = std::function<void(int slot, const uint8_t* picture, int size)>;
FileResult LoadPackFrom(ProjectState& state, const std::filesystem::path& path, bool withTextures,
                        EffectLoader& effects, const RegeneratedTexture& regenerated = {});

// The regeneration after a load: every slot 0..249 with a program (side by side on the state's
// workers, RegenerateSlots), progress counted in slots, then the last one (slot 0 when none) is
// current in the editor. The 3D view is redrawn after every slot only where a user sees it.
void RegenerateLoadedTextures(ProjectState& state, const RegeneratedTexture& regenerated = {});

}  // namespace quob
