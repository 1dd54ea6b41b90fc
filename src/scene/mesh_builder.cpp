#include "scene/mesh_builder.h"

#include <cmath>
#include <cstring>

#include "scene/camera_transform.h"
#include "scene/control_chain.h"
#include "scene/grid_normals.h"
#include "scene/modifier_stack.h"
#include "scene/object_tables.h"
#include "scene/primitive_points.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

// Everything a build of one object reads, gathered once.
struct BuildSetup {
  explicit BuildSetup(const SceneObject& o) : object(o) {}
  const SceneObject& object;
  CameraTransform camera;
  Point3 position;  // the object's position / 64
  StackContext ctx;
  ChainLinks links;
  int linkCount = 0;
  PreparedStack* stacks = nullptr;  // one per link
  double spriteZoom = 1;
  int normalSign = 1;
};

// The grid points of one grid: point function, modifier stacks of the control chain, the
// object's position and the camera transform, stored as (X, Z, Y) with the texture coordinates.
// Point by point the order of the work is that of the algorithm; it is split into passes over
// the whole grid only where no point's result depends on another's.
void BuildGrid(ProjectState& state, BuildSetup& b, const PrimitivePoints& points) {
  MeshBuffers& mesh = state.mesh;
  const int rows = points.rows(), cols = points.cols();
  const int w = cols + 1;
  const int type = b.object.type;
  const bool postprocessor = type == kObjPostprocessor;
  const SceneObject& o = b.object;
  MeshGrid& g = mesh.grid;
  double* gx = g.x.data();
  double* gy = g.y.data();
  double* gz = g.z.data();
  double* gu = g.u.data();
  double* gv = g.v.data();

  // Point functions, in world units (the postprocessor keeps its own units), and the texture
  // parameters s = j / C, t = i / R.
  for (int i = 0; i <= rows; ++i) {
    const double t = double(i) / rows;
    const int n = i * w;
    points.FillRow(i, !postprocessor, gx + n, gy + n, gz + n);
    for (int j = 0; j <= cols; ++j) {
      gu[n + j] = points.ColParameter(j);
      gv[n + j] = t;
    }
  }

  // The modifier stacks of the control chain. Each runs one entry over the whole grid after the
  // other, which gives every point what it gets alone; only "time scaller" entries (whose last
  // write wins) need the stacks run point after point.
  bool anyEntries = false, wholeGrid = true;
  for (int k = 0; k < b.linkCount; ++k) {
    anyEntries = anyEntries || b.stacks[k].count > 0;
    wholeGrid = wholeGrid && !HasTimeScaler(b.stacks[k]);
  }
  GridView view{gx, gy, gz, gu, gv, mesh.selection.data(), mesh.onPath.data(), rows, cols, true};
  if (anyEntries && wholeGrid) {
    for (int k = 0; k < b.linkCount; ++k) {
      ApplyPreparedStackToGrid(b.stacks[k], b.ctx, view,
                               b.links[size_t(k)].world ? &b.position : nullptr);
    }
  } else if (anyEntries) {
    for (int i = 0; i <= rows; ++i) {
      for (int j = 0; j <= cols; ++j) {
        const int n = i * w + j;
        ModifierPoint mp = view.Point(n, i, j);
        mp.flag = &view.selection[i * kGridSelectionStride + j];
        for (int k = 0; k < b.linkCount; ++k) {
          ApplyPreparedStack(b.stacks[k], b.ctx, mp,
                             b.links[size_t(k)].world ? &b.position : nullptr);
        }
        view.Store(n, mp);
      }
    }
  }

  // Position, camera, and the device's component order.
  const double repeatU = o.repeatU, repeatV = o.repeatV;
  const int count = (rows + 1) * w;
  if (postprocessor) {
    const double px = o.posX / 64.0, py = o.posY / 64.0;
    for (int n = 0; n < count; ++n) {
      const double x = gx[n] + px, y = gy[n] + py, z = gz[n];
      gx[n] = x;
      gy[n] = z;
      gz[n] = y;
      gu[n] = repeatU * gu[n];
      gv[n] = repeatV * gv[n];
    }
    return;
  }
  for (int n = 0; n < count; ++n) {
    gu[n] = repeatU * gu[n];
    gv[n] = repeatV * gv[n];
  }
  if (type != kObjSprite) {
    TransformToDevice(b.camera, b.position, gx, gy, gz, count);
    return;
  }
  // Sprites: the flat's corner offsets are added in view space, before the view-mode flip.
  for (int n = 0; n < count; ++n) {
    const Point3 world{gx[n] + b.position.x, gy[n] + b.position.y, gz[n] + b.position.z};
    Point3 view = RotateIntoView(b.camera, world, false);
    const Point3 flat = points.FlatPoint(n / w, n % w);
    view.x = view.x + flat.x / 64 * b.spriteZoom;
    view.y = view.y + flat.y / 64 * b.spriteZoom;
    view = ApplyViewMode(view, b.camera.viewMode);
    gx[n] = view.x;
    gy[n] = view.z;
    gz[n] = view.y;
  }
}

