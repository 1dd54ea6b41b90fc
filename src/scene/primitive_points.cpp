/*
 * Computes where the grid points of a mesh primitive lie. The constructor fills tables of angles,
 * sines and cosines per row and per column, and the other methods only read them. FillRow picks
 * the FillRowOf instantiation for the object's type; that one calls PointOf for each column, which
 * uses a shape helper or computes the point itself. The modifier stack is held by reference and
 * read again while rows are filled, so it must outlive this object and stay unchanged.
 */
#include "scene/primitive_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quob {

namespace {

double Radians(double degrees) {
  return degrees * kRadiansPerDegree;
}

// The torus divides its rows by R rounded down to an even count. A single row would give no
// count at all; it is taken as 2, the smallest the rounding produces, so the one row reaches
// half way round.
int TorusRowCount(int rows) {
  const int n = 2 * (rows / 2);
  return n > 0 ? n : 2;
}

}  // namespace

PrimitivePoints::PrimitivePoints(const SceneObject& object, const ModifierStack& stack,
                                 const TexturePicture& picture, int depth, int cubeFace)
    : stack_(stack),
      picture_(picture),
      depth_(depth),
      type_(object.type),
      rows_(object.gridRows),
      cols_(object.gridColumns),
      entries_(std::min<int>(stack.count, kModifierCapacity)),
      sx_(object.sizeX),
      sy_(object.sizeY),
      sz_(object.sizeZ),
      face_(cubeFace) {
  // These three ignore the object's size fields and get radius 32, half a world unit.
  if (type_ == kObjSun || type_ == kObjLamp || type_ == kObjMarker) sx_ = sy_ = sz_ = 32;
  const int torusRows = TorusRowCount(rows_);
  for (int i = 0; i <= rows_; ++i) {
    const double a = 360.0 * i / rows_;
    rowAngle_[size_t(i)] = a;
    double rowTurn = 0;
    switch (type_) {
      case kObjDome:
        rowTurn = a / 4;
        break;
      case kObjTorus:
      case kObjLandscapeOnTorus:
        rowTurn = 360.0 * i / torusRows;
        break;
      default:
        rowTurn = a / 2;
        break;
    }
    rowSin_[size_t(i)] = std::sin(Radians(rowTurn));
    rowCos_[size_t(i)] = std::cos(Radians(rowTurn));
  }
  for (int j = 0; j <= cols_; ++j) {
    const double b = 360.0 * j / cols_;
    colAngle_[size_t(j)] = b;
    colParameter_[size_t(j)] = double(j) / cols_;
    colSin_[size_t(j)] = std::sin(Radians(b));
    colCos_[size_t(j)] = std::cos(Radians(b));
  }
  // Faces 0 to 3 turn about the y axis by 0, 90, 180 and 270 degrees; faces 4 and 5 turn about the
  // x axis by 90 and 270.
  if (face_ < 4) {
    faceCos_ = std::cos(Radians(90.0 * face_));
    faceSin_ = std::sin(Radians(90.0 * face_));
  } else {
    faceCos_ = std::cos(Radians(90.0 + 180.0 * (face_ - 4)));
    faceSin_ = std::sin(Radians(90.0 + 180.0 * (face_ - 4)));
  }
  if (type_ == kObjTubeLoft2) {
    // Each ring turns by the mean direction of the path through its neighbours in the (y, z)
    // plane. The last ring of the stack has no next ring: its incoming direction alone is used.
    // The ring of row R takes the turn of the row before; with a single row there is none, and
    // it stays unturned like row 0.
    const auto& e = stack_.entries;
    for (int i = 0; i <= rows_ && i < entries_; ++i) {
      ringTurned_[size_t(i)] = false;
      double gamma = 0;
      if (i > 0 && i < rows_) {
        // For entries with (P1, P2) of (0, 0), (0, 10) and (10, 10), the middle ring has in = 0
        // and out = 90 degrees, so it turns by 45.
        const double in = std::atan2(double(e[size_t(i)].p[1] - e[size_t(i - 1)].p[1]),
                                     double(e[size_t(i)].p[2] - e[size_t(i - 1)].p[2]));
        double out = in;
        if (i + 1 < entries_) {
          out = std::atan2(double(e[size_t(i + 1)].p[1] - e[size_t(i)].p[1]),
                           double(e[size_t(i + 1)].p[2] - e[size_t(i)].p[2]));
        }
        gamma = (in + out) / 2;
        ringTurned_[size_t(i)] = true;
      } else if (i > 0 && i == rows_ && ringTurned_[size_t(i - 1)]) {
        ringTurned_[size_t(i)] = true;
        ringCos_[size_t(i)] = ringCos_[size_t(i - 1)];
        ringSin_[size_t(i)] = ringSin_[size_t(i - 1)];
        // Skips the assignments below, which would replace the copied turn with that of gamma = 0.
        continue;
      }
      ringCos_[size_t(i)] = std::cos(gamma);
      ringSin_[size_t(i)] = std::sin(gamma);
    }
  }
}

