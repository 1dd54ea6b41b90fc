#include "scene/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "scene/landscape_heights.h"
#include "scene/modifier_table.h"
#include "scene_fixture.h"
#include "texture/stages.h"

namespace quob::test {
namespace {

// Builds object 0 of the current scene. The camera rotation is the identity (as the store starts
// before any pass computes it), so a stored vertex is the world point (x, z, y) itself.
class MeshBuilder : public SceneFixture {
 protected:
  SceneObject& Object() { return scene().objects[0]; }
  ModifierStack& Stack() { return scene().stacks[0]; }
  void Build() {
    scene().currentObject = 0;
    BuildCurrentObject(state());
  }
  const MeshVertex& Vertex(int k) { return state().mesh.vertices[size_t(k)]; }
  // The vertex of grid point (i, j) as the triangle list holds it: corner A of cell (i, j), or
  // the matching corner of a neighbouring cell on the last row and column.
  const MeshVertex& Point(int i, int j, int face = 0) {
    const int rows = Object().gridRows, cols = Object().gridColumns;
    const int base = face * 6 * rows * cols;
    const int ci = i < rows ? i : rows - 1, cj = j < cols ? j : cols - 1;
    const int cell = base + 6 * (ci * cols + cj);
    if (i < rows && j < cols) return Vertex(cell);  // A
    if (i < rows) return Vertex(cell + 1);          // B of the cell to the left
    if (j < cols) return Vertex(cell + 2);          // C of the cell below
    return Vertex(cell + 4);                        // D
  }
  // World position of grid point (i, j).
  Point3 World(int i, int j, int face = 0) {
    const MeshVertex& v = Point(i, j, face);
    return {v.x, v.z, v.y};
  }
};

TEST_F(MeshBuilder, VertexAndTriangleCounts) {
  struct Case {
    int type, rows, cols, vertices, triangles;
  } cases[] = {
      {kObjSphere, 32, 32, 6144, 2048},
      {kObjCube, 4, 4, 576, 192},
      {kObjLandscapeOnCubeMinus, 2, 3, 216, 72},
      {kObjTorus, 5, 7, 210, 70},
      {kObjSphere, 0, 32, 0, 0},
      {kObjSphere, 32, 0, 0, 0},
      {kObjFog, 32, 32, 0, 0},
      {kObjRenderScene, 8, 8, 0, 0},
      {kObjSprite, 1, 1, 6, 2},
      {kObjPostprocessor, 2, 2, 24, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Object().type = uint8_t(c.type);
    Object().gridRows = uint8_t(c.rows);
    Object().gridColumns = uint8_t(c.cols);
    Build();
    EXPECT_EQ(state().mesh.vertexCount, c.vertices);
    EXPECT_EQ(state().mesh.triangleCount, c.triangles);
  }
  EXPECT_EQ(Vertex(0).diffuse, 0xFFFFFFFFu);
}

// 6 R C vertices above the array's 327,680: the cells are written in order while they fit.
TEST_F(MeshBuilder, CellsThatDoNotFitTheVertexArrayAreLeftOut) {
  struct Case {
    int type, rows, cols, cells;
  } cases[] = {{kObjSphere, 255, 255, 327680 / 6},
               {kObjCube, 100, 100, 327680 / 6},
               {kObjCube, 90, 100, 6 * 9000}};
  for (const Case& c : cases) {
    Object().type = uint8_t(c.type);
    Object().gridRows = uint8_t(c.rows);
    Object().gridColumns = uint8_t(c.cols);
    Build();
    EXPECT_EQ(state().mesh.vertexCount, 6 * c.cells);
    EXPECT_EQ(state().mesh.triangleCount, 2 * c.cells);
  }
}

TEST_F(MeshBuilder, TrianglesOfACell) {
  Object().type = kObjFlat;
  Object().gridRows = Object().gridColumns = 2;
  Build();
  // Cell (0, 0): A = (0, 0), B = (0, 1), C = (1, 0), then B, D = (1, 1), C.
  const auto at = [&](int k) { return Point3{Vertex(k).x, Vertex(k).z, Vertex(k).y}; };
  const double expect[6][2] = {{1, -1}, {0, -1}, {1, 0}, {0, -1}, {0, 0}, {1, 0}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(at(k).x, expect[k][0]) << k;
    EXPECT_EQ(at(k).y, expect[k][1]) << k;
  }
}

TEST_F(MeshBuilder, SpherePolesAndConsistentNormals) {
  Object().gridRows = Object().gridColumns = 8;
  Object().sizeZ = 128;
  Build();
  for (int j = 0; j <= 8; ++j) {
    EXPECT_EQ(World(0, j).x, 0);
    EXPECT_EQ(World(0, j).y, 0);
    EXPECT_EQ(World(0, j).z, 2) << "the first row collapses to the pole at +z";
    EXPECT_NEAR(World(8, j).x, 0, 1e-6);
    EXPECT_EQ(World(8, j).z, -2);
  }
  // Every normal, the poles' included, is a unit vector on the same side of the surface: row 0
  // takes its first edge diagonally and row R reverses its edges.
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 8; ++j) {
      const MeshVertex& v = Point(i, j);
      const Point3 p = World(i, j);
      const double n[3] = {v.nx, v.nz, v.ny};  // world order
      EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, 1e-5) << i << "," << j;
      EXPECT_GT(n[0] * p.x + n[1] * p.y + n[2] * p.z / 4, 0) << i << "," << j;
    }
  }
  // The last column repeats the normal of the first.
  EXPECT_EQ(Point(3, 8).nx, Point(3, 0).nx);
  EXPECT_EQ(Point(3, 8).nz, Point(3, 0).nz);
}

