// Writes the default bitmap font of the text command: a WBMP image 16 pixels wide and 640 high,
// forty glyphs of 16 x 16 pixels, one after another from the top, in the order the text
// command numbers them ("!", "?", ".", ",", "0" - "9", "A" - "Z"). The glyphs are rendered
// from a TrueType font with FreeType in monochrome with the font's hinting, at the largest
// size whose glyphs all fit a cell on a common baseline (the tallest glyph reaching the top
// row, the deepest tail the bottom row) and are at most 12 pixels wide. Each glyph is centred
// in the cell's first 13 columns, so that at the text command's default spacing of 14 pixels
// neighbouring glyphs keep at least two pixels between them.
//
// usage: quob-make-font-bitmap FONT.ttf OUT.wbmp [PREVIEW.pgm]

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kGlyphs[] = "!?.,0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kGlyphCount = 40;
constexpr int kCell = 16;
constexpr int kBand = 13;      // columns 0 .. 12 of a cell, where glyphs are centred
constexpr int kMaxWidth = 12;  // at spacing 14: two pixels at least between glyphs

struct Glyph {
  int left = 0, top = 0, width = 0, rows = 0;  // ink box relative to the pen and the baseline
  std::vector<uint8_t> ink;                    // width x rows, 1 = set
};

bool Render(FT_Face face, char ch, Glyph* g) {
  if (FT_Load_Char(face, FT_ULong(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
  const FT_Bitmap& b = face->glyph->bitmap;
  g->width = int(b.width);
  g->rows = int(b.rows);
  g->left = face->glyph->bitmap_left;
  g->top = face->glyph->bitmap_top;
  g->ink.assign(size_t(g->width) * g->rows, 0);
  for (int y = 0; y < g->rows; ++y)
    for (int x = 0; x < g->width; ++x) {
      const uint8_t byte = b.buffer[y * b.pitch + x / 8];
      g->ink[size_t(y) * g->width + x] = (byte >> (7 - x % 8)) & 1;
    }
  return true;
}

// The first row below the baseline when every glyph fits a cell at this size; 0 otherwise.
int Baseline(const std::array<Glyph, kGlyphCount>& glyphs) {
  int above = 0, below = 0;
  for (const Glyph& g : glyphs) {
    if (g.width > kMaxWidth) return 0;
    above = std::max(above, g.top);
    below = std::max(below, g.rows - g.top);
  }
  return above + below <= kCell ? kCell - below : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s FONT.ttf OUT.wbmp [PREVIEW.pgm]\n", argv[0]);
    return 2;
  }
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
    std::fprintf(stderr, "cannot open the font %s\n", argv[1]);
    return 1;
  }

  std::array<Glyph, kGlyphCount> glyphs;
  int chosen = 0, baseline = 0;
  for (int size = 24; size >= 8 && chosen == 0; --size) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
    bool ok = true;
    for (int i = 0; i < kGlyphCount && ok; ++i) ok = Render(face, kGlyphs[i], &glyphs[i]);
    if (ok && (baseline = Baseline(glyphs)) > 0) chosen = size;
  }
  if (chosen == 0) {
    std::fprintf(stderr, "no size of %s fits the glyph cells\n", argv[1]);
    return 1;
  }

  // 640 rows of 16 pixels; each glyph's ink centred in the band's columns, on the baseline.
  std::vector<uint8_t> pixels(size_t(kCell) * kCell * kGlyphCount, 0);
  for (int i = 0; i < kGlyphCount; ++i) {
    const Glyph& g = glyphs[i];
    const int x0 = (kBand - g.width) / 2;
    const int y0 = i * kCell + baseline - g.top;
    for (int y = 0; y < g.rows; ++y)
      for (int x = 0; x < g.width; ++x)
        pixels[size_t(y0 + y) * kCell + x0 + x] = g.ink[size_t(y) * g.width + x];
  }

  // WBMP type 0: type 0, fixed header 0, width 16 and height 640 as multi-byte integers
  // (7 bits per byte, continuation bit 0x80), then rows of 2 bytes, most significant bit
  // leftmost, 1 = white.
  std::vector<uint8_t> wbmp = {0x00, 0x00, 0x10, 0x80 | (640 >> 7), 640 & 0x7f};
  for (int y = 0; y < kCell * kGlyphCount; ++y) {
    for (int byte = 0; byte < 2; ++byte) {
      uint8_t v = 0;
      for (int bit = 0; bit < 8; ++bit)
        v |= uint8_t(pixels[size_t(y) * kCell + byte * 8 + bit] << (7 - bit));
      wbmp.push_back(v);
    }
  }
  FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(wbmp.data(), 1, wbmp.size(), out) != wbmp.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu bytes, %d glyphs rendered at %d pixels\n", argv[2], wbmp.size(), kGlyphCount,
              chosen);

  if (argc == 4) {  // the glyphs as an image, for a look
    FILE* preview = std::fopen(argv[3], "wb");
    if (!preview) return 1;
    std::fprintf(preview, "P5 %d %d 255\n", kCell, kCell * kGlyphCount);
    for (uint8_t p : pixels) std::fputc(p ? 255 : 0, preview);
    std::fclose(preview);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
