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
// `regenerated`, when given, is called after each texture has been regenerated, while its
// stages are in StageMemory.
using RegeneratedTexture = std::function<void(ProjectState& state, int slot)>;
FileResult LoadPackFrom(ProjectState& state, const std::filesystem::path& path, bool withTextures,
                        EffectLoader& effects, const RegeneratedTexture& regenerated = {});

// Puts what ParsePack read into the project's stores (the texture programs only with
// textures), without regenerating, loading effects or refreshing anything.
struct PackContents;
void ApplyPackContents(ProjectState& state, const PackContents& contents, bool withTextures);

// The regeneration after a load: every slot 0..249 with a program, then the last one (slot 0
// when none) is current in the editor.
void RegenerateLoadedTextures(ProjectState& state, const RegeneratedTexture& regenerated = {});

}  // namespace quob