TEST_F(MeshBuilder, NormalModesOrientOrClearTheNormals) {
  Object().gridRows = Object().gridColumns = 4;
  Build();
  const MeshVertex plus = Point(2, 1);
  const int modes[] = {1, 2, 4, 5};
  const float factor[] = {0, -1, -1, 1};
  for (int k = 0; k < 4; ++k) {
    Object().normalMode = uint8_t(modes[k]);
    Build();
    EXPECT_EQ(Point(2, 1).nx, factor[k] * plus.nx) << modes[k];
    EXPECT_EQ(Point(2, 1).nz, factor[k] * plus.nz) << modes[k];
  }
}

TEST_F(MeshBuilder, CylinderAndTankRowsOnTheAxis) {
  struct Case {
    int type;
    bool firstOnAxis, lastOnAxis;
  } cases[] = {{kObjCylinder, true, true}, {kObjTank, false, true}, {kObjTube, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Object().type = uint8_t(c.type);
    Object().gridRows = Object().gridColumns = 4;
    Build();
    const double r0 = std::hypot(World(0, 1).x, World(0, 1).y);
    const double rR = std::hypot(World(4, 1).x, World(4, 1).y);
    EXPECT_EQ(r0 == 0, c.firstOnAxis);
    EXPECT_EQ(rR == 0, c.lastOnAxis);
    EXPECT_EQ(World(0, 1).z, -1);
    EXPECT_EQ(World(4, 1).z, 1);
    EXPECT_NEAR(std::hypot(World(2, 1).x, World(2, 1).y), 1, 1e-6);
  }
}

TEST_F(MeshBuilder, TorusDividesItsRowsByAnEvenCount) {
  Object().type = kObjTorus;
  Object().gridColumns = 8;
  Object().gridRows = 5;  // n = 4: row 5 reaches 450 degrees, the place of row 1
  Build();
  for (int j = 0; j <= 8; ++j) {
    EXPECT_NEAR(World(5, j).y, World(1, j).y, 1e-6);
    EXPECT_NEAR(World(5, j).z, World(1, j).z, 1e-6);
    EXPECT_NEAR(World(4, j).z, World(0, j).z, 1e-6);
  }
  // Main radius sz: at column 0 (b = 0) the tube's outer ring is at sz (1 + sy / 64).
  EXPECT_NEAR(World(0, 0).y, -2, 1e-6);
  // One row: taken as two rows' worth, so the ring reaches half way round.
  Object().gridRows = 1;
  Build();
  EXPECT_NEAR(World(1, 0).y, 2, 1e-6);
  EXPECT_TRUE(std::isfinite(World(1, 3).z));
}

TEST_F(MeshBuilder, PostprocessorCoversTheViewWhateverTheCamera) {
  Object().type = kObjPostprocessor;
  Object().gridRows = Object().gridColumns = 2;
  Object().posX = 32;
  state().cameras.current = CameraSlot{5, 6, 7, 80, -30, 100, 0.4, 3};
  ComputeCameraRotation(state());
  state().render.viewMode = 1;
  Build();
  EXPECT_EQ(World(0, 0).x, -1 + 0.5);
  EXPECT_EQ(World(0, 0).y, -1) << "stored as X, Z, Y with Y in the last component";
  EXPECT_EQ(World(2, 2).x, 1 + 0.5);
  EXPECT_EQ(World(2, 2).y, 1);
  EXPECT_EQ(World(1, 1).z, 0);
}

TEST_F(MeshBuilder, TextureCoordinatesRepeat) {
  Object().type = kObjFlat;
  Object().gridRows = Object().gridColumns = 4;
  Object().repeatU = 3;
  Object().repeatV = 2;
  Build();
  EXPECT_EQ(Point(1, 2).u, 1.5f);
  EXPECT_EQ(Point(1, 2).v, 0.5f);
  EXPECT_EQ(Point(4, 4).u, 3.0f);
}

class LandscapeHeights : public MeshBuilder {
 protected:
  // Makes the current texture (slot 3, 32 x 32) the map of material 2 with the given picture.
  uint8_t* Picture() {
    TextureStore& t = state().textures;
    t.currentTexture = 3;
    t.textureSize = 32;
    t.viewStage = 1;
    Material& m = state().materials.records[2];
    m.map = 3;
    m.depth = 64;
    Object().material = 2;
    return StagePointer(state(), 1);
  }
  static void SetBlue(uint8_t* picture, int row, int col, uint8_t value) {
    picture[(row * 32 + col) * 4] = value;
  }
};

TEST_F(LandscapeHeights, BlackTextureIsFlatAndTheLastRowAndColumnRepeatTheFirst) {
  uint8_t* pic = Picture();
  std::memset(pic, 0, PictureBytes(32));
  Object().type = kObjLandscape;
  Object().gridRows = Object().gridColumns = 32;
  Build();
  for (int i = 0; i <= 32; i += 4) EXPECT_EQ(World(i, 5).y, 0);

  for (int k = 0; k < 32; ++k) {
    SetBlue(pic, 0, k, uint8_t(k * 7 + 1));
    SetBlue(pic, k, 0, uint8_t(k * 5 + 2));
    pic[(k * 32 + 1) * 4 + 1] = 200;  // green bytes are not read
  }
  Build();
  // h1 = depth x sx x p / 16384 = p / 4 object units; y = -h1 / 64 world units.
  EXPECT_EQ(World(0, 3).y, -(3 * 7 + 1) / 4.0 / 64);
  for (int j = 0; j <= 32; ++j) EXPECT_EQ(World(32, j).y, World(0, j).y) << j;
  for (int i = 0; i <= 32; ++i) EXPECT_EQ(World(i, 32).y, World(i, 0).y) << i;
  EXPECT_EQ(World(5, 1).y, 0);
}

TEST_F(LandscapeHeights, HeightFormulasOfTheFamily) {
  uint8_t* pic = Picture();
  std::memset(pic, 0, PictureBytes(32));
  SetBlue(pic, 2, 1, 128);
  Object().gridRows = Object().gridColumns = 4;
  // landscape on tube: radius sx + h2 with h2 = p sx depth / 256 (here 2048 object units).
  Object().type = kObjLandscapeOnTube;
  Build();
  EXPECT_NEAR(std::hypot(World(2, 1).x, World(2, 1).y), (64 + 2048) / 64.0, 1e-9);
  EXPECT_NEAR(std::hypot(World(2, 2).x, World(2, 2).y), 1, 1e-9);
  // landscape on cube +: the face distance D = 180 + depth p / 4.
  Object().type = kObjLandscapeOnCubePlus;
  state().materials.records[2].depth = 1;
  Build();
  EXPECT_NEAR(World(2, 1, 0).z, -(180 + 32) / 180.0, 1e-6) << "face 0 lies at z = -D / 180";
  EXPECT_NEAR(World(2, 2, 0).z, -1, 1e-6);
}

TEST_F(LandscapeHeights, OnlyNormalTexturesGiveHeights) {
  uint8_t* pic = Picture();
  std::memset(pic, 255, PictureBytes(32));
  Object().type = kObjLandscape;
  Object().gridRows = Object().gridColumns = 4;
  Build();
  EXPECT_LT(World(1, 1).y, 0);
  state().textures.slots[3].type = kTextureDmap;
  Build();
  EXPECT_EQ(World(1, 1).y, 0);
  state().textures.slots[3].type = kTextureNormal;
  state().textures.currentTexture = 4;
  Build();
  EXPECT_EQ(World(1, 1).y, 0) << "without a device only the current texture has a picture";
}

// A picture source as the device glue provides it: a 2 x 2 picture whose rows are 16 bytes
// apart. A grid of 4 x 4 reads it wrapped.
class TinyPictures : public TexturePictures {
 public:
  TinyPictures() {
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 2; ++c) bytes[r * 16 + c * 4] = uint8_t(16 + 64 * r + 32 * c);
    }
  }
  TexturePicture Level0(int slot) override {
    lastSlot = slot;
    return {bytes, 2, 16};
  }
  uint8_t bytes[32] = {};
  int lastSlot = -1;
};

