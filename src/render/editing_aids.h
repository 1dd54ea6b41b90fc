#pragma once

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// The editing aids of a scene pass. Each draws position-only lines (or, for the marker, a
// wireframe sphere) with the plain white texture, coloured by its material's ambient term.

// The curve of a "spline [mods]" object: a line strip through its Catmull-Rom segments, whose
// control points are the centres of its modifier entries (only with more than three entries).
// Drawn over everything; the depth states of the pass are put back afterwards.
void DrawSplineCurve(ProjectState& state, gfx::Device& device, int object, bool secondPass);

// A wireframe sphere at the current object's position plus the current modifier's centre, its
// size the modifier's fourth value. Nothing when no entry of the current object is current.
void DrawModifierMarker(ProjectState& state, gfx::Device& device);

// A yellow box around the current object's mesh, over everything: after a pick it shows which
// object is current. Nothing for objects without triangles.
void DrawCurrentObjectBox(ProjectState& state, gfx::Device& device);

// Sixty black lines at unit spacing in the plane GridPlane names (1: y = 0, 2: z = 0, 3: x = 0).
void DrawGrid(ProjectState& state, gfx::Device& device);

// White lines from every controlled object to its control object, over everything.
void DrawControlLinks(ProjectState& state, gfx::Device& device);

// The axes x, y and z with their arrows and letters at the view centre, turning with the camera.
void DrawAxisCross(ProjectState& state, gfx::Device& device);

// The samples of a spline curve through control points in raw units: for every segment t = 0,
// 0.1, ... up to 1 (1.1 for the last segment), t by repeated addition. Returns the number of
// samples written into `out` (room for `capacity`).
struct SplinePoint {
  double x, y, z;
};
int SampleSplineCurve(const SplinePoint* points, int count, SplinePoint* out, int capacity);

}  // namespace quob
