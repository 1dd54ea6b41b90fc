#pragma once

#include <array>
#include <cstdint>

#include "scene/point3.h"
#include "scene/scene_types.h"
#include "scene/stack_memo.h"

namespace quob {

// A point as the modifiers see it: position in world units relative to the object's origin,
// texture parameters s (the U coordinate) and t (V), its selection flag and its grid indices.
struct ModifierPoint {
  Point3 p;
  double s = 0, t = 0;
  uint8_t* flag = nullptr;
  int i = 0, j = 0;
};

// What an application needs besides the point and the stack: the grid size the point belongs to,
// the animation time (through the memo) and where "time scaller" writes TimeScale.
struct StackContext {
  int rows = 0;               // R
  int cols = 0;               // C
  StackMemo* memo = nullptr;  // required
  int32_t* timeScale = nullptr;
};

// An entry with the values derived from its stored parameters once per build. `v` holds the
// five parameter values in world units as a point that has reached every anima entry before this
// one sees them (the usual case: the anima state is then the same for every point), and the
// cosine and sine of the entry's turning angle for the types that turn by f x 90 degrees.
struct PreparedEntry {
  uint8_t type = 0;
  std::array<int16_t, 5> raw{};
  std::array<double, 5> base{};  // P0..P4 / 64
  std::array<double, 5> v{};     // base + the anima terms of the state before this entry
  double cosAngle = 1, sinAngle = 0;
};

// A stack ready to run on many points: its entries, the anima state before each entry along the
// path that reaches every anima entry, and the owner's values the rules read.
struct PreparedStack {
  int count = 0;
  Point3 ownerOffset;                         // the owner's position / 64 (world-space variant)
  double sizeX1 = 1, sizeY1 = 1, sizeZ1 = 1;  // the owner's raw sizes + 1 (trapeze, skew)
  std::array<PreparedEntry, kModifierCapacity> entries;
  std::array<AnimaState, kModifierCapacity> animaBefore;
};

// Prepares `stack` of object `owner` for the animation time of `memo`.
void PrepareStack(const ModifierStack& stack, const SceneObject& owner, StackMemo& memo,
                  PreparedStack& out);

// Runs the stack on one point (a fresh AnimaState each time). With `builtOffset` (the built
// object's position / 64) it runs the world-space variant: every entry sees the point moved by
// the built object's position, and the owner's position is added at the end.
void ApplyPreparedStack(const PreparedStack& stack, const StackContext& ctx, ModifierPoint& pt,
                        const Point3* builtOffset = nullptr);

// The grid as the modifiers see it, one array per value: point (i, j) at index i * (cols + 1) + j,
// its selection flag at selection[i * 256 + j]; `onPath` is scratch space of one byte per point.
constexpr int kGridSelectionStride = 256;
struct GridView {
  double* x;
  double* y;
  double* z;
  double* s;
  double* t;
  uint8_t* selection;
  uint8_t* onPath;
  int rows;  // R
  int cols;  // C
  // Point n = (i, j) without its flag, and back.
  ModifierPoint Point(int n, int i, int j) const {
    ModifierPoint pt;
    pt.p = {x[n], y[n], z[n]};
    pt.s = s[n];
    pt.t = t[n];
    pt.i = i;
    pt.j = j;
    return pt;
  }
  void Store(int n, const ModifierPoint& pt) {
    x[n] = pt.p.x;
    y[n] = pt.p.y;
    z[n] = pt.p.z;
    s[n] = pt.s;
    t[n] = pt.t;
  }
  // Every flag of the grid is known to be 1 (as after the builder's reset): no point can then
  // skip an anima entry. Cleared by the first selection entry that runs.
  bool allSelected = false;
};

// Runs the stack on every point of the grid, one entry over the whole grid after the other. Each
// point goes through the same steps in the same order as with ApplyPreparedStack and gets the
// same results; only "time scaller" entries could tell the difference (the last write wins), so
// stacks holding one must be run point by point.
void ApplyPreparedStackToGrid(const PreparedStack& stack, const StackContext& ctx, GridView& grid,
                              const Point3* builtOffset = nullptr);

// Whether the stack holds a "time scaller" entry.
bool HasTimeScaler(const PreparedStack& stack);

}  // namespace quob