TEST_F(LandscapeHeights, GridsLargerThanThePictureWrap) {
  TinyPictures source;
  state().mesh.pictures = &source;
  Picture();
  Object().type = kObjLandscape;
  Object().gridRows = Object().gridColumns = 4;
  Build();
  EXPECT_EQ(source.lastSlot, 3);
  const auto height = [&](int i, int j) { return -World(i, j).y * 64 * 4; };  // = p
  EXPECT_EQ(height(0, 0), 16);
  EXPECT_EQ(height(1, 1), 16 + 64 + 32);
  EXPECT_EQ(height(2, 3), 16 + 32) << "row 2 reads row 0, column 3 reads column 1";
  EXPECT_EQ(height(3, 4), 16 + 64) << "the last column repeats the first";
  state().mesh.pictures = nullptr;
}

class Lofts : public MeshBuilder {
 protected:
  void SetUpLoft(int type, int rows) {
    Object().type = uint8_t(type);
    Object().gridRows = uint8_t(rows);
    Object().gridColumns = 4;
    Stack().count = 3;
    // Rings as "empty" entries so that they do not act as modifiers as well.
    Stack().entries[0] = Entry(kModEmpty, 0, 0, 0, 256);
    Stack().entries[1] = Entry(kModEmpty, 64, 0, 64, 128);
    Stack().entries[2] = Entry(kModEmpty, 0, 64, 128, 512);
  }
};

