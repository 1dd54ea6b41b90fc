#pragma once

#include "app/project_state.h"

namespace quob {

// Builds the current object of the current scene into the shared vertex array: every grid point
// through the primitive's point function, the modifier stacks of the object and its control
// chain, the object's position and the camera transform; then normals and two triangles per grid
// cell. Afterwards state.mesh holds the object's vertices and its vertex and triangle counts
// (0 for the types that are renderer instructions). Cube-family objects are six grids, one per
// face, in consecutive ranges of the array. TimeScale is reset to 256 first.
//
// Cells that do not fit the vertex array (6 R C vertices, 36 R C for the cube family, against
// 327,680) are left out: the cells are written in order until the next one would not fit.
// The camera rotation is read as last computed (ComputeCameraRotation).
void BuildCurrentObject(ProjectState& state);

}  // namespace quob
