#pragma once

#include "scene/mesh_types.h"

namespace quob {

// The normals of a grid of R rows and C columns (R, C >= 1) from its stored positions. For point
// A = (i, j): the first edge runs to (i, j + 1), in row 0 diagonally to (1, j + 1), and in row R
// it is A - (i - 1, j + 1); the second edge runs to (i + 1, j), in row R to (i - 1, j). The normal
// is sign x (e1 x e2) / |e1 x e2|, or (0, 0, 0) where the cross product vanishes. Column C takes
// the normal of column 0, so the seam of closed surfaces is smooth.
void ComputeGridNormals(MeshGrid& grid, int rows, int cols, int sign);

}  // namespace quob
