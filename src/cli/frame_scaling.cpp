/*
 * Resizes an RGBA picture into a frame of another shape without distorting it. ScaleToFit picks
 * one scale for both directions, centres the fitted rectangle and maps each of its pixels back to
 * the source. Enlarging reads a point with Bilinear, reducing reads an area with Average. Sizes
 * must be above 0 and the source must hold width x height x 4 bytes.
 */
#include "cli/frame_scaling.h"

#include <algorithm>
#include <cmath>

namespace quob::cli {

namespace {

// One channel value of the source at a real position (pixel centres at .5), bilinear.
double Bilinear(const std::vector<uint8_t>& src, int w, int h, double x, double y, int channel) {
  // Taking off 0.5 turns a position into an index whose whole values are pixel centres. The clamp
  // repeats the edge pixels beyond the outermost centres.
  const double fx = std::clamp(x - 0.5, 0.0, double(w - 1));
  const double fy = std::clamp(y - 0.5, 0.0, double(h - 1));
  const int x0 = int(fx), y0 = int(fy);
  const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  const double ax = fx - x0, ay = fy - y0;
  auto at = [&](int px, int py) { return double(src[(size_t(py) * w + px) * 4 + channel]); };
  const double top = at(x0, y0) * (1 - ax) + at(x1, y0) * ax;
  const double bottom = at(x0, y1) * (1 - ax) + at(x1, y1) * ax;
  return top * (1 - ay) + bottom * ay;
}

// The average over the source rectangle [x0, x1) x [y0, y1), whole pixels weighted by how
// much of them it covers.
double Average(const std::vector<uint8_t>& src, int w, int h, double x0, double y0, double x1,
               double y1, int channel) {
  // From x0 = 1.5 to x1 = 3, pixel 1 weighs 0.5 and pixel 2 weighs 1. Dividing by the summed
  // weight keeps the average right where the rectangle is cut at the picture's edge.
  double sum = 0, weight = 0;
  const int xEnd = std::min(int(std::ceil(x1)), w), yEnd = std::min(int(std::ceil(y1)), h);
  for (int py = int(y0); py < yEnd; ++py) {
    const double wy = std::min(y1, py + 1.0) - std::max(y0, double(py));
    for (int px = int(x0); px < xEnd; ++px) {
      const double wx = std::min(x1, px + 1.0) - std::max(x0, double(px));
      sum += src[(size_t(py) * w + px) * 4 + channel] * wx * wy;
      weight += wx * wy;
    }
  }
  return weight > 0 ? sum / weight : 0;
}

}  // namespace

std::vector<uint8_t> ScaleToFit(const std::vector<uint8_t>& rgba, int sourceWidth, int sourceHeight,
                                int width, int height) {
  std::vector<uint8_t> out(size_t(width) * height * 4, 0);
  // Makes the bars opaque black. The loop below writes only three channels, so the alpha set here
  // stays, whatever the source's alpha is.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  // The smaller ratio fits both ways: 1600 x 900 into 800 x 800 gives 0.5, so 800 x 450 with top =
  // 175.
  const double scale = std::min(double(width) / sourceWidth, double(height) / sourceHeight);
  // At least one pixel each way, or a very narrow source would round to 0 and the divisions below
  // would fail.
  const int fitW = std::max(1, int(std::lround(sourceWidth * scale)));
  const int fitH = std::max(1, int(std::lround(sourceHeight * scale)));
  const int left = (width - fitW) / 2, top = (height - fitH) / 2;
  // Taken from the rounded size and not from `scale`, so that the last pixel ends at the source's
  // edge.
  const double sx = double(sourceWidth) / fitW, sy = double(sourceHeight) / fitH;
  for (int y = 0; y < fitH; ++y) {
    for (int x = 0; x < fitW; ++x) {
      uint8_t* p = &out[(size_t(y + top) * width + x + left) * 4];
      for (int c = 0; c < 3; ++c) {
        const double v = scale >= 1 ? Bilinear(rgba, sourceWidth, sourceHeight, (x + 0.5) * sx,
                                               (y + 0.5) * sy, c)
                                    : Average(rgba, sourceWidth, sourceHeight, x * sx, y * sy,
                                              (x + 1) * sx, (y + 1) * sy, c);
        p[c] = uint8_t(std::clamp(std::lround(v), 0L, 255L));
      }
    }
  }
  return out;
}

}  // namespace quob::cli
