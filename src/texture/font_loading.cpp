/*
 * Replaces the project's font from a named file: the old font is dropped first, then a bad name, a
 * failed read or a short file ends the load early.
 */
#include "texture/font_loading.h"

#include <array>

#include "platform/c_text.h"

namespace quob {

FileResult LoadFontBitmap(ProjectState& state, std::string_view fileName) {
  FontState& font = state.font;
  CopyToField(fileName, font.fileName.data(), font.fileName.size());
  // Cleared ahead of the checks, so each failure return below leaves the font not loaded.
  font.bitmap.fill(0);
  font.loaded = false;
  if (!ProgramFolder::IsPlainFileName(fileName)) {
    return FileResult::Failure("The font name \"" + std::string(fileName) +
                               "\" is not a plain file name in the program folder.");
  }
  const std::filesystem::path path = state.programFolder.ReadPath(fileName);
  // A local buffer keeps a partial read out of the font state.
  std::array<uint8_t, kFontBitmapBytes> bytes{};
  size_t got = 0;
  FileResult r = ReadFilePrefix(path, bytes.data(), bytes.size(), &got);
  if (!r.ok)
    return FileResult::Failure("The font file \"" + std::string(fileName) +
                               "\" cannot be read: " + r.error);
  // A successful read may still be short: 1284 bytes fail here, 1285 pass.
  if (got < bytes.size()) {
    return FileResult::Failure("The font file \"" + std::string(fileName) + "\" holds " +
                               std::to_string(got) + " bytes, fewer than the " +
                               std::to_string(kFontBitmapBytes) + " of a font bitmap.");
  }
  font.bitmap = bytes;
  font.loaded = true;
  return {};
}

}  // namespace quob