Point3 PrimitivePoints::SpherePoint(int i, int j, double rx, double ry, double rz) const {
  const double st = rowSin_[size_t(i)], ct = rowCos_[size_t(i)];
  return {rx * st * colCos_[size_t(j)], ry * st * colSin_[size_t(j)], rz * ct};
}

// u and v run from -180 to 180 across the face and d is its distance from the centre on the same
// scale, so d = 180 puts the face exactly at the object's size and d = 270 at one and a half times
// it.
Point3 PrimitivePoints::BoxPoint(int i, int j, double d) const {
  const double u = rowAngle_[size_t(i)] - 180;
  const double v = colAngle_[size_t(j)] - 180;
  double x0, y0, z0;
  if (face_ < 4) {
    x0 = faceCos_ * v - faceSin_ * d;
    z0 = faceSin_ * v + faceCos_ * d;
    y0 = u;
  } else {
    z0 = faceCos_ * d - faceSin_ * u;
    y0 = faceSin_ * d + faceCos_ * u;
    x0 = v;
  }
  return {-sx_ * x0 / 180, -sy_ * y0 / 180, -sz_ * z0 / 180};
}

// sz_ is the radius of the ring's centre line and the tube sizes are 64ths of it: with tubeY = 32,
// rho goes from 1.5 at column 0 to 0.5 half way round.
Point3 PrimitivePoints::TorusPoint(int i, int j, double tubeX, double tubeY) const {
  const double rho = 1 + tubeY * colCos_[size_t(j)] / 64;
  return {-sz_ * tubeX * colSin_[size_t(j)] / 64, -sz_ * rho * rowCos_[size_t(i)],
          sz_ * rho * rowSin_[size_t(i)]};
}

// Entry i scales ring i by P3 / 256, so 256 keeps its size, and then shifts it by P0..P2. Rows
// beyond the stack's entries keep the plain tube.
Point3 PrimitivePoints::LoftPoint(int i, int j) const {
  Point3 p{sx_ * colSin_[size_t(j)], sy_ * colCos_[size_t(j)],
           sz_ * rowAngle_[size_t(i)] / 180 - sz_};
  if (i < entries_) {
    const Modifier& e = stack_.entries[size_t(i)];
    p.x = p.x * e.p[3] / 256 + e.p[0];
    p.y = p.y * e.p[3] / 256 + e.p[1];
    p.z = p.z + e.p[2];
  }
  return p;
}

// Rows without an entry stay unscaled at z = 0, unlike in LoftPoint, because the position along
// the axis is added only inside the branch.
Point3 PrimitivePoints::TurnedLoftPoint(int i, int j) const {
  Point3 p{sx_ * colSin_[size_t(j)], sy_ * colCos_[size_t(j)], 0};
  if (i < entries_) {
    const Modifier& e = stack_.entries[size_t(i)];
    p.x = p.x * e.p[3] / 256;
    double y = p.y * e.p[3] / 256;
    if (ringTurned_[size_t(i)]) {
      // z has to be taken from y before the next line overwrites y.
      p.z = -ringSin_[size_t(i)] * y;
      y = ringCos_[size_t(i)] * y;
    }
    p.x = p.x + e.p[0];
    p.y = y + e.p[1];
    p.z = p.z + (sz_ * rowAngle_[size_t(i)] / 180 - sz_) + e.p[2];
  }
  return p;
}

Point3 PrimitivePoints::FlatPoint(int i, int j) const {
  return {sx_ - 2 * sx_ * colAngle_[size_t(j)] / 360, 2 * sy_ * rowAngle_[size_t(i)] / 360 - sy_,
          0};
}

