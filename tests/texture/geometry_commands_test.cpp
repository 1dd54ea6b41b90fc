// The geometry commands: Box, Circle, AddParticle, AddSprite, DrwTxt.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "texture/font_loading.h"
#include "stale_out_fixture.h"
#include "texture/rotor_zoom.h"

namespace quob::test {
namespace {

class GeometryTest : public StaleOutTest {};

// --- Box and Circle ---------------------------------------------------------------------------

TEST_F(GeometryTest, BoxCoversItsCellsAndClipsAtTheEdges) {
  UseSize(256);
  FillPattern(Prev());
  RunOverStaleOut(kRowBox, {128, 128, 255, 255, 255, 0, 0});
  // x0 = 256 (128 - 127) / 255 = 1, width 256 x 255 / 255 = 256: columns and rows 1 .. 255.
  for (int r = 0; r < 256; ++r)
    for (int c = 0; c < 256; ++c) {
      const Bgra p = At(Prev(), r, c);
      const Bgra expected = r >= 1 && c >= 1 ? Bgra{0, 0, 255, p.a} : p;
      ASSERT_EQ(At(Out(), r, c), expected) << r << "," << c;
    }

  UseSize(64);
  FillPattern(Prev());
  RunOverStaleOut(kRowBox, {100, 30, 20, 11, 1, 2, 3});
  // x0 = 64 x 90 / 255 = 22, w = 5; y0 = 64 x 25 / 255 = 6, h = 2.
  int painted = 0;
  for (int r = 0; r < 64; ++r)
    for (int c = 0; c < 64; ++c) {
      const bool inside = r >= 6 && r < 8 && c >= 22 && c < 27;
      const Bgra p = At(Prev(), r, c);
      ASSERT_EQ(At(Out(), r, c), (inside ? Bgra{3, 2, 1, p.a} : p)) << r << "," << c;
      painted += inside;
    }
  EXPECT_EQ(painted, 10);

  for (std::initializer_list<int32_t> outside :
       {std::initializer_list<int32_t>{600, 128, 100, 100, 1, 1, 1},
        {128, -300, 100, 100, 1, 1, 1},
        {128, 128, -50, 100, 1, 1, 1},
        {128, 128, 0, 0, 1, 1, 1}}) {
    RunOverStaleOut(kRowBox, outside);
    EXPECT_TRUE(OutEqualsPrev());
  }
}

TEST_F(GeometryTest, CircleIsTheDiscOfItsRadius) {
  UseSize(256);
  FillPattern(Prev());
  RunOverStaleOut(kRowCircle, {0, 0, 32, 10, 20, 30});  // R = 32: a quarter disc at the corner
  struct Pixel {
    int row, col;
    bool painted;
  };
  for (const Pixel& p : {Pixel{0, 0, true}, Pixel{0, 31, true}, Pixel{0, 32, false},
                         Pixel{31, 0, true}, Pixel{22, 22, true}, Pixel{23, 23, false}}) {
    const Bgra prev = At(Prev(), p.row, p.col);
    EXPECT_EQ(At(Out(), p.row, p.col), (p.painted ? Bgra{30, 20, 10, prev.a} : prev))
        << p.row << "," << p.col;
  }
  RunOverStaleOut(kRowCircle, {128, 128, 0, 10, 20, 30});
  EXPECT_TRUE(OutEqualsPrev());
}

__extension__ typedef __int128 Int128;  // squares of radii from files

// The row spans against the written test (column - cx)^2 + (row - cy)^2 < R^2, also for
// centres and radii far outside the picture.
TEST_F(GeometryTest, CircleSpansMatchThePixelTest) {
  UseSize(64);
  FillPattern(Prev());
  struct Case {
    int32_t x, y, rad;
  };
  const Case cases[] = {{128, 128, 100},
                        {37, 200, 255},
                        {-100, 50, 200},
                        {300, 300, 200},
                        {128, 128, 2147483647},
                        {-2147483647, 5, 2147483647},
                        {5, 9, -40},
                        {2147483647, 2147483647, 2147483647}};
  for (const Case& k : cases) {
    Run(kRowCircle, {k.x, k.y, k.rad, 255, 255, 255});
    const Int128 cx = int64_t(64) * k.x / 255, cy = int64_t(64) * k.y / 255,
                 r = int64_t(64) * k.rad / 255;
    for (int row = 0; row < 64; ++row)
      for (int col = 0; col < 64; ++col) {
        const bool inSquare = col >= cx - r && col < cx + r && row >= cy - r && row < cy + r;
        const bool inside = inSquare && (col - cx) * (col - cx) + (row - cy) * (row - cy) < r * r;
        const Bgra p = At(Prev(), row, col);
        ASSERT_EQ(At(Out(), row, col), (inside ? Bgra{255, 255, 255, p.a} : p))
            << k.x << " " << k.y << " " << k.rad << " at " << row << "," << col;
      }
  }
}

// --- AddParticle ------------------------------------------------------------------------------

// The written formula for one colour byte.
uint8_t ParticleReference(int s, int row, int col, const int32_t p[7], int ch, uint8_t prev) {
  const double xs = double(s) * p[0] / 256, ys = double(s) * p[1] / 256,
               rs = double(s) * p[5] / 256;
  const int32_t colour[3] = {p[4], p[3], p[2]};
  const double amp = (colour[ch] - 128) * 1.984375;
  const double d = std::min(rs, std::sqrt((col - xs) * (col - xs) + (row - ys) * (row - ys)));
  const double k = std::min((rs - d) * rs * p[6] / 1024 / (rs + 1), 1.0);
  const double v = prev + k * amp;
  return v > 0 ? uint8_t(std::min(v, 255.0)) : 0;  // NaN (rs = -1) limits to 0
}

TEST_F(GeometryTest, AddParticleIsTheConeAsWritten) {
  struct Case {
    int size;
    int32_t p[7];
  };
  const Case cases[] = {
      {64, {128, 128, 255, 0, 200, 128, 255}},   {64, {128, 128, 200, 100, 50, 40, 255}},
      {64, {10, 250, 60, 128, 255, 40, 90}},     {64, {128, 128, 255, 255, 255, 255, 2000}},
      {32, {128, 128, 255, 255, 255, -8, 255}},  {32, {-500, 128, 0, 0, 0, 2000, 255}},
      {32, {128, 128, 300, -40, 128, 64, -300}}, {32, {128, 128, 255, 255, 255, 2147483647, 255}},
      {32, {3, 3, 255, 255, 255, 1, 255}},
  };
  for (const Case& k : cases) {
    UseSize(k.size);
    FillPattern(Prev());
    RunOverStaleOut(kRowAddParticle, {k.p[0], k.p[1], k.p[2], k.p[3], k.p[4], k.p[5], k.p[6]});
    for (int r = 0; r < k.size; ++r)
      for (int c = 0; c < k.size; ++c) {
        const Bgra prev = At(Prev(), r, c), out = At(Out(), r, c);
        const uint8_t pb[3] = {prev.b, prev.g, prev.r}, ob[3] = {out.b, out.g, out.r};
        for (int ch = 0; ch < 3; ++ch) {
          ASSERT_EQ(ob[ch], ParticleReference(k.size, r, c, k.p, ch, pb[ch]))
              << "case rad " << k.p[5] << " at " << r << "," << c << " channel " << ch;
        }
        ASSERT_EQ(out.a, prev.a);
      }
  }
}

TEST_F(GeometryTest, AddParticleNeutralColourOrNoFadeIsACopy) {
  UseSize(64);
  FillPattern(Prev());
  RunOverStaleOut(kRowAddParticle, {128, 128, 128, 128, 128, 128, 255});
  EXPECT_TRUE(OutEqualsPrev());
  RunOverStaleOut(kRowAddParticle, {128, 128, 255, 0, 255, 128, 0});
  EXPECT_TRUE(OutEqualsPrev());
}

// On black at 256 the white particle of radius 128 (rs = 128) is a plateau of 127 x 1.984375 =
// 252 out to where (128 - d) x 128 x 255 / 1024 / 129 reaches 1, about 124 pixels, then fades to
// 0 at 128; farther out the picture stays black.
TEST_F(GeometryTest, AddParticlePlateau) {
  UseSize(256);
  FillUniform(Prev(), Bgra{0, 0, 0, 40});
  RunOverStaleOut(kRowAddParticle, {128, 128, 255, 255, 255, 128, 255});
  EXPECT_EQ(At(Out(), 128, 128), (Bgra{252, 252, 252, 40}));
  EXPECT_EQ(At(Out(), 128, 128 + 123), (Bgra{252, 252, 252, 40}));
  EXPECT_LT(At(Out(), 128, 128 + 126).b, 252);
  EXPECT_GT(At(Out(), 128, 128 + 126).b, 0);
  EXPECT_EQ(At(Out(), 128, 128 - 128), (Bgra{0, 0, 0, 40}));
  EXPECT_EQ(At(Out(), 0, 0), (Bgra{0, 0, 0, 40}));
}

// --- AddSprite --------------------------------------------------------------------------------

TEST_F(GeometryTest, AddSpriteAddsTheTurnedStageWithSaturation) {
  UseSize(64);
  FillPattern(Prev());
  ClearStage(state(), 3);
  RunOverStaleOut(kRowAddSprite, {128, 128, 3, 100, 40});  // stage 3 is black
  EXPECT_TRUE(OutEqualsPrev());

  // The sprite is stage 1 (previous itself) turned by RotorZoom; each colour byte adds.
  RunOverStaleOut(kRowAddSprite, {100, 150, 1, 90, 30});
  std::vector<uint8_t> sprite(PictureBytes(64));
  RotorZoomPicture(Prev(), sprite.data(), 64, 100, 150, 30, 90, 64, 64);
  for (size_t i = 0; i < sprite.size(); ++i) {
    const int expected = i % 4 == 3 ? Prev()[i] : std::min(255, Prev()[i] + sprite[i]);
    ASSERT_EQ(Out()[i], expected) << i;
  }
}

TEST_F(GeometryTest, AddSpriteStageNumbers) {
  UseSize(64);
  FillUniform(Prev(), Bgra{10, 10, 10, 1});
  FillUniform(Stage(7), Bgra{50, 60, 70, 2});  // beyond the program: left over from earlier work
  RunOverStaleOut(kRowAddSprite, {128, 128, 7, 64, 0});
  EXPECT_EQ(At(Out(), 20, 20), (Bgra{60, 70, 80, 1}));
  // Stage 0 is raised to 1; stages past StageMemory add nothing.
  RunOverStaleOut(kRowAddSprite, {128, 128, 0, 64, 0});
  EXPECT_EQ(At(Out(), 20, 20), (Bgra{20, 20, 20, 1}));
  for (int32_t stage : {StageCapacity(64), 2147483647}) {
    RunOverStaleOut(kRowAddSprite, {128, 128, stage, 64, 0});
    EXPECT_TRUE(OutEqualsPrev());
  }
}

// --- DrwTxt -----------------------------------------------------------------------------------

class DrwTxtTest : public GeometryTest {
 protected:
  // A font whose glyph g is one set bit: bit g mod 16 of glyph row g / 16.
  void SetUp() override {
    FontState& font = state().font;
    font.bitmap.fill(0);
    for (int g = 0; g < 40; ++g) {
      const int k = g / 16, bit = g % 16;
      font.bitmap[5 + 32 * g + 2 * k + bit / 8] = uint8_t(0x80 >> (bit % 8));
    }
    font.loaded = true;
    UseSize(64);
    FillUniform(Prev(), Bgra{0, 0, 0, 5});
  }
  void Draw(const std::string& text, int32_t x, int32_t y, int32_t kerning) {
    TextureCommand& rec = state().textures.slots[0].program[2];
    rec.text.fill(0);
    std::memcpy(rec.text.data(), text.data(), std::min<size_t>(text.size(), 31));
    RunOverStaleOut(kRowDrwTxt, {x, y, kerning});
  }
  struct Dot {
    int row, col;
    bool operator==(const Dot&) const = default;
  };
  std::vector<Dot> WhiteDots() {
    std::vector<Dot> dots;
    for (int r = 0; r < 64; ++r)
      for (int c = 0; c < 64; ++c) {
        const Bgra p = At(Out(), r, c);
        if (p.b) {
          EXPECT_EQ(p, (Bgra{255, 255, 255, 5}));
          dots.push_back({r, c});
        }
      }
    return dots;  // row by row
  }
  static std::vector<Dot> Sorted(std::vector<Dot> dots) {
    std::sort(dots.begin(), dots.end(),
              [](Dot a, Dot b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return dots;
  }
  // Where glyph g's dot lands for a glyph drawn at (px, py): row py + 16 - k, column px + 1 + bit.
  static Dot GlyphDot(int g, int px, int py) { return {py + 16 - g / 16, px + 1 + g % 16}; }
};

TEST_F(DrwTxtTest, CharactersMapToGlyphs) {
  struct Case {
    char ch;
    int glyph;  // -1: nothing drawn
  };
  const Case cases[] = {{'!', 0},  {'?', 1},  {'.', 2},  {',', 3},    {'0', 4},    {'9', 13},
                        {'A', 14}, {'Z', 39}, {'#', 35}, {'\'', 39},  {'\x01', 1}, {' ', -1},
                        {'a', -1}, {'@', -1}, {':', -1}, {'\xc4', -1}};
  for (const Case& c : cases) {
    Draw(std::string(1, c.ch), 0, 0, 14);
    const std::vector<Dot> expected =
        c.glyph < 0 ? std::vector<Dot>{} : std::vector<Dot>{GlyphDot(c.glyph, 0, 0)};
    EXPECT_EQ(WhiteDots(), expected) << int(uint8_t(c.ch));
  }
}

TEST_F(DrwTxtTest, KerningAdvancesEveryCharacter) {
  // x = 8 -> px = 2; y = 40 -> py = 10.
  Draw("A A", 8, 40, 14);
  EXPECT_EQ(WhiteDots(), (std::vector<Dot>{GlyphDot(14, 2, 10), GlyphDot(14, 30, 10)}));
  Draw("AAA", 8, 40, 0);
  EXPECT_EQ(WhiteDots(), (std::vector<Dot>{GlyphDot(14, 2, 10)}));
  Draw("ABC", 8, 40, 14);
  const Dot a = GlyphDot(14, 2, 10), b = GlyphDot(15, 16, 10), c = GlyphDot(16, 30, 10);
  EXPECT_EQ(WhiteDots(), Sorted({a, b, c}));
}

TEST_F(DrwTxtTest, TextStaysInsideThePicture) {
  // px = 48 = S - 16 is drawn (its last column would be 64, outside); px 52 is not.
  Draw("9", 192, 0, 14);
  EXPECT_EQ(WhiteDots(), (std::vector<Dot>{GlyphDot(13, 48, 0)}));
  Draw("99", 192, 0, 4);
  EXPECT_EQ(WhiteDots(), (std::vector<Dot>{GlyphDot(13, 48, 0)}));
  // py is limited to S - 16; a glyph row at S (k = 0 there) falls outside.
  Draw("!", 0, 255, 14);
  EXPECT_TRUE(WhiteDots().empty());
  Draw("Z", 0, 255, 14);  // glyph row 2: picture row 48 + 14
  EXPECT_EQ(WhiteDots(), (std::vector<Dot>{GlyphDot(39, 0, 48)}));
  // Negative positions from a file draw only what lies inside.
  Draw("Z", -4, -40, 14);  // px -1, py -10: row 4, column 7
  EXPECT_EQ(WhiteDots(), (std::vector<Dot>{GlyphDot(39, -1, -10)}));
  Draw("ZZ", 2147483647, 2147483647, -2147483647 - 1);
  EXPECT_TRUE(WhiteDots().empty());
}

TEST_F(DrwTxtTest, GlyphRowsGoUpwardsAndBitsRightwards) {
  // Glyph 14 ('A'): top row all set, the rest only the leftmost bit.
  uint8_t* g = state().font.bitmap.data() + 5 + 32 * 14;
  std::memset(g, 0, 32);
  g[0] = g[1] = 0xff;
  for (int k = 1; k < 16; ++k) g[2 * k] = 0x80;
  Draw("A", 0, 0, 14);
  for (int r = 0; r < 64; ++r)
    for (int c = 0; c < 64; ++c) {
      const bool set = (r == 16 && c >= 1 && c <= 16) || (c == 1 && r >= 1 && r <= 16);
      ASSERT_EQ(At(Out(), r, c).b, set ? 255 : 0) << r << "," << c;
    }
}

TEST_F(DrwTxtTest, WithoutAFontNothingIsDrawn) {
  state().font.loaded = false;
  Draw("ABC", 0, 0, 14);
  EXPECT_TRUE(OutEqualsPrev());
}

// The font installed with the program: a 16 x 640 WBMP whose glyphs all have ink and keep to
// the cell's first 13 columns, so that at the default spacing of 14 they never touch.
TEST_F(GeometryTest, DefaultFontIsInstalledAndKeepsItsGlyphsApart) {
  ASSERT_TRUE(LoadFontBitmap(state(), "micra.wbmp").ok);
  ASSERT_TRUE(state().font.loaded);
  const auto& font = state().font.bitmap;
  EXPECT_EQ(std::vector<uint8_t>(font.begin(), font.begin() + 5),
            (std::vector<uint8_t>{0x00, 0x00, 0x10, 0x85, 0x00}));  // type 0, 16 x 640
  for (int g = 0; g < 40; ++g) {
    unsigned ink = 0;
    for (int k = 0; k < 16; ++k)
      ink |= unsigned(font[5 + 32 * g + 2 * k]) << 8 | font[5 + 32 * g + 2 * k + 1];
    EXPECT_NE(ink, 0u) << "glyph " << g;
    EXPECT_EQ(ink & 0x7u, 0u) << "glyph " << g;
  }
  UseSize(64);
  FillUniform(Prev(), Bgra{0, 0, 0, 0});
  std::memcpy(state().textures.slots[0].program[2].text.data(), "HI", 3);
  Run(kRowDrwTxt, {0, 0, 14});
  EXPECT_FALSE(OutEqualsPrev());
}

TEST_F(GeometryTest, AMissingOrShortFontIsReportedAndDrawsNothing) {
  WriteFileBytes(state().programFolder.userFolder() / "short.wbmp", std::string(1000, '\xff'));
  for (const char* name : {"short.wbmp", "absent.wbmp"}) {
    const FileResult r = LoadFontBitmap(state(), name);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(name), std::string::npos) << r.error;
    UseSize(64);
    std::memcpy(state().textures.slots[0].program[2].text.data(), "HI", 3);
    Run(kRowDrwTxt, {0, 0, 14});
    EXPECT_TRUE(OutEqualsPrev());
  }
}

// --- Every geometry command with values no slider gives ---------------------------------------

TEST_F(GeometryTest, WildParametersStayInsideThePictures) {
  UseSize(32);
  FillPattern(Prev());
  state().font.bitmap.fill(0xff);
  state().font.loaded = true;
  for (int row : {kRowBox, kRowCircle, kRowAddParticle, kRowAddSprite, kRowDrwTxt}) {
    for (int32_t v : kWildValues) {
      Run(row, {v, v, v, v, v, v, v});
      Run(row, {128, v, 1, v, 128, v, 7});
    }
  }
  SUCCEED();
}

}  // namespace
}  // namespace quob::test
