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

// "Save pack" to a path: clone reset, the bytes written to a temporary file in the same folder
// and renamed over the target, then PackPath, the title bar and the main window's focus. A
// failed write is reported and leaves the old file, PackPath and the title as they were.
FileResult SavePackTo(ProjectState& state, const std::filesystem::path& path);

// The main window's title for a pack path.
std::string PackWindowTitle(const std::string& packPath);

}  // namespace quob
