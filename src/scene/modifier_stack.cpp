#include "scene/modifier_stack.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "scene/modifier_table.h"

namespace quob {

namespace {

// A type outside the table: its runner only does what every entry does.
constexpr int kUnknownModifierType = 255;

// The types that turn every point they act on by the same angle, f x 90 degrees.
bool TurnsByFixedAngle(int type) {
  return (type >= kModRotateX && type <= kModGlRotateZ) || type == kModTxRotate;
}

double QuarterTurns(double f) {
  return f * 90 * kRadiansPerDegree;
}

// Turns (a, b) by the angle with cosine c and sine s: a' = c a - s b, b' = s a + c b.
inline void Turn(double& a, double& b, double c, double s) {
  const double a2 = c * a - s * b;
  const double b2 = s * a + c * b;
  a = a2;
  b = b2;
}

// The opposite sense, as the x twists write it: a' = c a + s b, b' = c b - s a.
inline void TurnBack(double& a, double& b, double c, double s) {
  const double a2 = c * a + s * b;
  const double b2 = c * b - s * a;
  a = a2;
  b = b2;
}

inline double Length(double x, double y, double z) {
  return std::sqrt(x * x + y * y + z * z);
}

// A plane the turning types work in: its two axes, and whether its rule writes the turn in the
// opposite sense (as the x twists do: a' = c a + s b, b' = c b - s a).
struct Plane {
  double Point3::*a;
  double Point3::*b;
  bool back;
};

// Turns the point's offset d from the centre in `plane`; the plane's two components of the point
// become centre + turned offset, the third stays as it was.
inline void TurnAboutCentre(const Plane& plane, double c, double s, const Point3& centre,
                            const Point3& d, Point3& P) {
  double a = d.*plane.a, b = d.*plane.b;
  if (plane.back) {
    TurnBack(a, b, c, s);
  } else {
    Turn(a, b, c, s);
  }
  P.*plane.a = centre.*plane.a + a;
  P.*plane.b = centre.*plane.b + b;
}

// The trapezes: two axes scaled in proportion to a third, `along`, of the owner's size + 1.
inline void Trapeze(Point3& P, double Point3::*along, double size1, double Point3::*byF, double f,
                    double Point3::*byR, double r) {
  const double t = P.*along;
  P.*byF = P.*byF * (1 + 33 * f * t / size1);
  P.*byR = P.*byR * (1 + 33 * r * t / size1);
}

constexpr Plane kYzBack{&Point3::y, &Point3::z, true};  // the x twists
constexpr Plane kXzBack{&Point3::x, &Point3::z, true};  // the y twists
constexpr Plane kXy{&Point3::x, &Point3::y, false};
constexpr Plane kXz{&Point3::x, &Point3::z, false};

// The planes of the x, y and z variants of each turning family.
constexpr Plane kTwistPlanes[3] = {kYzBack, kXzBack, kXy};
constexpr Plane kBendPlanes[3] = {kXz, kXy, kYzBack};

// The five parameter values an entry acts with, and the cosine and sine of its turning angle.
struct EntryValues {
  const double* v;  // cx, cy, cz, r, f
  double cosAngle, sinAngle;
};

// The rule of a form or texture type (0..57 without the selection types) on a selected point.
[[gnu::always_inline]] inline void ApplyShapeRule(int type, const EntryValues& ev,
                                                  const PreparedStack& ps, const StackContext& ctx,
                                                  ModifierPoint& pt) {
  const double cx = ev.v[0], cy = ev.v[1], cz = ev.v[2], r = ev.v[3], f = ev.v[4];
  Point3& P = pt.p;
  const double dx = P.x - cx, dy = P.y - cy, dz = P.z - cz;
  switch (type) {
    case kModBreath: {
      const double dist = Length(dx, dy, dz);
      if (!(std::fabs(r) > dist)) return;
      Point3 target;
      if (r > 0) {
        double k = r / (dist + 0.05);
        if (k < 1) k = 1;
        target = {cx + k * dx, cy + k * dy, cz + k * dz};
      } else {
        const double q = dist / std::fabs(r);
        const double k = q * q * q;
        target = {k * P.x + (1 - k) * cx, k * P.y + (1 - k) * cy, k * P.z + (1 - k) * cz};
      }
      const double keep = 1 - 2 * f, move = 2 * f;
      P = {keep * P.x + move * target.x, keep * P.y + move * target.y,
           keep * P.z + move * target.z};
      return;
    }
    case kModLimiter: {
      const double e = std::fabs(r);
      P.x = P.x < cx - e ? cx - e : (P.x > cx + e ? cx + e : P.x);
      P.y = P.y < cy - e ? cy - e : (P.y > cy + e ? cy + e : P.y);
      P.z = P.z < cz - e ? cz - e : (P.z > cz + e ? cz + e : P.z);
      return;
    }
    case kModTwistX:
    case kModTwistY:
    case kModTwistZ: {
      const double dist = Length(dx, dy, dz);
      if (!(std::fabs(r) > dist)) return;
      const double theta = f * std::sin((r - dist) * 80 * kRadiansPerDegree);
      TurnAboutCentre(kTwistPlanes[type - kModTwistX], std::cos(theta), std::sin(theta),
                      {cx, cy, cz}, {dx, dy, dz}, P);
      return;
    }
    case kModSinBendX:
    case kModSinBendY:
    case kModSinBendZ: {
      if (!(std::fabs(r) > Length(dx, dy, dz))) return;
      const double theta = f * std::sin(dx * 80 * kRadiansPerDegree);
      TurnAboutCentre(kBendPlanes[type - kModSinBendX], std::cos(theta), std::sin(theta),
                      {cx, cy, cz}, {dx, dy, dz}, P);
      return;
    }
    case kModRotateX:
    case kModRotateY:
    case kModRotateZ:
      if (!(std::fabs(r) > Length(dx, dy, dz))) return;
      TurnAboutCentre(kTwistPlanes[type - kModRotateX], ev.cosAngle, ev.sinAngle, {cx, cy, cz},
                      {dx, dy, dz}, P);
      return;
    case kModGlRotateX:
      TurnBack(P.y, P.z, ev.cosAngle, ev.sinAngle);
      return;
    case kModGlRotateY:
      TurnBack(P.x, P.z, ev.cosAngle, ev.sinAngle);
      return;
    case kModGlRotateZ:
      Turn(P.x, P.y, ev.cosAngle, ev.sinAngle);
      return;
    case kModGlFlipX:
      P.x = -P.x;
      return;
    case kModGlFlipY:
      P.y = -P.y;
      return;
    case kModGlFlipZ:
      P.z = -P.z;
      return;
    case kModExtract: {
      if (!(std::fabs(r) > Length(dx, dy, dz))) return;
      P = {cx + dx * f / 256, cy + dy * f / 256, cz + dz * f / 256};
      return;
    }
    case kModZoomXyz:
      if (!(std::fabs(r) > Length(dx, dy, dz))) return;
      P = {f * P.x, f * P.y, f * P.z};
      return;
    case kModGlZoomXyz:
      P = {f * P.x, f * P.y, f * P.z};
      return;
    case kModGlZoomX:
      P.x = f * P.x;
      return;
    case kModGlZoomY:
      P.y = f * P.y;
      return;
    case kModGlZoomZ:
      P.z = f * P.z;
      return;
    case kModGlTrapezeY:
      Trapeze(P, &Point3::y, ps.sizeY1, &Point3::x, f, &Point3::z, r);
      return;
    case kModGlTrapezeX:
      Trapeze(P, &Point3::x, ps.sizeX1, &Point3::y, f, &Point3::z, r);
      return;
    case kModGlTrapezeZ:
      Trapeze(P, &Point3::z, ps.sizeZ1, &Point3::y, f, &Point3::x, r);
      return;
    case kModGlSkewX:
      P.x = P.x + 33 * f * P.y / ps.sizeY1;
      return;
    case kModGlSkewY:
      P.y = P.y + 33 * f * P.x / ps.sizeX1;
      return;
    case kModGlSkewZ:
      P.z = P.z + 33 * f * P.y / ps.sizeZ1;
      return;
    case kModBendX:
    case kModBendY:
    case kModBendZ: {
      if (!(std::fabs(r) > Length(dx, dy, dz))) return;
      const double along = type == kModBendX ? dx : dy;
      const double theta = 3 * f * std::sin(along * r * 4 * kRadiansPerDegree);
      TurnAboutCentre(kBendPlanes[type - kModBendX], std::cos(theta), std::sin(theta), {cx, cy, cz},
                      {dx, dy, dz}, P);
      return;
    }
    case kModErchInBottle:
      if (!(std::fabs(r) > Length(dx, dy, dz))) return;
      P.y = P.y + (P.x * P.x + P.z * P.z) * f / 2;
      return;
    case kModErchInBottle2: {
      const double base = P.y + cy;
      if (std::fabs(base) >= 1) P.y = P.y + (P.x * P.x + P.z * P.z) * f / 2 / base;
      return;
    }
    case kModMove:
      P = {P.x + cx, P.y + cy, P.z + cz};
      return;
    case kModIsGlWaves1:
    case kModIsGlWaves2: {
      const double across =
          type == kModIsGlWaves1 ? 16.0 * pt.j / ctx.cols : 16.0 * (ctx.cols - pt.j) / ctx.cols;
      const double phi = (16.0 * pt.i / ctx.rows + across) * r * 1.40625 * kRadiansPerDegree;
      double c, s;
      ctx.memo->WaveSinCos(phi, &c, &s);
      P.x = P.x + f * s;
      P.y = P.y + f * c;
      return;
    }
    case kModGlWaves:
      P.y = P.y + f / 2 * std::sin(32 * cx * P.x) + r / 2 * std::sin(32 * cz * P.z);
      return;
    case kModGlRadWaves:
      P.y = P.y + f * std::sin(r * std::sqrt(dx * dx + dz * dz));
      return;
    case kModTxRotate: {
      const double s = pt.s, t = pt.t;
      pt.s = ev.cosAngle * s - ev.sinAngle * t;
      pt.t = ev.sinAngle * s + ev.cosAngle * t;
      return;
    }
    case kModTWaves: {
      const double phi =
          (16.0 * pt.i / ctx.rows + 16.0 * pt.j / ctx.cols) * r * 1.40625 * kRadiansPerDegree;
      double c, s;
      ctx.memo->WaveSinCos(phi, &c, &s);
      pt.s = pt.s + f / 8 * s;
      pt.t = pt.t + f / 8 * c;
      return;
    }
    case kModTRadWaves: {
      const double ds = pt.s - 0.5, dt = pt.t - 0.5;
      const double phi = 32 * std::sqrt(dt * dt + ds * ds) * r * 1.40625 * kRadiansPerDegree;
      pt.s = pt.s + f / 8 * std::sin(phi);
      pt.t = pt.t + f / 8 * std::cos(phi);
      return;
    }
    case kModTRadWavesZoom: {
      const double ds = pt.s - 0.5, dt = pt.t - 0.5;
      const double q = 1 + f / 8 * std::sin(r * std::sqrt(ds * ds + dt * dt));
      pt.s = ds * q + 0.5;
      pt.t = dt * q + 0.5;
      return;
    }
    case kModTWavesU: {
      double c, s;
      ctx.memo->WaveSinCos(32.0 * pt.j / ctx.cols * r * 1.40625 * kRadiansPerDegree, &c, &s);
      pt.s = pt.s + f / 8 * s;
      return;
    }
    case kModTWavesV: {
      double c, s;
      ctx.memo->WaveSinCos(32.0 * pt.i / ctx.rows * r * 1.40625 * kRadiansPerDegree, &c, &s);
      pt.t = pt.t + f / 8 * c;
      return;
    }
    case kModFrontMappingXy:
    case kModFrontMappingXz:
    case kModFrontMappingYz: {
      // s from the first axis of the plane, t from the second.
      const double first = type == kModFrontMappingYz ? P.y : P.x;
      const double second = type == kModFrontMappingXy ? P.y : P.z;
      pt.s = first * r / 2;
      pt.t = second * f / 2;
      return;
    }
    case kModTZoomUv:
      pt.s = pt.s * r / 2;
      pt.t = pt.t * f / 2;
      return;
    case kModTMoveUv:
      pt.s = pt.s + r / 2;
      pt.t = pt.t + f / 2;
      return;
    default:  // empty
      return;
  }
}

// The selection rules; they act whatever the point's flag is.
[[gnu::always_inline]] inline void ApplySelectionRule(int type, const double* v,
                                                      ModifierPoint& pt) {
  uint8_t& flag = *pt.flag;
  auto inside = [&] {
    return std::fabs(v[3]) > Length(pt.p.x - v[0], pt.p.y - v[1], pt.p.z - v[2]);
  };
  switch (type) {
    case kModSelectionPlus:
      if (inside()) flag = 1;
      return;
    case kModSelectionMinus:
      if (inside()) flag = 0;
      return;
    case kModSelectAll:
      flag = 1;
      return;
    case kModRemoveSelection:
      flag = 0;
      return;
    case kModInverseSelection:
      flag = uint8_t(1 - flag);
      return;
    case kModNoiseSelection:
      if (flag == 1 && (pt.i % 2 == 0 || pt.j % 2 == 0)) flag = 0;
      return;
    case kModNewSelection:
      flag = 0;
      if (inside()) flag = 1;
      return;
    default:
      return;
  }
}

// The anima entries and "time scaller" work with their stored values.
void ApplyAnimaRule(int type, const PreparedEntry& e, AnimaState& anima, const StackContext& ctx) {
  switch (type) {
    case kModAnimaSpeed:
      for (int k = 0; k < 5; ++k) anima.speed[size_t(k)] = e.raw[size_t(k)];
      return;
    case kModAnimaPhase:
      for (int k = 0; k < 5; ++k) anima.phase[size_t(k)] = e.raw[size_t(k)];
      return;
    case kModAnimaSin:
    case kModAnimaAbsSin:
    case kModAnimaCycle:
      for (int k = 0; k < 5; ++k) anima.amplitude[size_t(k)] = e.raw[size_t(k)];
      anima.mode = type - kModAnimaSin;
      return;
    case kModTimeScaler:
      if (ctx.timeScale) *ctx.timeScale = e.raw[3];
      return;
    default:
      return;
  }
}

// The anima types that change the anima state (time scaller does not).
bool ChangesAnimaState(int type) {
  return type >= kModAnimaSpeed && type <= kModAnimaCycle;
}

// The parameter values of entry `e` under anima state `anima`, and its turning angle.
void MovedValues(const PreparedEntry& e, const AnimaState& anima, StackMemo& memo, double* v,
                 double* cosAngle, double* sinAngle) {
  bool moved4 = false;
  for (int q = 0; q < 5; ++q) {
    const double term = memo.Term(anima, q);
    v[q] = e.base[size_t(q)] + term;
    if (q == 4) moved4 = term != 0;
  }
  *cosAngle = e.cosAngle;
  *sinAngle = e.sinAngle;
  if (TurnsByFixedAngle(e.type) && moved4) memo.SinCos(QuarterTurns(v[4]), cosAngle, sinAngle);
}

}  // namespace

void PrepareStack(const ModifierStack& stack, const SceneObject& owner, StackMemo& memo,
                  PreparedStack& out) {
  out.count = stack.count > kModifierCapacity ? kModifierCapacity : stack.count;
  out.ownerOffset = {owner.posX / 64.0, owner.posY / 64.0, owner.posZ / 64.0};
  out.sizeX1 = owner.sizeX + 1;
  out.sizeY1 = owner.sizeY + 1;
  out.sizeZ1 = owner.sizeZ + 1;
  AnimaState anima;
  const StackContext none;
  for (int k = 0; k < out.count; ++k) {
    const Modifier& m = stack.entries[size_t(k)];
    PreparedEntry& e = out.entries[size_t(k)];
    out.animaBefore[size_t(k)] = anima;
    e.type = m.type;
    e.raw = m.p;
    for (int q = 0; q < 5; ++q) e.base[size_t(q)] = m.p[size_t(q)] / 64.0;
    e.cosAngle = 1;
    e.sinAngle = 0;
    if (TurnsByFixedAngle(m.type)) {
      const double angle = QuarterTurns(e.base[4]);
      e.cosAngle = std::cos(angle);
      e.sinAngle = std::sin(angle);
    }
    double v[5];
    double c, s;
    MovedValues(e, anima, memo, v, &c, &s);
    for (int q = 0; q < 5; ++q) e.v[size_t(q)] = v[q];
    e.cosAngle = c;
    e.sinAngle = s;
    if (ChangesAnimaState(m.type)) ApplyAnimaRule(m.type, e, anima, none);
  }
}

namespace {

// One point on its way through a stack: copies of its values the compiler can keep in registers,
// and its anima state. While the point has reached every anima entry so far, its anima state is
// the prepared one and the prepared values apply; an anima entry the point skips (its flag is 0)
// takes it off that path, and from there on its own state is kept and its values computed.
struct PointRun {
  ModifierPoint pt;
  uint8_t flag;
  bool prepared = true;
  bool valuesValid = false;  // `terms` hold the terms of the current state
  AnimaState anima;
  double terms[5];
};

[[gnu::always_inline]] inline void StepEntry(const PreparedStack& stack, int k,
                                             const StackContext& ctx, PointRun& run,
                                             const Point3* builtOffset) {
  const PreparedEntry& e = stack.entries[size_t(k)];
  Point3& P = run.pt.p;
  if (builtOffset) P = {P.x + builtOffset->x, P.y + builtOffset->y, P.z + builtOffset->z};
  const int type = e.type;
  if (type < kModifierTypeCount) {
    if (run.flag == 1 || IsSelectionModifier(type)) {
      if (type >= kModAnimaSpeed) {
        if (type == kModTimeScaler) {
          if (ctx.timeScale) *ctx.timeScale = e.raw[3];
        } else if (!run.prepared) {
          ApplyAnimaRule(type, e, run.anima, ctx);
          run.valuesValid = false;
        }
      } else {
        EntryValues ev{e.v.data(), e.cosAngle, e.sinAngle};
        double v[5];
        if (!run.prepared) {
          if (!run.valuesValid) {
            for (int q = 0; q < 5; ++q) run.terms[q] = ctx.memo->Term(run.anima, q);
            run.valuesValid = true;
          }
          for (int q = 0; q < 5; ++q) v[q] = e.base[size_t(q)] + run.terms[q];
          ev.v = v;
          // The prepared angle belongs to the prepared state; this point's state may differ.
          if (TurnsByFixedAngle(type)) {
            ctx.memo->SinCos(QuarterTurns(v[4]), &ev.cosAngle, &ev.sinAngle);
          }
        }
        if (IsSelectionModifier(type)) {
          ApplySelectionRule(type, ev.v, run.pt);
        } else {
          ApplyShapeRule(type, ev, stack, ctx, run.pt);
        }
      }
    } else if (run.prepared && ChangesAnimaState(type)) {
      run.prepared = false;
      run.anima = stack.animaBefore[size_t(k)];
      run.valuesValid = false;
    }
  }
  if (builtOffset) P = {P.x - builtOffset->x, P.y - builtOffset->y, P.z - builtOffset->z};
}

// Runs the stack on one point from entry `first` on, with the point's run state as it is there;
// ends with the owner's offset of the world-space variant.
void RunPoint(const PreparedStack& stack, int first, const StackContext& ctx, PointRun& run,
              const Point3* builtOffset) {
  for (int k = first; k < stack.count; ++k) StepEntry(stack, k, ctx, run, builtOffset);
  if (builtOffset) {
    Point3& P = run.pt.p;
    P = {P.x + stack.ownerOffset.x, P.y + stack.ownerOffset.y, P.z + stack.ownerOffset.z};
  }
}

void RunPointFrom(const PreparedStack& stack, int first, const StackContext& ctx,
                  ModifierPoint& point, const Point3* builtOffset) {
  PointRun run;
  run.pt = point;
  run.flag = *point.flag;
  run.pt.flag = &run.flag;
  RunPoint(stack, first, ctx, run, builtOffset);
  uint8_t* flagInGrid = point.flag;
  *flagInGrid = run.flag;
  point = run.pt;
  point.flag = flagInGrid;
}

// What a type can change: the position (form types), the texture parameters (texture types), the
// selection flag (selection types). Anima types change none of them.
constexpr bool MovesPoints(int type) {
  return type <= kModGlRadWaves;
}
constexpr bool MovesTexture(int type) {
  return type >= kModTxRotate && type <= kModTMoveUv;
}

// Entry k of the stack over every grid point still on the prepared path. The type is a constant
// here, so each point runs the one rule with no dispatch, and only what the type can change is
// written back (in the world-space variant the position always is: moving it there and back need
// not give the same bits).
template <int kType>
void EntryOverGrid(const PreparedStack& stack, int k, const StackContext& ctx, GridView& g,
                   const Point3* builtOffset) {
  constexpr bool kAnima = kType >= kModAnimaSpeed && kType <= kModAnimaCycle;
  constexpr bool kSelection = IsSelectionModifier(kType);
  constexpr bool kShape = kType < kModAnimaSpeed && !kSelection;
  const bool world = builtOffset != nullptr;
  if constexpr (kAnima) {
    if (g.allSelected && !world) return;  // every point stays on the prepared path
  }
  if constexpr (kSelection) g.allSelected = false;
  const PreparedEntry& e = stack.entries[size_t(k)];
  const EntryValues ev{e.v.data(), e.cosAngle, e.sinAngle};
  const int w = g.cols + 1;
  for (int i = 0; i <= g.rows; ++i) {
    uint8_t* selection = g.selection + i * kGridSelectionStride;
    for (int j = 0; j <= g.cols; ++j) {
      const int n = i * w + j;
      if (!g.onPath[n]) continue;
      if constexpr (kAnima) {
        if (selection[j] != 1) {
          // The point skips this anima entry: it goes on alone from here with its own state.
          ModifierPoint pt = g.Point(n, i, j);
          pt.flag = &selection[j];
          RunPointFrom(stack, k, ctx, pt, builtOffset);
          g.onPath[n] = 0;
          g.Store(n, pt);
          continue;
        }
        if (!world) continue;
      }
      if constexpr (kShape) {
        if (selection[j] != 1 && !world) continue;
      }
      ModifierPoint pt = g.Point(n, i, j);
      uint8_t flag = selection[j];
      pt.flag = &flag;
      Point3& P = pt.p;
      if (world) P = {P.x + builtOffset->x, P.y + builtOffset->y, P.z + builtOffset->z};
      if constexpr (kSelection) {
        ApplySelectionRule(kType, ev.v, pt);
        selection[j] = flag;
      } else if constexpr (kShape) {
        if (flag == 1) ApplyShapeRule(kType, ev, stack, ctx, pt);
      }
      if (world) P = {P.x - builtOffset->x, P.y - builtOffset->y, P.z - builtOffset->z};
      if (world || MovesPoints(kType)) {
        g.x[n] = P.x;
        g.y[n] = P.y;
        g.z[n] = P.z;
      }
      if constexpr (MovesTexture(kType)) {
        g.s[n] = pt.s;
        g.t[n] = pt.t;
      }
    }
  }
}

using EntryRunner = void (*)(const PreparedStack&, int, const StackContext&, GridView&,
                             const Point3*);

template <size_t... types>
constexpr std::array<EntryRunner, sizeof...(types)> MakeEntryRunners(
    std::index_sequence<types...>) {
  return {&EntryOverGrid<int(types)>...};
}

// Types 0..63 by their rules; unknown types only move the point there and back in the
// world-space variant (the runner of type 255 does nothing else).
constexpr auto kEntryRunners = MakeEntryRunners(std::make_index_sequence<kModifierTypeCount>{});

}  // namespace

void ApplyPreparedStack(const PreparedStack& stack, const StackContext& ctx, ModifierPoint& point,
                        const Point3* builtOffset) {
  RunPointFrom(stack, 0, ctx, point, builtOffset);
}

void ApplyPreparedStackToGrid(const PreparedStack& stack, const StackContext& ctx, GridView& grid,
                              const Point3* builtOffset) {
  const int count = (grid.rows + 1) * (grid.cols + 1);
  std::memset(grid.onPath, 1, size_t(count));
  for (int k = 0; k < stack.count; ++k) {
    const int type = stack.entries[size_t(k)].type;
    const EntryRunner run = type < kModifierTypeCount ? kEntryRunners[size_t(type)]
                                                      : &EntryOverGrid<kUnknownModifierType>;
    run(stack, k, ctx, grid, builtOffset);
  }
  if (!builtOffset) return;
  const Point3& o = stack.ownerOffset;
  for (int n = 0; n < count; ++n) {
    if (!grid.onPath[n]) continue;
    grid.x[n] = grid.x[n] + o.x;
    grid.y[n] = grid.y[n] + o.y;
    grid.z[n] = grid.z[n] + o.z;
  }
}

bool HasTimeScaler(const PreparedStack& stack) {
  for (int k = 0; k < stack.count; ++k) {
    if (stack.entries[size_t(k)].type == kModTimeScaler) return true;
  }
  return false;
}

}  // namespace quob
