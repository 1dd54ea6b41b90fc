/*
 * Maps view pixels to picture pixels for drawing, and mouse clicks back to parameter values.
 * DrawTextureView walks the view from the start point and step that PlaceTextureView computes,
 * while ClickToParameters does its own mapping in whole numbers. No state is held here, so the
 * caller has to keep the zoom that FitZoom and WheelZoom return.
 */
#include "texture/texture_view_mapping.h"

#include <cmath>
#include <cstring>

namespace quob {

namespace {

// The rotor zoom's angle offset of -45 degrees, with its 3.14 / 180 degree factor.
const double kCentringAngle = -45 * 3.14 / 180;

int Clamp255(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

}  // namespace

TextureViewPlacement PlaceTextureView(int size, int width, int height, int zoom, int panX,
                                      int panY) {
  // 0.0109375 is 0.7 / 64, so this term moves the start left by about 0.495 of the view's width:
  // size 256, width 512, zoom 64 and no pan give p near -253.3 and u0 near -125.3.
  const double p = std::sin(kCentringAngle) * width * zoom * 0.0109375;
  const double q = std::cos(kCentringAngle) * height * zoom * 0.0109375;
  TextureViewPlacement placement;
  placement.u0 = size / 2 + p - panX;
  placement.v0 = size / 2 - q + panY;
  placement.step = zoom / 64.0;
  return placement;
}

void DrawTextureView(const uint8_t* picture, int size, int width, int height, int zoom, int panX,
                     int panY, uint32_t background, uint8_t* out) {
  if (width <= 0 || height <= 0) return;
  const TextureViewPlacement place = PlaceTextureView(size, width, height, zoom, panX, panY);
  const uint8_t bg[4] = {uint8_t(background), uint8_t(background >> 8), uint8_t(background >> 16),
                         uint8_t(background >> 24)};
  for (int i = 0; i < height; ++i) {
    uint8_t* dst = out + size_t(height - 1 - i) * size_t(width) * 4;
    const double v = place.v0 + i * place.step;
    // The sign is tested before the cast, because int(-0.5) is 0 and would repeat row 0 below the
    // picture.
    const bool rowInside = picture && v >= 0 && v < size;
    const uint8_t* srcRow = rowInside ? picture + size_t(int(v)) * size_t(size) * 4 : nullptr;
    for (int j = 0; j < width; ++j, dst += 4) {
      const double u = place.u0 + j * place.step;
      if (srcRow && u >= 0 && u < size) {
        std::memcpy(dst, srcRow + size_t(int(u)) * 4, 3);
        dst[3] = 0xFF;
      } else {
        std::memcpy(dst, bg, 4);
      }
    }
  }
}

ClickParameters ClickToParameters(int size, int width, int height, int zoom, int panX, int panY,
                                  int mx, int my) {
  // At zoom 0 the centring term is multiplied by zero, so its value does not matter; taking 0
  // there avoids dividing by the zoom.
  const int t = zoom != 0 ? (size * 64 / zoom) / 2 : 0;
  ClickParameters c;
  // With size 256, zoom 64 and no pan, a click in the view's middle has t = 128 and gives column
  // 128 and row -128 + 255 = 127.
  c.column = Clamp255(((zoom * (t + mx - width / 2) / 64 - panX) * 256) / size);
  c.row = Clamp255(((panY - zoom * (t + my - height / 2) / 64) * 256) / size + 255);
  return c;
}

int FitZoom(int size, int windowWidth, int windowHeight) {
  const int shorter = windowWidth < windowHeight ? windowWidth : windowHeight;
  return int(size * 1.5 * 64 / (shorter + 1));
}

int WheelZoom(int zoom, int wheelDelta) {
  zoom += wheelDelta < 0 ? -10 : 10;
  // The overshoot is dropped: 5 - 10 gives 255, and 250 + 10 gives 0.
  if (zoom < 0) return 255;
  if (zoom > 255) return 0;
  return zoom;
}

}  // namespace quob
