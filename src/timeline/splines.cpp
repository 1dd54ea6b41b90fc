/*
 * Fills spline slots from an object's modifier stack or from a run of stored cameras, then
 * evaluates Catmull-Rom curves through their points to place a camera or an object. Both fillers
 * end by measuring the segments, and those lengths are what SegmentDuration uses to divide a
 * move's time. The evaluating functions take a segment and a position t within it, so the caller
 * must choose the segment first.
 */
#include "timeline/splines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/catmull_rom.h"
#include "timeline/slide_morph.h"

namespace quob {

namespace {

// `value` picks the member to interpolate, so one routine serves all coordinates. Points s to s +
// 3 are read, so s must be below SegmentCount.
template <typename Value>
double Curve(const SplineSlot& slot, int s, double t, Value value) {
  const auto& p = slot.points;
  return CatmullRom(value(p[size_t(s)]), value(p[size_t(s + 1)]), value(p[size_t(s + 2)]),
                    value(p[size_t(s + 3)]), t);
}

}  // namespace

int SegmentCount(const SplineSlot& slot) {
  // Six points give three segments; three or fewer give none, never a negative count.
  return std::max(slot.pointCount - 3, 0);
}

void MeasureSegments(SplineSlot& slot) {
  slot.totalLength = 0;
  // All points are cleared, not just those in use, so no length of a longer earlier spline
  // remains.
  for (SplineSlotPoint& p : slot.points) p.length = 0;
  for (int s = 0; s < SegmentCount(slot); ++s) {
    const SplineSlotPoint& a = slot.points[size_t(s + 1)];
    const SplineSlotPoint& b = slot.points[size_t(s + 2)];
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The length is filed under the segment's number s, although it is measured between points s +
    // 1 and s + 2.
    slot.points[size_t(s)].length = length;
    slot.totalLength += length;
  }
}

void TakeSplineFromObject(ProjectState& state, int slot, int scene, int object) {
  if (!IsSceneNumber(scene)) return;
  const Scene& s = state.scenes.scenes[size_t(scene)];
  const ModifierStack& stack = s.stacks[size_t(object)];
  if (s.objects[size_t(object)].type != kObjSpline || stack.count <= 3) return;
  SplineSlot& out = state.player.newStyle.splines[size_t(slot)];
  out.pointCount = std::min({int(stack.count), kModifierCapacity, kSplinePoints});
  for (int k = 0; k < out.pointCount; ++k) {
    const Modifier& m = stack.entries[size_t(k)];
    SplineSlotPoint& p = out.points[size_t(k)];
    // Resets the centre, roll and zoom too, which a camera spline may have left in this slot.
    p = SplineSlotPoint{};
    p.x = m.p[0];
    p.y = m.p[1];
    p.z = m.p[2];
  }
  MeasureSegments(out);
}

void TakeSplineFromCameras(ProjectState& state, int slot, int firstCamera, int lastCamera) {
  SplineSlot& out = state.player.newStyle.splines[size_t(slot)];
  const int step = lastCamera >= firstCamera ? 1 : -1;
  // Three places are reserved: one because a run of n steps visits n + 1 cameras, two for the
  // doubled ends. Cameras 5 to 2 give run 3 and the six points 5, 5, 4, 3, 2, 2.
  const int run = std::min(std::abs(lastCamera - firstCamera), kSplinePoints - 3);
  out.pointCount = run + 3;
  auto take = [&](int point, int camera) {
    const CameraSlot& c = state.cameras.stored[size_t(camera)];
    SplineSlotPoint& p = out.points[size_t(point)];
    p.x = c.dirX;
    p.y = c.dirY;
    p.z = c.dirZ;
    p.centreX = c.centerX;
    p.centreY = c.centerY;
    p.centreZ = c.centerZ;
    p.roll = c.roll;
    p.zoom = c.zoom;
  };
  take(0, firstCamera);
  for (int k = 0; k <= run; ++k) take(k + 1, firstCamera + step * k);
  // Repeats the last camera actually taken, which is not lastCamera when the run was cut short.
  take(run + 2, firstCamera + step * run);
  MeasureSegments(out);
}

double LengthOfSegments(const SplineSlot& slot, int first, int end) {
  double sum = 0;
  // `end` is exclusive, and an empty range sums to 0.
  for (int s = first; s < end; ++s) sum += slot.points[size_t(s)].length;
  return sum;
}

double SegmentDuration(const SplineSlot& slot, int s, int first, int end, double duration,
                       double sumOfLengths) {
  // Lengths 30 and 10 share a duration of 2000 as 1500 and 500. The shares add up to the duration
  // only if sumOfLengths was taken over the same range, as LengthOfSegments does.
  if (sumOfLengths > 0) return duration * slot.points[size_t(s)].length / sumOfLengths;
  return end > first ? duration / (end - first) : 0;
}

double SplineX(const SplineSlot& slot, int s, double t) {
  return Curve(slot, s, t, [](const SplineSlotPoint& p) { return p.x; });
}

double SplineY(const SplineSlot& slot, int s, double t) {
  return Curve(slot, s, t, [](const SplineSlotPoint& p) { return p.y; });
}

double SplineZ(const SplineSlot& slot, int s, double t) {
  return Curve(slot, s, t, [](const SplineSlotPoint& p) { return p.z; });
}

void PlaceCameraOnSpline(const SplineSlot& slot, int s, double t, CameraSlot& camera) {
  // x, y and z hold the direction points when the slot was filled from cameras.
  camera.dirX = SplineX(slot, s, t);
  camera.dirY = SplineY(slot, s, t);
  camera.dirZ = SplineZ(slot, s, t);
  camera.centerX = Curve(slot, s, t, [](const SplineSlotPoint& p) { return p.centreX; });
  camera.centerY = Curve(slot, s, t, [](const SplineSlotPoint& p) { return p.centreY; });
  camera.centerZ = Curve(slot, s, t, [](const SplineSlotPoint& p) { return p.centreZ; });
}

void PlaceObjectOnSpline(const SplineSlot& slot, int s, double t, SceneObject& object) {
  // The curve is evaluated in double and loses its fraction only here, on its way into the 16-bit
  // fields.
  object.posX = TruncateToField(SplineX(slot, s, t));
  object.posY = TruncateToField(SplineY(slot, s, t));
  object.posZ = TruncateToField(SplineZ(slot, s, t));
}

}  // namespace quob
