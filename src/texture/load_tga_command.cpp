// LoadTGA: reads an uncompressed 32-bit TGA image of the texture's size into out.

#include "texture/load_tga_command.h"

#include <filesystem>
#include <string_view>

#include "platform/c_text.h"
#include "platform/file_io.h"
#include "texture/filter_support.h"
#include "texture/stages.h"

namespace quob {

namespace {

constexpr size_t kTgaHeaderBytes = 18;

}  // namespace

void LoadTgaCommand(ProjectState& state, const CommandArgs& a) {
  // What the file does not supply stays the copy of previous.
  CopyPrevious(a);
  const TextureSlot& slot = state.textures.slots[state.textures.currentTexture];
  const std::string_view name = FieldText(slot.name);
  // The name comes from the texture text, so it is only ever a file name inside the program
  // folder: ReadPath gives no path for names with separators, "." or "..".
  const std::filesystem::path path = state.programFolder.ReadPath(name);
  if (path.empty()) return;
  // The header is not checked: the bytes after it are taken as the picture, bottom row first.
  // A shorter file leaves the rest of out as it was; a missing one (or one that is not a
  // regular file) leaves all of it.
  size_t got = 0;
  ReadFileAt(path, kTgaHeaderBytes, a.out, PictureBytes(a.size), &got);
}

}  // namespace quob
