#include "texture/texture_view_mapping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace quob {
namespace {

// A picture whose pixel (row r, column c) holds blue = c, green = r, red = 7, alpha = 9.
std::vector<uint8_t> CoordinatePicture(int size) {
  std::vector<uint8_t> p(size_t(size) * size * 4);
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      uint8_t* px = &p[(size_t(r) * size + c) * 4];
      px[0] = uint8_t(c);
      px[1] = uint8_t(r);
      px[2] = 7;
      px[3] = 9;
    }
  }
  return p;
}

struct View {
  int width, height;
  std::vector<uint8_t> pixels;
  // Pixel at view row i counted from the bottom, column j.
  const uint8_t* At(int i, int j) const {
    return &pixels[(size_t(height - 1 - i) * width + j) * 4];
  }
  bool IsBackground(int i, int j, uint32_t bg) const {
    uint32_t v;
    std::memcpy(&v, At(i, j), 4);
    return v == bg;
  }
};

View Draw(const std::vector<uint8_t>& picture, int size, int w, int h, int zoom, int px = 0,
          int py = 0, uint32_t bg = kTextureViewGray) {
  View v{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
  DrawTextureView(picture.data(), size, w, h, zoom, px, py, bg, v.pixels.data());
  return v;
}

TEST(TextureViewDrawing, PictureAtZoom64IsShownOneToOneCentredWithRowZeroAtTheBottom) {
  const auto picture = CoordinatePicture(256);
  const View v = Draw(picture, 256, 300, 300, 64);
  const TextureViewPlacement place = PlaceTextureView(256, 300, 300, 64, 0, 0);
  const int firstColumn = int(-place.u0) + 1;  // first view column inside the picture
  const int firstRow = int(-place.v0) + 1;
  ASSERT_TRUE(v.IsBackground(firstRow, firstColumn - 1, kTextureViewGray));
  ASSERT_TRUE(v.IsBackground(firstRow - 1, firstColumn, kTextureViewGray));
  // Picture row 0 is the lowest shown row, column 0 the leftmost; every step of one view pixel
  // is one picture pixel.
  for (int k = 0; k < 256; ++k) {
    EXPECT_EQ(v.At(firstRow, firstColumn + k)[0], k);
    EXPECT_EQ(v.At(firstRow + k, firstColumn)[1], k);
  }
  EXPECT_TRUE(v.IsBackground(firstRow + 256, firstColumn, kTextureViewGray));
  EXPECT_TRUE(v.IsBackground(firstRow, firstColumn + 256, kTextureViewGray));
  // Centred: the margins left and right (and below and above) differ by at most a pixel or two.
  EXPECT_LE(std::abs(firstColumn - (300 - 256 - firstColumn)), 3);
  EXPECT_LE(std::abs(firstRow - (300 - 256 - firstRow)), 3);
  // Colour comes through, shown opaque.
  EXPECT_EQ(v.At(firstRow, firstColumn)[2], 7);
  EXPECT_EQ(v.At(firstRow, firstColumn)[3], 0xFF);
}

TEST(TextureViewDrawing, ZoomPanAndBackground) {
  const auto picture = CoordinatePicture(64);
  // Zoom 128 shows every second picture pixel.
  const TextureViewPlacement z = PlaceTextureView(64, 200, 200, 128, 0, 0);
  EXPECT_EQ(z.step, 2.0);
  // A pan of +5 columns moves the picture right: the same view pixel shows column - 5.
  const TextureViewPlacement a = PlaceTextureView(64, 200, 200, 64, 0, 0);
  const TextureViewPlacement b = PlaceTextureView(64, 200, 200, 64, 5, -3);
  EXPECT_EQ(b.u0, a.u0 - 5);
  EXPECT_EQ(b.v0, a.v0 - 3);
  // Outside the picture: the background, black included.
  const View v = Draw(picture, 64, 200, 200, 64, 0, 0, kTextureViewBlack);
  EXPECT_TRUE(v.IsBackground(0, 0, kTextureViewBlack));
  EXPECT_TRUE(v.IsBackground(199, 199, kTextureViewBlack));
  // No picture at all: only background.
  View empty{10, 10, std::vector<uint8_t>(400, 0x55)};
  DrawTextureView(nullptr, 64, 10, 10, 64, 0, 0, kTextureViewGray, empty.pixels.data());
  EXPECT_TRUE(empty.IsBackground(5, 5, kTextureViewGray));
}

TEST(TextureViewDrawing, ZoomZeroShowsOnePicturePixelEverywhere) {
  const auto picture = CoordinatePicture(32);
  const View v = Draw(picture, 32, 40, 40, 0);
  for (int i : {0, 20, 39}) {
    for (int j : {0, 20, 39}) {
      EXPECT_EQ(v.At(i, j)[0], 16);
      EXPECT_EQ(v.At(i, j)[1], 16);
    }
  }
}

TEST(TextureViewClick, CentreOfTheViewIsTheMiddleOfTheParameterRange) {
  struct Case {
    int size, zoom, mx, my, column, row;
  };
  const Case cases[] = {
      {32, 64, 100, 100, 128, 127},   // view centre
      {256, 64, 100, 100, 128, 127},  // any size
      {32, 64, 0, 0, 0, 255},         // far top-left: limited to the range
      {32, 64, 199, 199, 255, 0},     // far bottom-right
      {32, 0, 100, 100, 0, 255},      // zoom 0 divides by nothing
  };
  for (const Case& c : cases) {
    const ClickParameters p = ClickToParameters(c.size, 200, 200, c.zoom, 0, 0, c.mx, c.my);
    EXPECT_EQ(p.column, c.column) << c.size << " zoom " << c.zoom << " at " << c.mx;
    EXPECT_EQ(p.row, c.row) << c.size << " zoom " << c.zoom << " at " << c.my;
  }
}

TEST(TextureViewZoom, FitAndWheel) {
  EXPECT_EQ(FitZoom(256, 276, 316), 88);  // 24576 / 277 = 88.7
  EXPECT_EQ(FitZoom(32, 265, 302), 11);
  struct Case {
    int zoom, delta, expected;
  };
  const Case wheel[] = {{64, 120, 74}, {64, -120, 54}, {5, -120, 255},
                        {250, 120, 0}, {0, -120, 255}, {255, 120, 0}};
  for (const Case& c : wheel) EXPECT_EQ(WheelZoom(c.zoom, c.delta), c.expected) << c.zoom;
}

}  // namespace
}  // namespace quob
