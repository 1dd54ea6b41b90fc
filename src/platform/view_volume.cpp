/*
 * Tells whether a draw lies wholly beyond one side of the view volume, by taking the eight corners
 * of its bounding box to clip space and clearing the bit of a side once a corner is not clearly
 * beyond it.
 */
#include "platform/view_volume.h"

#include <algorithm>
#include <cmath>

namespace quob {

namespace {

void Transform(const gfx::Matrix& m, const double in[4], double out[4]) {
  for (int j = 0; j < 4; ++j) {
    out[j] = in[0] * m.m[0][j] + in[1] * m.m[1][j] + in[2] * m.m[2][j] + in[3] * m.m[3][j];
  }
}

}  // namespace

bool OutsideViewVolume(const gfx::Matrix& worldView, const gfx::Matrix& projection,
                       const MeshVertex* vertices, int count) {
  if (count <= 0) return false;
  float lo[3] = {vertices[0].x, vertices[0].y, vertices[0].z};
  float hi[3] = {lo[0], lo[1], lo[2]};
  for (int k = 1; k < count; ++k) {
    const MeshVertex& v = vertices[k];
    lo[0] = std::min(lo[0], v.x), hi[0] = std::max(hi[0], v.x);
    lo[1] = std::min(lo[1], v.y), hi[1] = std::max(hi[1], v.y);
    lo[2] = std::min(lo[2], v.z), hi[2] = std::max(hi[2], v.z);
  }
  // An infinite bound, or a sum too large for a float, gives the answer "not outside".
  if (!std::isfinite(lo[0] + lo[1] + lo[2] + hi[0] + hi[1] + hi[2])) return false;
  // Bit k of `outside` stays set while every corner lies beyond side k: x > w, x < -w, y > w,
  // y < -w, z > w, z < 0.
  unsigned outside = 0x3F;
  for (int c = 0; c < 8 && outside; ++c) {
    const double p[4] = {(c & 1) ? hi[0] : lo[0], (c & 2) ? hi[1] : lo[1], (c & 4) ? hi[2] : lo[2],
                         1};
    double view[4], q[4];
    Transform(worldView, p, view);
    Transform(projection, view, q);
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    // With x 1.02, y 0, z 0.5 and w 1 the margin is about 0.0252, so a distance of 0.02 beyond x =
    // w does not count as outside.
    const double margin = 0.01 * (std::fabs(x) + std::fabs(y) + std::fabs(z) + std::fabs(w)) + 1e-6;
    const double distance[6] = {x - w, -x - w, y - w, -y - w, z - w, -z};
    for (int k = 0; k < 6; ++k) {
      // Written as a negation so that a NaN distance clears the bit too.
      if (!(distance[k] > margin)) outside &= ~(1u << k);
    }
  }
  return outside != 0;
}

}  // namespace quob
