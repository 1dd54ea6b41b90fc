/*
 * Turns a square BGRA picture stored bottom row first into RGBA with the top row first, then
 * checks that a PNG written from it reads back byte for byte.
 */
#include "platform/png_image.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quob {
namespace {

TEST(PngImage, PicturesAreWrittenWithTheirHighestRowAtTheTop) {
  const int s = 4;
  std::vector<uint8_t> bgra(s * s * 4, 0);
  bgra[0] = 10;  // blue of row 0 (the bottom row), column 0
  bgra[1] = 20;
  bgra[2] = 30;
  bgra[3] = 40;
  const auto rgba = PictureToRgbaTopFirst(bgra.data(), s);
  // For s = 4 this is 3 * 4 * 4 = 48, the first byte of the last output row.
  const size_t bottomLeft = size_t(s - 1) * s * 4;
  EXPECT_EQ(rgba[bottomLeft + 0], 30);
  EXPECT_EQ(rgba[bottomLeft + 1], 20);
  EXPECT_EQ(rgba[bottomLeft + 2], 10);
  EXPECT_EQ(rgba[bottomLeft + 3], 40);
  EXPECT_EQ(rgba[0], 0);

  test::TempFolder dir;
  ASSERT_TRUE(WritePngRgba(dir / "p.png", s, s, rgba.data()).ok);
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadPngRgba(dir / "p.png", &w, &h, &back).ok);
  EXPECT_EQ(back, rgba);
}

}  // namespace
}  // namespace quob