// The grid points as device vertices, converted once per point.
void ConvertGrid(MeshBuffers& mesh, int rows, int cols) {
  const MeshGrid& g = mesh.grid;
  MeshVertex* out = mesh.gridVertices.data();
  const int n = (rows + 1) * (cols + 1);
  for (int k = 0; k < n; ++k) {
    out[k] = {float(g.x[k]),  float(g.y[k]), float(g.z[k]), float(g.nx[k]), float(g.ny[k]),
              float(g.nz[k]), 0xFFFFFFFFu,   float(g.u[k]), float(g.v[k])};
  }
}

// Two triangles per cell, rows outer: (A, B, C) and (B, D, C) with A = (i, j), B = (i, j + 1),
// C = (i + 1, j), D = (i + 1, j + 1). Returns the number of cells written, stopping before the
// first cell that would not fit the array.
int Triangulate(MeshBuffers& mesh, int rows, int cols, int firstVertex) {
  const MeshVertex* grid = mesh.gridVertices.data();
  MeshVertex* out = mesh.vertices.data() + firstVertex;
  const int room = (kMeshVertexCapacity - firstVertex) / 6;
  const int w = cols + 1;
  int cells = 0;
  for (int i = 0; i < rows; ++i) {
    const MeshVertex* row = grid + i * w;
    const MeshVertex* next = row + w;
    const int fit = room - cells < cols ? room - cells : cols;
    for (int j = 0; j < fit; ++j) {
      out[0] = row[j];
      out[1] = row[j + 1];
      out[2] = next[j];
      out[3] = row[j + 1];
      out[4] = next[j + 1];
      out[5] = next[j];
      out += 6;
    }
    cells += fit;
    if (fit < cols) break;
  }
  return cells;
}

// Sets every selection flag to 1. Only the builder's grids change flags, so after the first full
// reset only the area the previous grid used needs it.
void ResetSelection(MeshBuffers& mesh, int rows, int cols) {
  uint8_t* sel = mesh.selection.data();
  if (!mesh.selectionKnown) {
    std::memset(sel, 1, kMeshGridCapacity);
    mesh.selectionKnown = true;
  } else {
    for (int i = 0; i < mesh.selectionRows; ++i) {
      std::memset(sel + i * kGridSelectionStride, 1, size_t(mesh.selectionCols));
    }
  }
  mesh.selectionRows = rows + 1;
  mesh.selectionCols = cols + 1;
}

}  // namespace

void BuildCurrentObject(ProjectState& state) {
  MeshBuffers& mesh = state.mesh;
  state.render.timeScale = 256;
  mesh.vertexCount = 0;
  mesh.triangleCount = 0;
  const Scene& scene = CurrentScene(state);
  const int index = scene.currentObject;
  const SceneObject& object = scene.objects[size_t(index)];
  if (!HasMesh(object.type)) return;

  StackMemo memo(state.render.animationTime);
  BuildSetup b(object);
  b.camera = CurrentCameraTransform(state);
  b.position = {object.posX / 64.0, object.posY / 64.0, object.posZ / 64.0};
  b.ctx.rows = object.gridRows;
  b.ctx.cols = object.gridColumns;
  b.ctx.memo = &memo;
  b.ctx.timeScale = &state.render.timeScale;
  b.spriteZoom = state.cameras.current.zoom;
  b.normalSign = NormalSign(object.normalMode);
  // The postprocessor runs its own stack only; every other mesh runs its whole control chain.
  b.linkCount = object.type == kObjPostprocessor ? 1 : BuildControlChain(scene, index, b.links);
  if (object.type == kObjPostprocessor) b.links[0] = {index, false};
  b.stacks = mesh.chainStacks.data();
  for (int k = 0; k < b.linkCount; ++k) {
    const int owner = b.links[size_t(k)].owner;
    PrepareStack(scene.stacks[size_t(owner)], scene.objects[size_t(owner)], memo, b.stacks[k]);
  }

  const Material& material = state.materials.records[object.material];
  TexturePicture picture;
  const bool landscape =
      object.type == kObjLandscape || object.type == kObjLandscapeOnSphere ||
      object.type == kObjLandscapeOnTube || object.type == kObjLandscapeOnCubePlus ||
      object.type == kObjLandscapeOnCubeMinus || object.type == kObjLandscapeOnTorus;
  if (landscape) picture = LandscapePicture(state, material.map);

  const int rows = object.gridRows, cols = object.gridColumns;
  const int faces = IsCubeFamily(object.type) ? 6 : 1;
  const int cellsPerFace = rows * cols;
  int cellsWritten = 0;
  for (int face = 0; face < faces; ++face) {
    mesh.cubeFace = face;
    ResetSelection(mesh, rows, cols);
    const PrimitivePoints points(object, scene.stacks[size_t(index)], picture, material.depth,
                                 face);
    BuildGrid(state, b, points);
    if (cellsPerFace == 0) continue;
    ComputeGridNormals(mesh.grid, rows, cols, b.normalSign);
    ConvertGrid(mesh, rows, cols);
    const int cells = Triangulate(mesh, rows, cols, cellsWritten * 6);
    cellsWritten += cells;
    if (cells < cellsPerFace) break;  // the array is full
  }
  mesh.vertexCount = cellsWritten * 6;
  mesh.triangleCount = cellsWritten * 2;
}

}  // namespace quob
