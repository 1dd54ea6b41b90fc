#pragma once

namespace quob {

// A point or vector in double precision.
struct Point3 {
  double x = 0, y = 0, z = 0;
};

// Degrees to radians: angles written in degrees are evaluated in degrees as written and then
// multiplied by this constant (the double nearest to pi / 180).
constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace quob
