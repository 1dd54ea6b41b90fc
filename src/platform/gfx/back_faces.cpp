#include "platform/gfx/back_faces.h"

#include <cmath>

namespace quob::gfx {

namespace {

// Below this w a corner is too close to the eye's plane for its screen position to be trusted.
constexpr double kMinW = 1e-3;

}  // namespace

size_t KeepFacingTriangles(const Matrix& m, const Viewport& viewport, uint32_t cullMode,
                           const MeshVertex* vertices, size_t vertexCount, const uint32_t* indices,
                           size_t indexCount, std::vector<uint32_t>* kept,
                           std::vector<double>* scratch) {
  // Screen position in pixels (y up; the turn is judged in that frame) and w of every vertex.
  scratch->resize(vertexCount * 3);
  double* p = scratch->data();
  const double halfW = viewport.width * 0.5, halfH = viewport.height * 0.5;
  for (size_t k = 0; k < vertexCount; ++k) {
    const MeshVertex& v = vertices[k];
    const double x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
    const double y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
    const double w = v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + m.m[3][3];
    const bool usable = w > kMinW && std::isfinite(x) && std::isfinite(y);
    p[3 * k] = usable ? x / w * halfW : 0;
    p[3 * k + 1] = usable ? y / w * halfH : 0;
    p[3 * k + 2] = usable ? w : 0;
  }
  // Anticlockwise corners give a positive area in a y-up frame.
  const double removedSign = cullMode == kCullCcw ? 1.0 : -1.0;
  kept->resize(indexCount);
  uint32_t* out = kept->data();
  size_t n = 0;
  for (size_t t = 0; t + 2 < indexCount; t += 3) {
    const double* a = p + 3 * size_t(indices[t]);
    const double* b = p + 3 * size_t(indices[t + 1]);
    const double* c = p + 3 * size_t(indices[t + 2]);
    bool remove = false;
    if (a[2] > 0 && b[2] > 0 && c[2] > 0) {
      const double e1x = b[0] - a[0], e1y = b[1] - a[1];
      const double e2x = c[0] - a[0], e2y = c[1] - a[1];
      const double area = (e1x * e2y - e1y * e2x) * removedSign;
      // Corners move by well under 1/100 pixel when the rasterizer rounds them; that changes
      // the doubled area by less than this.
      const double doubt =
          0.02 * (std::fabs(e1x) + std::fabs(e1y) + std::fabs(e2x) + std::fabs(e2y)) + 0.01;
      remove = area > doubt;
    }
    if (!remove) {
      out[n] = indices[t];
      out[n + 1] = indices[t + 1];
      out[n + 2] = indices[t + 2];
      n += 3;
    }
  }
  return n;
}

}  // namespace quob::gfx
