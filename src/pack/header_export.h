#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// "Make *.h": the project as C arrays of small integers for the player, in this order: tdt
// (texture programs), textures_count, tnp (parameter counts), the track arrays, materials,
// camera_data, the font name, geo (scenes, objects, modifiers) and clones_data. Runs the clone
// reset of the current scene; the current scene, material and texture slot stay as they were.
// A value an array cannot carry is written as the player's compiler would convert it, with a
// remark naming it in `remarks`.
std::string WriteHeader(ProjectState& state, std::vector<std::string>* remarks = nullptr);

// WriteHeader into a file, written to a temporary file and renamed over the target; the remarks
// are shown in one message after a successful write.
FileResult ExportHeaderTo(ProjectState& state, const std::filesystem::path& path);

}  // namespace quob
