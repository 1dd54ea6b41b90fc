// Clears, viewports, read-back orientation, blending, culling, fill mode and depth.

#include "gl_fixture.h"

namespace quob::gfx::test {
namespace {

class RasterTest : public GlDeviceTest {
 protected:
  void SetUp() override {
    GlDeviceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    device().SetRenderState(RenderState::kLighting, 0);
    device().SetTexture(0, kWhiteTextureSlot);
  }
};

TEST_F(RasterTest, ClearColourReadsBackAsItsBytes) {
  device().Clear(kClearTarget | kClearZBuffer, 0x787878, 1.0f);
  const Pixel p = ReadPixel(0, 0);
  EXPECT_EQ(p.b, 120);
  EXPECT_EQ(p.g, 120);
  EXPECT_EQ(p.r, 120);
  EXPECT_EQ(p.a, 0);
  const std::vector<uint8_t> all = ReadAll();
  EXPECT_EQ(std::count(all.begin(), all.end(), uint8_t{120}), 800 * 600 * 3);
}

TEST_F(RasterTest, ViewportsCountFromTheTopLeftAndLimitClears) {
  device().Clear(kClearTarget, 0x000000, 1);
  // The quarter to the top right of the four-view layout.
  ASSERT_TRUE(device().SetViewport({401, 0, 399, 300, 0, 1}));
  device().Clear(kClearTarget, 0xFF0000, 1);
  EXPECT_EQ(ReadPixel(401, 0).r, 255);
  EXPECT_EQ(ReadPixel(799, 299).r, 255);
  EXPECT_EQ(ReadPixel(400, 0).r, 0);
  EXPECT_EQ(ReadPixel(401, 300).r, 0);
  // A draw covering the whole clip square stays inside the viewport too.
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  DrawTriangles(Quad(-1, -1, 1, 1, 0.5f, 0xFF00FF00));
  EXPECT_EQ(ReadPixel(600, 150).g, 255);
  EXPECT_EQ(ReadPixel(200, 450).g, 0);
}

TEST_F(RasterTest, ReadBackRowZeroIsTheTop) {
  device().Clear(kClearTarget, 0x000000, 1);
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  DrawTriangles(Quad(-1, 0, 1, 1, 0.5f, 0xFFFFFFFF));  // the upper half in clip space
  uint8_t rows[2 * 4];
  ASSERT_TRUE(device().ReadBackBuffer({10, 299, 11, 301}, rows));
  EXPECT_EQ(rows[0], 255);  // row 299: upper half
  EXPECT_EQ(rows[4], 0);    // row 300: lower half
}

TEST_F(RasterTest, PixelCentresLieOnWholeCoordinatesAsInDirect3D) {
  // A pixel is covered when its centre, on whole screen coordinates, lies inside; a centre on a
  // left or top edge is inside, one on a right or bottom edge outside.
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  auto clipX = [](float x) { return x / 400 - 1; };
  auto clipY = [](float y) { return 1 - y / 300; };
  struct Case {
    float left, top, right, bottom;
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  const Case cases[] = {
      {100, 60, 200, 90, 100, 199, 60, 89},              // edges through pixel centres
      {100.5f, 60.5f, 200.5f, 90.5f, 101, 200, 61, 90},  // edges between them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    device().Clear(kClearTarget, 0, 1);
    DrawTriangles(Quad(clipX(c.left), clipY(c.bottom), clipX(c.right), clipY(c.top)));
    const int y = (c.firstRow + c.lastRow) / 2, x = (c.firstColumn + c.lastColumn) / 2;
    EXPECT_NE(ReadPixel(c.firstColumn - 1, y).r, 255);
    EXPECT_EQ(ReadPixel(c.firstColumn, y).r, 255);
    EXPECT_EQ(ReadPixel(c.lastColumn, y).r, 255);
    EXPECT_NE(ReadPixel(c.lastColumn + 1, y).r, 255);
    EXPECT_NE(ReadPixel(x, c.firstRow - 1).r, 255);
    EXPECT_EQ(ReadPixel(x, c.firstRow).r, 255);
    EXPECT_EQ(ReadPixel(x, c.lastRow).r, 255);
    EXPECT_NE(ReadPixel(x, c.lastRow + 1).r, 255);
  }
}

TEST_F(RasterTest, BlendOperations) {
  // Destination (100, 100, 100); source (60, 150, 200) with alpha 128.
  struct Case {
    const char* name;
    uint32_t op, src, dest;
    double r, g, b;
  };
  const double a = 128.0 / 255.0;
  const Case cases[] = {
      {"add", kBlendOpAdd, kBlendOne, kBlendOne, 160, 250, 255},
      {"subtract: source - destination", kBlendOpSubtract, kBlendOne, kBlendOne, 0, 50, 100},
      {"reverse subtract: destination - source", kBlendOpRevSubtract, kBlendOne, kBlendOne, 40, 0,
       0},
      {"min", kBlendOpMin, kBlendOne, kBlendOne, 60, 100, 100},
      {"max", kBlendOpMax, kBlendOne, kBlendOne, 100, 150, 200},
      {"source alpha", kBlendOpAdd, kBlendSrcAlpha, kBlendInvSrcAlpha, 60 * a + 100 * (1 - a),
       150 * a + 100 * (1 - a), 200 * a + 100 * (1 - a)},
  };
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  device().SetRenderState(RenderState::kAlphaBlendEnable, 1);
  device().SetTextureStageState(0, StageState::kAlphaOp, kTopSelectArg1);
  device().SetTextureStageState(0, StageState::kAlphaArg1, kTaDiffuse);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device().Clear(kClearTarget, 0x646464, 1);
    ASSERT_TRUE(device().SetRenderState(RenderState::kBlendOp, c.op));
    ASSERT_TRUE(device().SetRenderState(RenderState::kSrcBlend, c.src));
    ASSERT_TRUE(device().SetRenderState(RenderState::kDestBlend, c.dest));
    DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0x803C96C8u));
    EXPECT_RGB(ReadPixel(400, 300), c.r, c.g, c.b);
  }
}