template <int kType>
Point3 PrimitivePoints::PointOf(int i, int j) const {
  switch (kType) {
    case kObjSphere:
    case kObjDome:
    case kObjSun:
    case kObjLamp:
    case kObjMarker:
      return SpherePoint(i, j, sx_, sy_, sz_);
    case kObjLandscapeOnSphere: {
      // The height is scaled by the x size alone and added equally to the three radii: height 64,
      // size 64 and depth 2 give 32.
      const double h = double(Height(i, j)) * sx_ * depth_ / 256;
      return SpherePoint(i, j, sx_ + h, sy_ + h, sz_ + h);
    }
    case kObjTube:
    case kObjCylinder:
    case kObjTank: {
      Point3 p{sx_ * colSin_[size_t(j)], sy_ * colCos_[size_t(j)],
               sz_ * rowAngle_[size_t(i)] / 180 - sz_};
      // Pulls the end ring onto the axis but leaves its z, so the end closes as a cone one row
      // deep; the tank stays open at row 0.
      if ((kType == kObjCylinder && (i == 0 || i == rows_)) || (kType == kObjTank && i == rows_)) {
        p.x = 0;
        p.y = 0;
      }
      return p;
    }
    case kObjLandscapeOnTube: {
      const double h = double(Height(i, j)) * sx_ * depth_ / 256;
      return {(sx_ + h) * colSin_[size_t(j)], (sy_ + h) * colCos_[size_t(j)],
              sz_ * rowAngle_[size_t(i)] / 180 - sz_};
    }
    case kObjFlat:
      return FlatPoint(i, j);
    case kObjLandscape: {
      // The surface spans x and z, with sizeY as its z extent, and h is subtracted along y.
      const double h = double(depth_) * sx_ * Height(i, j) / 16384;
      return {sx_ - 2 * sx_ * colAngle_[size_t(j)] / 360, -h,
              2 * sy_ * rowAngle_[size_t(i)] / 360 - sy_};
    }
    case kObjPostprocessor:
      return {(sx_ * colAngle_[size_t(j)] / 360 - sx_ / 2) / 32,
              (sy_ * rowAngle_[size_t(i)] / 360 - sy_ / 2) / 32, 0};
    case kObjSprite:
      return {0, 0, 0};
    case kObjCube:
      return BoxPoint(i, j, 180);
    case kObjLandscapeOnCubePlus:
      // Depth 1 and height 180 give d = 225, 1.25 times the size; the minus type below gives 135,
      // 0.75 times.
      return BoxPoint(i, j, 180 + double(depth_) * Height(i, j) / 4);
    case kObjLandscapeOnCubeMinus:
      return BoxPoint(i, j, 180 - double(depth_) * Height(i, j) / 4);
    case kObjTorus:
      return TorusPoint(i, j, sx_, sy_);
    case kObjLandscapeOnTorus: {
      const double h = double(depth_) * sx_ * Height(i, j) / 16384;
      return TorusPoint(i, j, sx_ + h, sy_ + h);
    }
    case kObjTubeLoft:
      return LoftPoint(i, j);
    case kObjTubeLoft2:
      return TurnedLoftPoint(i, j);
    default:
      return {0, 0, 0};
  }
}

template <int kType>
void PrimitivePoints::FillRowOf(int i, bool toWorld, double* x, double* y, double* z) const {
  for (int j = 0; j <= cols_; ++j) {
    const Point3 p = PointOf<kType>(i, j);
    if (toWorld) {
      x[j] = p.x / 64;
      y[j] = p.y / 64;
      z[j] = p.z / 64;
    } else {
      x[j] = p.x;
      y[j] = p.y;
      z[j] = p.z;
    }
  }
}

namespace {

using RowFiller = void (PrimitivePoints::*)(int, bool, double*, double*, double*) const;

// Entry t is the filler for type t, so the table follows the numbering of ObjectType.
template <size_t... types>
constexpr std::array<RowFiller, sizeof...(types)> MakeRowFillers(std::index_sequence<types...>) {
  return {&PrimitivePoints::FillRowOf<int(types)>...};
}

constexpr auto kRowFillers = MakeRowFillers(std::make_index_sequence<kObjectTypeCount>{});

}  // namespace

void PrimitivePoints::FillRow(int i, bool toWorld, double* x, double* y, double* z) const {
  // The type comes from a stored byte, so 32 to 255 can occur. Such a type must not index the
  // table; it gets zeros through PointOf's default case.
  if (type_ < 0 || type_ >= kObjectTypeCount) {
    FillRowOf<-1>(i, toWorld, x, y, z);
    return;
  }
  (this->*kRowFillers[size_t(type_)])(i, toWorld, x, y, z);
}

}  // namespace quob
