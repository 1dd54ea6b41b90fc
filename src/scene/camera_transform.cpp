/*
 * Derives the camera's rotation from its two points and roll, then carries arrays of world points
 * into device order with it. ComputeCameraRotation leaves its cosines and sines in the shared
 * state, and CurrentCameraTransform copies them, so after a camera change the first must run
 * before the second. TransformToDevice works from that copy alone and overwrites its input arrays.
 */
#include "scene/camera_transform.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quob {

void ComputeCameraRotation(ProjectState& state) {
  const CameraSlot& c = state.cameras.current;
  const double dx = c.centerX - c.dirX;
  const double dy = c.centerY - c.dirY;
  const double dz = c.centerZ - c.dirZ;
  // A view straight along z is well defined, since atan2 of two zeros is 0: centre (0, 0, 0) and
  // direction point (0, 0, 100) give a1 = 0 and a2 = pi.
  const double a1 = std::atan2(dx, dy);
  const double a2 = std::atan2(std::sqrt(dx * dx + dy * dy), dz);
  // Before roll is added, this angle cancels the sideways part of the world y axis, so (0, 1, 0)
  // turns to X = 0 and the view stays upright.
  const double a3 = std::atan2(-std::sin(a1), std::cos(a1) * std::cos(a2)) + c.roll;
  CameraRotation& r = state.cameras.rotation;
  r.c1 = std::cos(a1);
  r.s1 = std::sin(a1);
  r.c2 = std::cos(a2);
  r.s2 = std::sin(a2);
  r.c3 = std::cos(a3);
  r.s3 = std::sin(a3);
}

CameraTransform CurrentCameraTransform(const ProjectState& state) {
  const CameraSlot& c = state.cameras.current;
  CameraTransform t;
  // The slot counts in 64ths of a world unit: a centerX of 128 becomes 2.
  t.centre = {c.centerX / 64, c.centerY / 64, c.centerZ / 64};
  t.zoom = c.zoom;
  t.rotation = state.cameras.rotation;
  t.viewMode = state.render.viewMode;
  return t;
}

void TransformToDevice(const CameraTransform& cam, const Point3& offset, double* x, double* y,
                       double* z, int count) {
  int n = 0;
#if defined(__SSE2__)
  // Two points at a time: each lane performs the scalar transform's operations in its order.
  const CameraRotation& r = cam.rotation;
  const __m128d ox = _mm_set1_pd(offset.x), oy = _mm_set1_pd(offset.y), oz = _mm_set1_pd(offset.z);
  const __m128d cx = _mm_set1_pd(cam.centre.x), cy = _mm_set1_pd(cam.centre.y),
                cz = _mm_set1_pd(cam.centre.z), zoom = _mm_set1_pd(cam.zoom);
  const __m128d c1 = _mm_set1_pd(r.c1), s1 = _mm_set1_pd(r.s1), c2 = _mm_set1_pd(r.c2),
                s2 = _mm_set1_pd(r.s2), c3 = _mm_set1_pd(r.c3), s3 = _mm_set1_pd(r.s3);
  // Only the sign bit is set in -0.0, so the xor negates a lane exactly as unary minus does in
  // ApplyViewMode, zeros included.
  const __m128d negate = _mm_set1_pd(-0.0);
  for (; n + 2 <= count; n += 2) {
    const __m128d vx = _mm_mul_pd(_mm_sub_pd(_mm_add_pd(_mm_loadu_pd(x + n), ox), cx), zoom);
    const __m128d vy = _mm_mul_pd(_mm_sub_pd(_mm_add_pd(_mm_loadu_pd(y + n), oy), cy), zoom);
    const __m128d vz = _mm_mul_pd(_mm_sub_pd(_mm_add_pd(_mm_loadu_pd(z + n), oz), cz), zoom);
    const __m128d t1 = _mm_sub_pd(_mm_mul_pd(c1, vx), _mm_mul_pd(s1, vy));
    const __m128d t2 = _mm_add_pd(_mm_mul_pd(c1, vy), _mm_mul_pd(s1, vx));
    const __m128d u = _mm_sub_pd(_mm_mul_pd(c2, t2), _mm_mul_pd(s2, vz));
    const __m128d vX = _mm_sub_pd(_mm_mul_pd(c3, t1), _mm_mul_pd(s3, u));
    __m128d vY = _mm_add_pd(_mm_mul_pd(c3, u), _mm_mul_pd(s3, t1));
    __m128d vZ = _mm_add_pd(_mm_mul_pd(c2, vz), _mm_mul_pd(s2, t2));
    // The negated value waits in a temporary because vY and vZ each need the other's old value.
    if (cam.viewMode == 1) {  // (X, -Z, Y)
      const __m128d y2 = _mm_xor_pd(vZ, negate);
      vZ = vY;
      vY = y2;
    } else if (cam.viewMode == 2) {  // (X, Z, -Y)
      const __m128d z2 = _mm_xor_pd(vY, negate);
      vY = vZ;
      vZ = z2;
    }
    _mm_storeu_pd(x + n, vX);
    _mm_storeu_pd(y + n, vZ);
    _mm_storeu_pd(z + n, vY);
  }
#endif
  // Continues at the n reached above: with 5 points the pairs cover 0 to 3 and this loop does the
  // last. Without SSE2 it does them all.
  for (; n < count; ++n) {
    const Point3 v =
        TransformPoint(cam, {x[n] + offset.x, y[n] + offset.y, z[n] + offset.z}, false);
    x[n] = v.x;
    y[n] = v.z;
    z[n] = v.y;
  }
}

}  // namespace quob