TEST_F(Lofts, FirstFormRingsAndPlainTubeRowsBeyondTheEntries) {
  SetUpLoft(kObjTubeLoft, 4);
  Build();
  // Row 1: half the tube's radius, moved by (1, 0) and lifted by 1 world unit in z.
  EXPECT_NEAR(World(1, 1).x, 0.5 + 1, 1e-9);
  EXPECT_NEAR(World(1, 1).z, (64.0 * 90 / 180 - 64 + 64) / 64, 1e-9);
  // Row 3 (no entry): the plain tube point.
  EXPECT_NEAR(World(3, 1).x, 1, 1e-9);
  EXPECT_NEAR(World(3, 1).z, 0.5, 1e-9);
}

TEST_F(Lofts, SecondFormTurnsRingsAlongThePath) {
  SetUpLoft(kObjTubeLoft2, 4);
  Build();
  // Beyond the entries the rings lie at z = 0 whatever the row.
  EXPECT_EQ(World(3, 0).z, 0);
  EXPECT_EQ(World(4, 2).z, 0);
  // Ring 1 turns by the mean of the directions 0 -> 1 and 1 -> 2 in the (y, z) plane:
  // atan2(0, 64) = 0 and atan2(64, 64) = 45 degrees, so 22.5 degrees.
  const double gamma = (0 + std::atan2(64.0, 64.0)) / 2;
  const double y = 64.0 * 128 / 256;  // column 0: y = sy cos 0, scaled by the ring
  EXPECT_NEAR(World(1, 0).y, (std::cos(gamma) * y + 0) / 64, 1e-6);
  EXPECT_NEAR(World(1, 0).z, (-std::sin(gamma) * y + (64.0 * 90 / 180 - 64) + 64) / 64, 1e-6);
  // Ring 2, the last entry: it has no next ring, so it follows its incoming direction (45 deg).
  const double last = std::atan2(64.0, 64.0);
  const double y2 = 64.0 * 512 / 256;
  EXPECT_NEAR(World(2, 0).y, (std::cos(last) * y2 + 64) / 64, 1e-6);
  EXPECT_NEAR(World(2, 0).z, (-std::sin(last) * y2 + 0 + 128) / 64, 1e-6);
  // Row 0 is never turned.
  EXPECT_NEAR(World(0, 0).y, 1, 1e-9);
  EXPECT_NEAR(World(0, 0).z, -1, 1e-9);
}

