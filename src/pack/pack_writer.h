#pragma once

#include <filesystem>
#include <string>

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// The bytes of the pack: font name, geometry, 255 materials, cameras, 254 texture records and
// the timeline. The current texture's working values are committed into its slot first; the
// current slot and its working values are the same afterwards.
std::string WritePackBytes(ProjectState& state);

// The bytes "Save pack" writes now: WritePackBytes with the clone reset in force meanwhile, so
// that the generated clone copies are written as the user made them. The scenes are the same
// afterwards.
std::string PackBytesAsSaved(ProjectState& state);

// "Save pack" to a path: the bytes of PackBytesAsSaved written to a temporary file in the same
// folder and renamed over the target, then PackPath, the title bar and the main window's focus;
// the written bytes become the ones the project is compared with. A failed write is reported
// and leaves the old file, PackPath and the title as they were.
FileResult SavePackTo(ProjectState& state, const std::filesystem::path& path);

// Whether the pack as "Save pack" would write it now differs from the bytes last loaded or
// saved (at start-up, from the start-up project). Nothing of the project changes, not even the
// current texture slot's stored values, which writing commits.
bool PackDiffersFromSaved(ProjectState& state);
// Makes the pack as it would be written now the one the project is compared with.
void RememberSavedPack(ProjectState& state);

// The main window's title for a pack path.
std::string PackWindowTitle(const std::string& packPath);

}  // namespace quob