TEST_F(RasterTest, CullingFollowsDirect3DWinding) {
  // Quad() winds clockwise as seen on screen; reversing its triangles winds them anticlockwise.
  std::vector<MeshVertex> clockwise = Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f);
  std::vector<MeshVertex> anticlockwise = clockwise;
  for (size_t i = 0; i < anticlockwise.size(); i += 3) {
    std::swap(anticlockwise[i + 1], anticlockwise[i + 2]);
  }
  struct Case {
    const char* name;
    uint32_t cull;
    bool clockwiseDrawn, anticlockwiseDrawn;
  };
  const Case cases[] = {
      {"none", kCullNone, true, true},
      {"cw culls clockwise", kCullCw, false, true},
      {"ccw culls anticlockwise (the default)", kCullCcw, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(device().SetRenderState(RenderState::kCullMode, c.cull));
    for (const bool cw : {true, false}) {
      device().Clear(kClearTarget | kClearZBuffer, 0, 1);
      DrawTriangles(cw ? clockwise : anticlockwise);
      EXPECT_EQ(ReadPixel(400, 300).r == 255, cw ? c.clockwiseDrawn : c.anticlockwiseDrawn)
          << (cw ? "clockwise" : "anticlockwise");
    }
  }
}

TEST_F(RasterTest, WireframeDrawsOnlyTheEdges) {
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  const struct {
    uint32_t fill;
    bool inside;
  } cases[] = {{kFillWireframe, false}, {kFillSolid, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    device().Clear(kClearTarget, 0, 1);
    ASSERT_TRUE(device().SetRenderState(RenderState::kFillMode, c.fill));
    DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f));
    EXPECT_EQ(ReadPixel(300, 250).r == 255, c.inside);
    // The left edge at x = 200 and the diagonal through the centre are drawn either way.
    uint8_t edge[3 * 4];
    ASSERT_TRUE(device().ReadBackBuffer({199, 250, 202, 251}, edge));
    EXPECT_TRUE(edge[2] == 255 || edge[6] == 255 || edge[10] == 255);
  }
}

