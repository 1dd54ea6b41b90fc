#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/project_state.h"
#include "platform/file_io.h"
#include "texture/texture_text.h"

namespace quob {

// Everything a pack holds, read and checked before anything of the project changes.
struct PackContents {
  std::string fontName;
  // The pack's scenes 0 .. sceneCount - 1 and the store's counters; the scenes after them are
  // not staged (a load keeps the project's own).
  std::unique_ptr<SceneStore> scenes;
  int sceneCount = 0;
  std::unique_ptr<MaterialStore> materials;  // materials 0..254 from the pack
  std::unique_ptr<CameraStore> cameras;      // stored slots 0..253 from the pack
  // Texture records of slots 0..249; a record whose stage count is below 2 keeps its header only.
  std::vector<ParsedTexture> textures;
  std::unique_ptr<TrackStore> tracks;                // null when the pack has no "track_" block
  std::vector<UnknownCommandPlace> unknownCommands;  // in the texture records read
  std::vector<std::string> warnings;
};

struct PackReadOptions {
  bool withTextures = true;  // false for "Load Pack without textures"
};

// Reads and checks a whole pack. Its text sections may have CR LF (or lone CR) line ends; the
// timeline block after them is binary and read as it stands. Refused with one message naming the
// problem: a missing marker, a font name without its "]" or not usable as a file name, counts
// beyond the stores, texture records that are cut or do not fit, a timeline block cut short. The
// project is only read (its current stores are the base of the staged copies).
FileResult ParsePack(const ProjectState& state, std::string_view bytes,
                     const PackReadOptions& options, PackContents& contents);

}  // namespace quob
