#pragma once

#include "app/project_state.h"

namespace quob {

// Spline slots and the moves along them. A slot of n points has n - 3 segments; segment s runs
// from point s + 1 to point s + 2, with points s and s + 3 as the curve's outer control points,
// and its length is the straight distance between its two points (x, y, z only).

int SegmentCount(const SplineSlot& slot);
// Recomputes every segment's length and the slot's total length.
void MeasureSegments(SplineSlot& slot);

// "GetSplObj": the entries of a "spline [mods]" object's stack as points (their first three
// values, in raw units), at most 32. Nothing happens unless the object is of that type and has
// more than three entries.
void TakeSplineFromObject(ProjectState& state, int slot, int scene, int object);

// "GetSplCam": cam1 twice, every stored camera from cam1 to cam2 one by one, then cam2 again;
// the direction points give x, y, z, and the centre, roll and zoom come along. Counts down when
// cam2 is below cam1. A run longer than a slot holds ends at the camera that fills the slot.
void TakeSplineFromCameras(ProjectState& state, int slot, int firstCamera, int lastCamera);

// The share of `duration` that segment s of segments [first, end) gets: in proportion to its
// length, or equal shares when the segments have no length at all.
double SegmentDuration(const SplineSlot& slot, int s, int first, int end, double duration,
                       double sumOfLengths);
double LengthOfSegments(const SplineSlot& slot, int first, int end);

// The curve's value through points s .. s + 3 at t, for each of the values.
double SplineX(const SplineSlot& slot, int s, double t);
double SplineY(const SplineSlot& slot, int s, double t);
double SplineZ(const SplineSlot& slot, int s, double t);
// The spline camera's direction point and centre on segment s at t (roll and zoom stay).
void PlaceCameraOnSpline(const SplineSlot& slot, int s, double t, CameraSlot& camera);
// A spline follower's object on segment s at t: posX, posY and posZ, truncated.
void PlaceObjectOnSpline(const SplineSlot& slot, int s, double t, SceneObject& object);

}  // namespace quob