TEST_F(RasterTest, DepthTestWritesAndClears) {
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  struct Case {
    const char* name;
    bool clearDepthBetween;
    uint32_t zEnable, zWrite;
    int r, g;  // after a near red quad, then a far green one
  };
  const Case cases[] = {
      {"the near quad hides the far one", false, 1, 1, 255, 0},
      {"a depth clear between the draws", true, 1, 1, 0, 255},
      {"no depth writes", false, 1, 0, 0, 255},
      {"no depth test", false, 0, 1, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device().Clear(kClearTarget | kClearZBuffer, 0, 1);
    device().SetRenderState(RenderState::kZEnable, c.zEnable);
    device().SetRenderState(RenderState::kZWriteEnable, c.zWrite);
    DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.2f, 0xFFFF0000));
    if (c.clearDepthBetween) device().Clear(kClearZBuffer, 0, 1);
    DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.8f, 0xFF00FF00));
    const Pixel p = ReadPixel(400, 300);
    EXPECT_EQ(p.r, c.r);
    EXPECT_EQ(p.g, c.g);
  }
}

TEST_F(RasterTest, IndexColoursOfPickingReadBackExactly) {
  // As picking draws: lights off, flat shading, white texture, a material whose ambient blue is
  // i / 255 and everything else black; the blue byte read back must be i for every index.
  device().Clear(kClearTarget | kClearZBuffer, 0x00FFFFFF, 1);
  device().SetRenderState(RenderState::kLighting, 1);
  device().SetRenderState(RenderState::kShadeMode, kShadeFlat);
  device().SetRenderState(RenderState::kAmbient, 0x00FFFFFF);
  device().SetRenderState(RenderState::kCullMode, kCullNone);
  device().BeginScene();
  for (int i = 0; i < 255; ++i) {
    device().SetMaterial(MaterialOf({}, {0, 0, float(i) / 255.0f}));
    // A 16 x 16 grid of 50 x 37.5 pixel cells.
    const float x0 = float(i % 16) / 8 - 1, y0 = 1 - float(i / 16) / 8;
    const std::vector<MeshVertex> q = Quad(x0, y0 - 0.125f, x0 + 0.125f, y0);
    ASSERT_TRUE(device().Draw(PrimitiveType::kTriangleList, 2, q.data()));
  }
  device().EndScene();
  const std::vector<uint8_t> all = ReadAll();
  for (int i = 0; i < 255; ++i) {
    const int x = (i % 16) * 50 + 25, y = int(double(i / 16) * 37.5 + 18);
    ASSERT_EQ(all[(size_t(y) * kBackBufferWidth + x) * 4], i) << "index " << i;
  }
}

TEST_F(RasterTest, PositionOnlyLinesTakeTheMaterialAmbient) {
  // The editing aids: position-only lines, lit, coloured by the material's ambient term.
  device().Clear(kClearTarget, 0, 1);
  device().SetRenderState(RenderState::kLighting, 1);
  device().SetRenderState(RenderState::kAmbient, 0x00FFFFFF);
  device().SetMaterial(MaterialOf({}, {0.4f, 0.6f, 1}));
  const PositionVertex strip[] = {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}};
  device().BeginScene();
  ASSERT_TRUE(device().Draw(PrimitiveType::kLineStrip, 2, strip));
  device().EndScene();
  uint8_t column[3 * 4];
  ASSERT_TRUE(device().ReadBackBuffer({300, 299, 301, 302}, column));
  bool found = false;
  for (int i = 0; i < 3; ++i) {
    if (column[i * 4 + 2] > 0) {
      found = true;
      EXPECT_CHANNEL(column[i * 4 + 2], 102);
      EXPECT_CHANNEL(column[i * 4 + 1], 153);
      EXPECT_CHANNEL(column[i * 4 + 0], 255);
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace quob::gfx::test
