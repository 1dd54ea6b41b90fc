/*
 * Finds a font file and turns its glyphs into one 8-bit coverage image with the metrics needed to
 * lay out text. FindTextFont picks the path. BuildGlyphAtlas opens it with FreeType, renders each
 * character code into a bitmap of its own, then places the bitmaps in the image and copies them
 * there. The packing has to wait for all bitmaps, since their sizes decide the height of the
 * image. The caller's atlas is replaced only after everything has succeeded.
 */
#include "platform/gfx/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace quob::gfx {

// The search tries these in order and stops at the closing null, which must stay last.
const char* const kKnownFontPaths[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf",
    "/usr/share/fonts/TTF/LiberationSans-Regular.ttf",
    "/usr/local/share/fonts/LiberationSans-Regular.ttf",
    nullptr,
};

// A given override is the only place tried: if it is missing, the search fails rather than falling
// back to the known paths.
std::filesystem::path FindTextFont(const std::filesystem::path& overridePath, std::string* error) {
  std::error_code ec;
  std::string looked;
  auto tryPath = [&](const std::filesystem::path& p) {
    // With an error code argument the test does not throw, so an unreadable directory just counts
    // as not found.
    if (std::filesystem::is_regular_file(p, ec)) return true;
    looked += "\n  " + p.string();
    return false;
  };
  if (!overridePath.empty()) {
    if (tryPath(overridePath)) return overridePath;
  } else {
    for (const char* const* p = kKnownFontPaths; *p; ++p) {
      if (tryPath(*p)) return *p;
    }
  }
  if (error) {
    *error =
        "Liberation Sans (LiberationSans-Regular.ttf, Debian package fonts-liberation) was "
        "not found; looked at:" +
        looked;
  }
  return {};
}

namespace {

// One deleter serves both handle types. In BuildGlyphAtlas the face is declared after the library
// and is therefore released before it, as FreeType requires.
struct FreeTypeDeleter {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

}  // namespace

bool BuildGlyphAtlas(const std::filesystem::path& fontFile, int cellHeight, GlyphAtlas* atlas,
                     std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = fontFile.string() + ": " + why;
    return false;
  };
  FT_Library rawLib = nullptr;
  if (FT_Init_FreeType(&rawLib)) return fail("FreeType could not start");
  std::unique_ptr<FT_LibraryRec_, FreeTypeDeleter> lib(rawLib);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(rawLib, fontFile.c_str(), 0, &rawFace)) return fail("not a readable font");
  std::unique_ptr<FT_FaceRec_, FreeTypeDeleter> face(rawFace);
  if (!FT_IS_SCALABLE(rawFace)) return fail("not a scalable font");

  // The height of a Windows font request is the cell height: ascent plus descent.
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_CELL;
  // FreeType sizes are in 1/64 pixel: 34 pixels become 2176.
  request.height = FT_Long(cellHeight) << 6;
  if (FT_Request_Size(rawFace, &request)) return fail("cannot be sized");

  GlyphAtlas a;
  const FT_Size_Metrics& m = rawFace->size->metrics;
  // Rounded up to a whole pixel so that no part of the ascent is lost: 1730 / 64 is about 27.03
  // and gives 28.
  a.ascent = int((m.ascender + 63) >> 6);
  a.lineHeight = cellHeight;

  struct Bitmap {
    int width = 0, rows = 0;
    std::vector<uint8_t> pixels;
  };
  std::array<Bitmap, 256> bitmaps;
  for (int code = 32; code < 256; ++code) {
    const FT_UInt index = FT_Get_Char_Index(rawFace, FT_ULong(code));
    if (index == 0 || FT_Load_Glyph(rawFace, index, FT_LOAD_DEFAULT) ||
        FT_Render_Glyph(rawFace->glyph, FT_RENDER_MODE_NORMAL)) {
      // A code the font lacks or cannot render keeps its zeroed entry, so it draws nothing and
      // does not move the pen.
      continue;
    }
    const FT_GlyphSlot g = rawFace->glyph;
    GlyphAtlas::Glyph& glyph = a.glyphs[code];
    glyph.left = g->bitmap_left;
    glyph.top = g->bitmap_top;
    // Rounded to the nearest pixel: 600 / 64 is about 9.4 and gives 9.
    glyph.advance = int((g->advance.x + 32) >> 6);
    glyph.width = int(g->bitmap.width);
    glyph.height = int(g->bitmap.rows);
    Bitmap& b = bitmaps[code];
    b.width = glyph.width;
    b.rows = glyph.height;
    b.pixels.resize(size_t(b.width) * size_t(b.rows));
    // Rows in FreeType's buffer are pitch bytes apart, which may exceed the width, so they are
    // copied one by one into a tight array.
    for (int y = 0; y < b.rows; ++y) {
      std::copy_n(g->bitmap.buffer + ptrdiff_t(y) * g->bitmap.pitch, b.width,
                  b.pixels.begin() + ptrdiff_t(y) * b.width);
    }
  }

  // Shelf packing into a 512-pixel-wide image with a pixel of space around every glyph.
  a.width = 512;
  int x = 1, y = 1, shelf = 0;
  for (int code = 32; code < 256; ++code) {
    GlyphAtlas::Glyph& glyph = a.glyphs[code];
    // A glyph that would not leave a free column at the right edge opens a new shelf: at x = 500 a
    // width of 20 gives 521 > 512. If the old shelf began at y = 1 and was 30 high, the next
    // begins at 32.
    if (x + glyph.width + 1 > a.width) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    glyph.x = x;
    glyph.y = y;
    x += glyph.width + 1;
    shelf = std::max(shelf, glyph.height);
  }
  a.height = y + shelf + 1;
  a.coverage.assign(size_t(a.width) * size_t(a.height), 0);
  for (int code = 32; code < 256; ++code) {
    const GlyphAtlas::Glyph& glyph = a.glyphs[code];
    const Bitmap& b = bitmaps[code];
    for (int row = 0; row < b.rows; ++row) {
      std::copy_n(b.pixels.begin() + ptrdiff_t(row) * b.width, b.width,
                  a.coverage.begin() + ptrdiff_t(glyph.y + row) * a.width + glyph.x);
    }
  }
  *atlas = std::move(a);
  return true;
}

// Codes below 32 have no advance, so a newline adds nothing and does not start a new count.
int TextWidth(const GlyphAtlas& atlas, std::string_view text) {
  int width = 0;
  for (unsigned char c : text) width += atlas.glyphs[c].advance;
  return width;
}

}  // namespace quob::gfx
