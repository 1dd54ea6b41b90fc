#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quob::gfx {

// The 3D view's text font: Liberation Sans (metric-compatible with Arial), 34 pixels of cell
// height (ascent + descent).
constexpr int kTextCellHeight = 34;

// Where Liberation Sans is looked for when no path is given: the places the common Linux
// distributions install it.
extern const char* const kKnownFontPaths[];

// The first of `overridePath` (when not empty) or the known paths that exists; an empty path
// and a message listing where it looked when none does.
std::filesystem::path FindTextFont(const std::filesystem::path& overridePath, std::string* error);

// The glyphs of byte values 32..255 (read as Latin-1), rasterized once into one coverage image.
struct GlyphAtlas {
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // place in the atlas
    int left = 0, top = 0;  // bitmap origin relative to the pen on the baseline (top is upward)
    int advance = 0;        // whole pixels
  };
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;  // width * height, row 0 at the top
  std::array<Glyph, 256> glyphs{};
  int ascent = 0;      // baseline below the top of a line, pixels
  int lineHeight = 0;  // pixels from one line to the next
};

// Rasterizes the font at `cellHeight` pixels with FreeType; false with the reason.
bool BuildGlyphAtlas(const std::filesystem::path& fontFile, int cellHeight, GlyphAtlas* atlas,
                     std::string* error);

// Width in pixels of a line of text in the atlas's font.
int TextWidth(const GlyphAtlas& atlas, std::string_view text);

}  // namespace quob::gfx
