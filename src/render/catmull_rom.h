#pragma once

namespace quob {

// The Catmull-Rom value of four numbers at t (0 gives b, 1 gives c), as spline cameras, spline
// followers and the spline objects' curves evaluate it: the two cubic coefficients are rounded
// to single precision, everything else is double precision in the written order.
inline double CatmullRom(double a, double b, double c, double d, double t) {
  const double a3 = float(-a + 3 * b - 3 * c + d);
  const double a2 = float(2 * a - 5 * b + 4 * c - d);
  return 0.5 * (2 * b + t * (c - a) + t * t * a2 + t * t * t * a3);
}

}  // namespace quob
