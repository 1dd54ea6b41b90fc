// The frames-per-second text: Liberation Sans at a cell height of 34, clipped to its rectangle.

#include "gl_fixture.h"
#include "platform/gfx/glyph_atlas.h"

namespace quob::gfx::test {
namespace {

// The bounding box of the pixels whose red exceeds `threshold`; empty when there is none.
Rect InkBox(const std::vector<uint8_t>& pixels, int threshold = 128) {
  // The box starts inside out, so the first matching pixel sets all four sides. Without a match
  // left stays greater than right, and a width computed from it is negative.
  Rect box{kBackBufferWidth, kBackBufferHeight, 0, 0};
  for (int y = 0; y < kBackBufferHeight; ++y) {
    for (int x = 0; x < kBackBufferWidth; ++x) {
      // Pixels are four bytes with red at offset 2.
      if (pixels[(size_t(y) * kBackBufferWidth + x) * 4 + 2] > threshold) {
        box.left = std::min(box.left, x), box.top = std::min(box.top, y);
        // Adding 1 makes right and bottom exclusive, so right - left is the width.
        box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
      }
    }
  }
  return box;
}

TEST_F(GlDeviceTest, TextIsDrawnInItsRectangleAndColour) {
  ASSERT_EQ(device().TextError(), "");
  device().Clear(kClearTarget, 0, 1);
  device().BeginScene();
  ASSERT_TRUE(device().DrawText("FPS:  60", {5, 5, 398, 48}, 0xFFFFFFFF));
  device().EndScene();
  const Rect ink = InkBox(ReadAll());
  // Capital letters of a 34-pixel cell stand about 23 pixels tall, below the top of the cell.
  EXPECT_GE(ink.left, 5);
  // The text starts at x = 5; up to 4 more pixels are allowed for the blank space before the F.
  EXPECT_LE(ink.left, 9);
  EXPECT_GE(ink.top, 7);
  EXPECT_LE(ink.top, 14);
  EXPECT_NEAR(ink.bottom - ink.top, 23, 3);
  EXPECT_GT(ink.right - ink.left, 80);
  EXPECT_LT(ink.right, 200);
  // White text on black stays grey at its soft edges, so red and blue must match.
  EXPECT_EQ(ReadPixel(ink.left + 1, ink.top + 1).r, ReadPixel(ink.left + 1, ink.top + 1).b);
}

TEST_F(GlDeviceTest, TextIsClippedToItsRectangleAndKeepsRenderStates) {
  device().Clear(kClearTarget, 0, 1);
  // Blending is turned off before the state is saved, so a DrawText that left it on would fail the
  // comparison.
  device().SetRenderState(RenderState::kAlphaBlendEnable, 0);
  const DeviceState before = device().state();
  device().BeginScene();
  // The rectangle is 37 pixels wide, too narrow for these eight characters.
  ASSERT_TRUE(device().DrawText("FPS:8888", {3, 3, 40, 50}, 0xFFFF0000));
  device().EndScene();
  // Threshold 0 counts even the faintest edge pixel as ink.
  const Rect ink = InkBox(ReadAll(), 0);
  EXPECT_LE(ink.right, 40);
  EXPECT_EQ(device().state(), before);
}

TEST_F(GlDeviceTest, TextIsPlacedRelativeToTheViewport) {
  device().Clear(kClearTarget, 0, 1);
  device().SetViewport({401, 301, 399, 299, 0, 1});
  device().BeginScene();
  device().DrawText("FPS", {5, 5, 398, 48}, 0xFFFFFFFF);
  device().EndScene();
  const Rect ink = InkBox(ReadAll());
  // The viewport's corner is added to the rectangle's: 401 + 5 = 406 across and 301 + 5 = 306
  // down.
  EXPECT_GE(ink.left, 406);
  EXPECT_GE(ink.top, 306);
}

TEST(TextFont, MissingFontIsReportedWithTheLookedUpPlaces) {
  std::string error;
  EXPECT_TRUE(FindTextFont("/no/such/LiberationSans.ttf", &error).empty());
  EXPECT_NE(error.find("fonts-liberation"), std::string::npos) << error;
  EXPECT_NE(error.find("/no/such/LiberationSans.ttf"), std::string::npos) << error;
}

TEST(TextFont, CellHeightIsAscentPlusDescent) {
  std::string error;
  // An empty path asks for the font in its usual places instead of a given file.
  const std::filesystem::path font = FindTextFont({}, &error);
  ASSERT_FALSE(font.empty()) << error;
  GlyphAtlas atlas;
  ASSERT_TRUE(BuildGlyphAtlas(font, kTextCellHeight, &atlas, &error)) << error;
  EXPECT_EQ(atlas.lineHeight, 34);
  // 34 * 1854 / 2288 is about 27.5, hence 28 with a tolerance of 1.
  EXPECT_NEAR(atlas.ascent, 28, 1);  // Arial's metrics: 1854 of 2288 units above the baseline
  EXPECT_GT(atlas.glyphs['F'].height, 20);
  // A string's width is the sum of its advances, shown here with two spaces.
  EXPECT_EQ(TextWidth(atlas, "  "), 2 * atlas.glyphs[' '].advance);
}

// Adds nothing to the base fixture; it just gives the test below its own suite name.
class MissingFontDeviceTest : public GlDeviceTest {};

TEST_F(MissingFontDeviceTest, DeviceWorksWithoutTextAndSaysWhy) {
  std::string error;
  // A missing font does not make creation fail; the reason is kept in TextError.
  auto device = OpenGlDevice::Create({.fontFile = "/no/such/font.ttf"}, &error);
  ASSERT_NE(device, nullptr) << error;
  EXPECT_NE(device->TextError().find("/no/such/font.ttf"), std::string::npos);
  // The scene is opened so that the refusal comes from the font and not from drawing outside a
  // scene.
  device->BeginScene();
  EXPECT_FALSE(device->DrawText("FPS:  60", {5, 5, 398, 48}, 0xFFFFFFFF));
  device->EndScene();
}

}  // namespace
}  // namespace quob::gfx::test
