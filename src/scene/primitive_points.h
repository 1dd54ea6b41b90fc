#pragma once

#include <array>

#include "scene/landscape_heights.h"
#include "scene/point3.h"
#include "scene/scene_types.h"

namespace quob {

// The point functions of the mesh primitives: for grid point (i, j) of the object's grid, the
// position in object units (the units of the size fields). Everything that depends only on the
// row or only on the column (angles and their sines and cosines) is computed once per grid;
// the values are those the per-point formulas give, since the same inputs give the same results.
class PrimitivePoints {
 public:
  // `picture` and `depth` are the landscape's height source (ignored by the other types);
  // `cubeFace` is the face of a cube-family object being built.
  PrimitivePoints(const SceneObject& object, const ModifierStack& stack,
                  const TexturePicture& picture, int depth, int cubeFace);

  // Row i of the grid: the point of every column j = 0..C into x[j], y[j], z[j], divided by 64
  // (object units to world units) when `toWorld` is set.
  void FillRow(int i, bool toWorld, double* x, double* y, double* z) const;

  // FillRow for one type (public so that a table of them can be built).
  template <int kType>
  void FillRowOf(int i, bool toWorld, double* x, double* y, double* z) const;

  // The rows and columns of the grid (R and C).
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // The texture parameter s = j / C of column j.
  double ColParameter(int j) const { return colParameter_[size_t(j)]; }

  // The flat's (x, y) at (i, j): the offset a sprite's vertices get in view space.
  Point3 FlatPoint(int i, int j) const;

 private:
  template <int kType>
  Point3 PointOf(int i, int j) const;
  int Height(int i, int j) const { return HeightSample(picture_, i, j, rows_, cols_); }
  Point3 SpherePoint(int i, int j, double rx, double ry, double rz) const;
  Point3 BoxPoint(int i, int j, double d) const;
  Point3 TorusPoint(int i, int j, double tubeX, double tubeY) const;
  Point3 LoftPoint(int i, int j) const;
  Point3 TurnedLoftPoint(int i, int j) const;

  const ModifierStack& stack_;
  TexturePicture picture_;
  int depth_;
  int type_;
  int rows_, cols_;
  int entries_;  // stack entries in use (rings of the lofts)
  double sx_, sy_, sz_;
  // Per row: the angle a and the sine and cosine of the type's row angle (half or quarter of a
  // for the sphere and the dome, 360 i / n for the torus). Per column: b, sin b, cos b.
  using Table = std::array<double, kObjectSlots>;  // indices 0..R or 0..C (at most 255)
  Table rowAngle_, rowSin_, rowCos_, colAngle_, colSin_, colCos_, colParameter_;
  // Box faces: the sine and cosine of the face's turn.
  double faceCos_ = 1, faceSin_ = 0;
  int face_ = 0;
  // Second loft form: each ring's turn (rings that are not turned have none).
  Table ringCos_, ringSin_;
  std::array<bool, kObjectSlots> ringTurned_;
};

}  // namespace quob
