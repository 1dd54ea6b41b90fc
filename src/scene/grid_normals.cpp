#include "scene/grid_normals.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quob {

namespace {

// The points a normal's two edges are taken from.
struct EdgeRows {
  const double* ax;  // row i: the point itself
  const double* ay;
  const double* az;
  const double* fx;  // the row the first edge reaches (its column j + 1 is read)
  const double* fy;
  const double* fz;
  const double* sx;  // the row the second edge reaches (column j)
  const double* sy;
  const double* sz;
  bool reversed;  // row R: the first edge is A - F
};

EdgeRows RowsFor(const MeshGrid& g, int i, int rows, int w) {
  const int a = i * w;
  const int f = i == 0 ? w : (i < rows ? a : (i - 1) * w);
  const int s = i < rows ? (i + 1) * w : (i - 1) * w;
  return {g.x.data() + a, g.y.data() + a, g.z.data() + a, g.x.data() + f, g.y.data() + f,
          g.z.data() + f, g.x.data() + s, g.y.data() + s, g.z.data() + s, i == rows};
}

void NormalAt(const EdgeRows& r, int j, double sign, double* nx, double* ny, double* nz) {
  const double ax = r.ax[j], ay = r.ay[j], az = r.az[j];
  double e1x, e1y, e1z;
  if (r.reversed) {
    e1x = ax - r.fx[j + 1];
    e1y = ay - r.fy[j + 1];
    e1z = az - r.fz[j + 1];
  } else {
    e1x = r.fx[j + 1] - ax;
    e1y = r.fy[j + 1] - ay;
    e1z = r.fz[j + 1] - az;
  }
  const double e2x = r.sx[j] - ax, e2y = r.sy[j] - ay, e2z = r.sz[j] - az;
  const double n0 = e1y * e2z - e1z * e2y;
  const double n1 = e1z * e2x - e1x * e2z;
  const double n2 = e1x * e2y - e1y * e2x;
  const double len = std::sqrt(n0 * n0 + n1 * n1 + n2 * n2);
  if (len == 0) {
    *nx = *ny = *nz = 0;
  } else {
    *nx = sign * n0 / len;
    *ny = sign * n1 / len;
    *nz = sign * n2 / len;
  }
}

#if defined(__SSE2__)
// Two neighbouring points at once. Every lane performs the same correctly rounded operations in
// the same order as NormalAt, so the results are the same bit for bit.
int NormalPairs(const EdgeRows& r, int cols, double sign, double* nx, double* ny, double* nz) {
  const __m128d s = _mm_set1_pd(sign);
  const __m128d zero = _mm_setzero_pd();
  int j = 0;
  for (; j + 2 <= cols; j += 2) {
    const __m128d ax = _mm_loadu_pd(r.ax + j), ay = _mm_loadu_pd(r.ay + j),
                  az = _mm_loadu_pd(r.az + j);
    const __m128d fx = _mm_loadu_pd(r.fx + j + 1), fy = _mm_loadu_pd(r.fy + j + 1),
                  fz = _mm_loadu_pd(r.fz + j + 1);
    const __m128d e1x = r.reversed ? _mm_sub_pd(ax, fx) : _mm_sub_pd(fx, ax);
    const __m128d e1y = r.reversed ? _mm_sub_pd(ay, fy) : _mm_sub_pd(fy, ay);
    const __m128d e1z = r.reversed ? _mm_sub_pd(az, fz) : _mm_sub_pd(fz, az);
    const __m128d e2x = _mm_sub_pd(_mm_loadu_pd(r.sx + j), ax);
    const __m128d e2y = _mm_sub_pd(_mm_loadu_pd(r.sy + j), ay);
    const __m128d e2z = _mm_sub_pd(_mm_loadu_pd(r.sz + j), az);
    const __m128d n0 = _mm_sub_pd(_mm_mul_pd(e1y, e2z), _mm_mul_pd(e1z, e2y));
    const __m128d n1 = _mm_sub_pd(_mm_mul_pd(e1z, e2x), _mm_mul_pd(e1x, e2z));
    const __m128d n2 = _mm_sub_pd(_mm_mul_pd(e1x, e2y), _mm_mul_pd(e1y, e2x));
    const __m128d len = _mm_sqrt_pd(
        _mm_add_pd(_mm_add_pd(_mm_mul_pd(n0, n0), _mm_mul_pd(n1, n1)), _mm_mul_pd(n2, n2)));
    // Lanes with a zero length divide by zero; their quotient is replaced by 0.
    const __m128d vanish = _mm_cmpeq_pd(len, zero);
    _mm_storeu_pd(nx + j, _mm_andnot_pd(vanish, _mm_div_pd(_mm_mul_pd(s, n0), len)));
    _mm_storeu_pd(ny + j, _mm_andnot_pd(vanish, _mm_div_pd(_mm_mul_pd(s, n1), len)));
    _mm_storeu_pd(nz + j, _mm_andnot_pd(vanish, _mm_div_pd(_mm_mul_pd(s, n2), len)));
  }
  return j;
}
#endif

}  // namespace

void ComputeGridNormals(MeshGrid& grid, int rows, int cols, int sign) {
  const int w = cols + 1;
  const double s = sign;
  for (int i = 0; i <= rows; ++i) {
    const EdgeRows r = RowsFor(grid, i, rows, w);
    double* nx = grid.nx.data() + i * w;
    double* ny = grid.ny.data() + i * w;
    double* nz = grid.nz.data() + i * w;
    int j = 0;
#if defined(__SSE2__)
    j = NormalPairs(r, cols, s, nx, ny, nz);
#endif
    for (; j < cols; ++j) NormalAt(r, j, s, nx + j, ny + j, nz + j);
    nx[cols] = nx[0];
    ny[cols] = ny[0];
    nz[cols] = nz[0];
  }
}

}  // namespace quob
