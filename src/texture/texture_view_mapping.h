#pragma once

#include <cstdint>

namespace quob {

// How the texture view places a picture of size S in a view of W x H pixels at zoom z (64 = one
// picture pixel per view pixel, larger values show the picture smaller) and pan (px, py).
// View row i is counted from the bottom, like picture rows.
struct TextureViewPlacement {
  double u0 = 0;    // picture column of view pixel (row 0, column 0)
  double v0 = 0;    // picture row of view pixel (row 0, column 0)
  double step = 1;  // picture pixels per view pixel, z / 64
};

// u = S/2 + P - px + j * z/64 and v = S/2 - Q + py + i * z/64, with P and Q the centring terms
// of a rotor zoom turned by 0 degrees.
TextureViewPlacement PlaceTextureView(int size, int width, int height, int zoom, int panX,
                                      int panY);

constexpr uint32_t kTextureViewGray = 0x80808080;
constexpr uint32_t kTextureViewBlack = 0x00000000;

// Draws the view into `out`, W x H pixels of 4 bytes (blue, green, red, alpha) stored top row
// first, as a screen image is: out row r shows view row H - 1 - r. A view pixel inside the
// picture shows the picture's colour (opaque, the view shows no transparency); one outside shows
// `background` (0xAARRGGBB). `picture` may be null, which shows only the background.
void DrawTextureView(const uint8_t* picture, int size, int width, int height, int zoom, int panX,
                     int panY, uint32_t background, uint8_t* out);

// The parameter values (0..255) that a left click at (mx, my) (client coordinates, y down) sets
// for a command whose first two parameters are a position.
struct ClickParameters {
  int column = 0;
  int row = 0;
};
ClickParameters ClickToParameters(int size, int width, int height, int zoom, int panX, int panY,
                                  int mx, int my);

// Key 8: the zoom that fits the picture into a window of the given outer size.
int FitZoom(int size, int windowWidth, int windowHeight);

// The wheel without a parameter key: towards the user zooms out by 10, away zooms in by 10;
// values leave 0..255 by wrapping to the other end.
int WheelZoom(int zoom, int wheelDelta);

}  // namespace quob