TEST_F(Lofts, SecondFormRowRTakesThePreviousTurnAndASingleRowStaysFlat) {
  SetUpLoft(kObjTubeLoft2, 2);
  Build();
  const double gamma = (0 + std::atan2(64.0, 64.0)) / 2;  // row 1's turn, reused by row R = 2
  const double y2 = 64.0 * 512 / 256;
  EXPECT_NEAR(World(2, 0).y, (std::cos(gamma) * y2 + 64) / 64, 1e-6);
  SetUpLoft(kObjTubeLoft2, 1);
  Build();
  EXPECT_NEAR(World(1, 0).y, (64.0 * 128 / 256) / 64, 1e-9);
  EXPECT_NEAR(World(1, 0).z, (64.0 * 360 / 180 - 64 + 64) / 64, 1e-9);
}

TEST_F(MeshBuilder, SpriteOffsetsFaceTheView) {
  Object().type = kObjSprite;
  Object().gridRows = Object().gridColumns = 1;
  Object().posX = 64;
  state().cameras.current.zoom = 2;
  state().cameras.current.dirZ = -100;  // looking along +z
  ComputeCameraRotation(state());
  Build();
  // The object's centre is (1, 0, 0) in world space; the view turns it, and the flat's corner
  // offsets (+-1, +-1) x zoom are added in view space afterwards.
  const Point3 a = World(0, 0), d = World(1, 1);
  EXPECT_NEAR(a.x - d.x, 4, 1e-6);
  EXPECT_NEAR(d.y - a.y, 4, 1e-6) << "Y of the view in the last vertex component";
  EXPECT_NEAR(a.z, d.z, 1e-9) << "all corners at the same depth";
}

TEST_F(MeshBuilder, BuildResetsTimeScaleAndKeepsNothingOfTheSelection) {
  Object().gridRows = Object().gridColumns = 4;
  Stack().count = 2;
  Stack().entries[0] = Entry(kModRemoveSelection);
  Stack().entries[1] = Entry(kModTimeScaler, 0, 0, 0, 99);
  Build();
  EXPECT_EQ(state().render.timeScale, 256) << "unselected points do not run the entry";
  Stack().entries[0] = Entry(kModEmpty);
  state().render.timeScale = 5;
  Build();
  EXPECT_EQ(state().render.timeScale, 99);
  // Every flag is 1 again at the start of the next grid.
  Stack().count = 1;
  Stack().entries[0] = Entry(kModGlZoomXyz, 0, 0, 0, 0, 128);
  Build();
  EXPECT_NEAR(World(2, 1).x,
              2 * std::sin(90 * kRadiansPerDegree) * std::cos(90 * kRadiansPerDegree), 1e-9);
  EXPECT_NEAR(World(2, 0).x, 2, 1e-9);
  for (int k = 0; k < 65536; ++k) ASSERT_EQ(state().mesh.selection[size_t(k)], 1) << k;
}

// A "time scaller" entry makes the builder run the stacks point by point; the mesh is the same.
TEST_F(MeshBuilder, PointByPointRunsBuildTheSameMesh) {
  Object().gridRows = Object().gridColumns = 6;
  Stack().count = 4;
  Stack().entries[0] = Entry(kModSelectionPlus, 20, 0, 0, 50);
  Stack().entries[1] = Entry(kModAnimaSin, 0, 0, 0, 0, 30);
  Stack().entries[2] = Entry(kModTwistY, 0, 0, 0, 128, 40);
  Stack().entries[3] = Entry(kModEmpty);
  state().render.animationTime = 3;
  Build();
  std::vector<MeshVertex> wholeGrid(state().mesh.vertices.data(),
                                    state().mesh.vertices.data() + state().mesh.vertexCount);
  Stack().entries[3] = Entry(kModTimeScaler, 0, 0, 0, 256);
  Build();
  ASSERT_EQ(state().mesh.vertexCount, int(wholeGrid.size()));
  for (size_t k = 0; k < wholeGrid.size(); ++k) {
    ASSERT_EQ(std::memcmp(&wholeGrid[k], &state().mesh.vertices[k], sizeof(MeshVertex)), 0) << k;
  }
}

TEST_F(MeshBuilder, CubeFacesEachGetAFreshSelection) {
  Object().type = kObjCube;
  Object().gridRows = Object().gridColumns = 2;
  Stack().count = 3;
  Stack().entries[0] = Entry(kModGlZoomXyz, 0, 0, 0, 0, 128);
  Stack().entries[1] = Entry(kModInverseSelection);
  Stack().entries[2] = Entry(kModGlZoomXyz, 0, 0, 0, 0, 128);
  Build();
  for (int face = 0; face < 6; ++face) {
    const Point3 p = World(1, 1, face);
    EXPECT_NEAR(std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z), 2, 1e-9) << face;
  }
}

}  // namespace
}  // namespace quob::test
