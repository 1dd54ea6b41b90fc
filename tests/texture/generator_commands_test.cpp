// The generators: Cells, Plasm, ChessField, Mandelbrot, Julia, List, Clouds, LGradient and
// RenderScene's capture protocol.

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/crt_random.h"
#include "stale_out_fixture.h"

namespace quob::test {
namespace {

class GeneratorTest : public StaleOutTest {
 protected:
  // Generators never write alpha, so the stale out's 77 must survive.
  void RunOnMarkedOut(int row, std::initializer_list<int32_t> params) {
    // The mark has three different colour bytes, so a pixel the command leaves unwritten cannot
    // pass for a gray one.
    RunOverStaleOut(row, params, Bgra{1, 2, 3, 77});
  }
  void ExpectAlphaKept() {
    // A failed ASSERT leaves only this helper, which keeps the output to one message; the calling
    // test goes on.
    for (int r = 0; r < size(); ++r)
      for (int c = 0; c < size(); ++c) ASSERT_EQ(At(Out(), r, c).a, 77) << r << "," << c;
  }
  void ExpectGray(int row, int col, int v) {
    EXPECT_EQ(At(Out(), row, col), Gray(uint8_t(v), 77)) << "row " << row << ", column " << col;
  }
  void ExpectUniformGray(int v) {
    for (int r = 0; r < size(); ++r)
      for (int c = 0; c < size(); ++c)
        ASSERT_EQ(At(Out(), r, c), Gray(uint8_t(v), 77)) << r << "," << c;
  }
};

// --- ChessField, LGradient, Plasm -------------------------------------------------------------

TEST_F(GeneratorTest, ChessFieldCellSizes) {
  struct Case {
    int size, cellsX, cellsY;
    int row, col, gray;
  };
  // A cell is (value + 1) S / 256 pixels, and a pixel is black when its cell column plus cell row
  // is even. With 63 and 127 at 256, column 64 of row 0 lies in cell (1, 0), sum 1, white; at row
  // 128 the sum is 2, black again.
  const Case cases[] = {
      {256, 255, 255, 0, 0, 0},
      {256, 255, 255, 255, 255, 0},  // one black cell
      {256, 0, 0, 0, 0, 0},
      {256, 0, 0, 0, 1, 255},  // one-pixel board
      {256, 0, 0, 1, 0, 255},
      {256, 0, 0, 7, 9, 0},
      {256, 63, 127, 0, 63, 0},
      {256, 63, 127, 0, 64, 255},  // cells 64 wide, 128 high
      {256, 63, 127, 128, 0, 255},
      {256, 63, 127, 128, 64, 0},
      {32, 0, 0, 0, 0, 0},
      {32, 0, 0, 0, 1, 255},                  // (0 + 1) 32 / 256 = 0, raised to 1
      {32, -100000, 2147483647, 5, 31, 255},  // width limited to 1, height to S
  };
  for (const Case& c : cases) {
    UseSize(c.size);
    RunOnMarkedOut(kRowChessField, {c.cellsX, c.cellsY});
    ExpectGray(c.row, c.col, c.gray);
  }
  ExpectAlphaKept();
}

TEST_F(GeneratorTest, LGradientBlendsFromColourTwoAtRowZero) {
  UseSize(32);
  // The first three values are red, green and blue of colour one, the last three those of colour
  // two; Bgra lists them in reverse.
  RunOnMarkedOut(kRowLGradient, {10, 20, 30, 250, 150, 50});
  EXPECT_EQ(At(Out(), 0, 5), (Bgra{50, 150, 250, 77}));
  // Row 16: t = 0.5; row 31: t = 31/32, e.g. red 250/32 + 10 x 31/32 = 17.5 -> 17.
  EXPECT_EQ(At(Out(), 16, 0), (Bgra{40, 85, 130, 77}));
  EXPECT_EQ(At(Out(), 31, 31), (Bgra{30, 24, 17, 77}));
  ExpectAlphaKept();

  RunOnMarkedOut(kRowLGradient, {90, 90, 90, 90, 90, 90});
  ExpectUniformGray(90);
  // Values from a file outside 0 .. 255 leave their low byte.
  RunOnMarkedOut(kRowLGradient, {0, 0, 0, 300, -1, 256});
  // Blue 256 leaves 0, green -1 leaves 255 and red 300 leaves 44.
  EXPECT_EQ(At(Out(), 0, 0), (Bgra{0, 255, 44, 77}));
}

TEST_F(GeneratorTest, PlasmIsTheRoundedSumOfTwoWaves) {
  UseSize(64);
  // With zero frequencies and phases both sines are 0, which leaves the middle value 127.
  RunOnMarkedOut(kRowPlasm, {0, 0, 0, 0});
  ExpectUniformGray(127);
  ExpectAlphaKept();

  // The written formula, pixel by pixel.
  const int p[4] = {255, 37, 91, 200};
  RunOnMarkedOut(kRowPlasm, {p[0], p[1], p[2], p[3]});
  // Dividing by 64 turns the value into a number of waves across the picture: 64 would give one,
  // 255 gives 3.98. The other two values shift the waves by pixels.
  const float fa = float(p[0] * 0.015625), fc = float(p[2] * 0.015625);
  const double w = 2 * 3.14159265358979323846 / 64;
  for (int r = 0; r < 64; ++r)
    for (int c = 0; c < 64; ++c) {
      const double v = 127 + 63.5 * std::sin(w * (double(fc) * (64 - r) + p[3])) +
                       63.5 * std::sin(w * (double(fa) * (64 - c) + p[1]));
      // The sum stays within 0 .. 254, so the cast cannot wrap. nearbyint rounds to the nearest
      // integer, where a plain cast would truncate and come out one lower for about half the
      // pixels.
      ASSERT_EQ(At(Out(), r, c), Gray(uint8_t(std::nearbyint(v)), 77)) << r << "," << c;
    }
}

// --- Cells ------------------------------------------------------------------------------------

TEST_F(GeneratorTest, CellsWithoutSpotsIsWhite) {
  UseSize(32);
  // Complexity 7 gives 7 / 8 = 0 spots, so the white start is never darkened.
  RunOnMarkedOut(kRowCells, {166, 233, 166, 7});
  ExpectUniformGray(255);
}

// density 0 puts the spot at the centre (32, 32); brightness 40 gives C = 160 and a radius of
// 8160 / 160 = 51 that covers the picture. v = ((trunc(distance x 160) mod 65536) >> 5) mod 256
// with the row distance dx = (row - 32) + 1.
TEST_F(GeneratorTest, CellsSpotGrowsWithDistance) {
  UseSize(64);
  RunOnMarkedOut(kRowCells, {0, 0, 40, 8});
  // Because of the + 1 in the row distance, the black centre lies in row 31, one above the spot's
  // own row 32.
  ExpectGray(31, 32, 0);
  ExpectGray(31, 42, 50);  // 10 x 160 >> 5
  ExpectGray(41, 32, 50);
  ExpectGray(63, 63, 222);  // dx 32, dy 31: sqrt(1985) x 160 = 7128.5, >> 5 = 222
  ExpectGray(0, 0, 222);    // dx -31, dy -32
}

// The written loops of Cells, pixel by pixel.
std::vector<uint8_t> CellsReference(int s, int alfa, int density, int brightness, int complexity) {
  std::vector<uint8_t> blue(size_t(s) * s, 255);
  const int radius = s * density / 256, c = brightness * 256 / s, n = complexity / 8;
  // The angle is in whole degrees, because the division by 50 is an integer one: alfa 0 and k = 1
  // give 1222 / 50 = 24. Doing it in floating point would move the spots.
  auto t = [&](int k) {
    return radius * std::sin(double(k * (alfa + 1222) / 50) * (3.14159265358979323846 / 180));
  };
  // At distance 8160 / c the value is about 8160 >> 5 = 255, so a spot fades to white at its rim.
  // The other branch also keeps a c of 0 from dividing.
  const int rad = c > 10 ? 8160 / c : s;
  auto clamp = [s](double v) { return std::clamp(int(v), 0, s); };
  for (int j = 0; j < n; ++j) {
    double x = s / 2 - t(j), y = s / 2 - t(j + 4);
    const int m = s - 1;
    // A centre pushed over an edge comes back in from the opposite side. One step is enough, as
    // the offset is below S for densities up to 255.
    if (x > m) x -= m;
    if (x < 0) x = m + x;
    if (y > m) y -= m;
    if (y < 0) y = m + y;
    for (int i = clamp(x - rad); i < clamp(x + rad); ++i) {
      const double dx = (i - x) + 1;
      // The root stays real: the truncated loop bounds together with the + 1 keep dx between -rad
      // and rad.
      const int h = int(std::sqrt(double(rad * rad) - dx * dx));
      for (int col = std::clamp(int(y - h) + 1, 0, s); col <= std::min(s - 1, clamp(y + h));
           ++col) {
        const int d = int(std::sqrt((col - y) * (col - y) + dx * dx) * c);
        const uint8_t v = uint8_t(((d % 65536) >> 5) % 256);
        uint8_t& b = blue[size_t(i) * s + col];
        // Overlapping spots keep the darker value, so the order in which they are drawn does not
        // matter.
        if (v < b) b = v;
      }
    }
  }
  return blue;
}

TEST_F(GeneratorTest, CellsMatchesTheWrittenLoops) {
  struct Case {
    int size, alfa, density, brightness, complexity;
  };
  // The spots range from small to larger than the picture: size 64 with brightness 255 gives c =
  // 1020 and radius 8, size 32 with brightness 5 gives c = 40 and radius 204.
  const Case cases[] = {{256, 166, 233, 166, 233},
                        {64, 0, 100, 255, 255},
                        {128, 255, 255, 30, 64},
                        {32, 77, 128, 5, 100}};
  for (const Case& k : cases) {
    UseSize(k.size);
    RunOnMarkedOut(kRowCells, {k.alfa, k.density, k.brightness, k.complexity});
    const std::vector<uint8_t> blue =
        CellsReference(k.size, k.alfa, k.density, k.brightness, k.complexity);
    for (int r = 0; r < k.size; ++r)
      for (int c = 0; c < k.size; ++c)
        ASSERT_EQ(At(Out(), r, c), Gray(blue[size_t(r) * k.size + c], 77))
            << k.size << " at " << r << "," << c;
  }
}

// --- Mandelbrot and Julia ---------------------------------------------------------------------

// The escape counts as written (single precision where stated, extended for zy), and the same
// with every value in double precision, which differs on the set's boundary.
uint8_t MandelbrotReference(float cr, double ci) {
  float zx = cr;
  long double zy = ci;
  for (int n = 0; n < 256; ++n) {
    // The test comes before the step, so n is the number of steps already taken. Points that never
    // leave return 255, the same byte as an escape at n = 255.
    if ((long double)zx * zx + zy * zy > 16) return uint8_t(n);
    const long double y = 2 * (long double)zx * zy + ci;
    // Only zx is rounded to single precision on each step; zy keeps the extended value. y is
    // computed first because it needs the old zx.
    zx = float((long double)zx * zx - zy * zy + cr);
    zy = y;
  }
  return 255;
}
uint8_t MandelbrotDouble(double cr, double ci) {
  double zx = cr, zy = ci;
  for (int n = 0; n < 256; ++n) {
    if (zx * zx + zy * zy > 16) return uint8_t(n);
    const double y = 2 * zx * zy + ci;
    zx = zx * zx - zy * zy + cr;
    zy = y;
  }
  return 255;
}

TEST_F(GeneratorTest, MandelbrotFollowsSinglePrecisionOnTheBoundary) {
  UseSize(64);
  const int x = 164, zoomX = 22, y = 164, zoomY = 13;  // the table's defaults
  RunOnMarkedOut(kRowMandelbrot, {x, zoomX, y, zoomY});
  ExpectAlphaKept();
  const float sx = float(zoomX * 10 * 0.000125 / 64), sy = float(zoomY * 10 * 0.000125 / 64);
  double ci = y * 10 * 0.000125 - 0.777;
  int doubleDiffers = 0;
  // ci is summed in double precision and cr in single, restarting on each row. The rounding errors
  // of these sums are part of the expected picture, so start + c * sx would not be equivalent.
  for (int r = 0; r < 64; ++r, ci += sy) {
    float cr = float(x * 10 * 0.000125 - 0.777);
    for (int c = 0; c < 64; ++c, cr += sx) {
      const uint8_t n = MandelbrotReference(cr, ci);
      ASSERT_EQ(At(Out(), r, c), Gray(n, 77)) << r << "," << c;
      doubleDiffers += n != MandelbrotDouble(cr, ci);
    }
  }
  // Shows that the view holds pixels where precision matters; without them the comparison above
  // would also accept an all-double implementation.
  EXPECT_GT(doubleDiffers, 0);
}

uint8_t JuliaReference(int r, int c, int s, float cx, float cy, bool single) {
  double x = float(c) / float(s), y = float(r) / float(s);
  double count = 120, m = 1;
  while (m < 4) {
    // m belongs to the point before this step, so the pass that finds the escape still moves the
    // point and lowers count.
    m = x * x + y * y;
    double nx = x * x - y * y + cx, ny = 2 * x * y + cy;
    if (single) nx = float(nx), ny = float(ny);
    x = nx, y = ny;
    if (--count <= 0) break;
  }
  // The remaining count is inverted: a point that never escapes ends at 0 and becomes 255, while
  // one that leaves after two passes has 118 left, 118 / 120 x 255 = 250, and becomes 5.
  const int v = int(count * double(1.0f / 120) * 255);
  return uint8_t(std::clamp(255 - v, 0, 255));
}

TEST_F(GeneratorTest, JuliaFollowsSinglePrecisionOnTheBoundary) {
  UseSize(128);
  RunOnMarkedOut(kRowJulia, {183, 231});
  ExpectAlphaKept();
  const float cx = float(-183 / 400.0), cy = float(-231 / 400.0);
  int doubleDiffers = 0;
  for (int r = 0; r < 128; ++r)
    for (int c = 0; c < 128; ++c) {
      const uint8_t v = JuliaReference(r, c, 128, cx, cy, true);
      ASSERT_EQ(At(Out(), r, c), Gray(v, 77)) << r << "," << c;
      doubleDiffers += v != JuliaReference(r, c, 128, cx, cy, false);
    }
  EXPECT_GT(doubleDiffers, 0);
}

// --- List and Clouds --------------------------------------------------------------------------

TEST_F(GeneratorTest, ListAndCloudsStartFromBlackWithPreviousAlpha) {
  UseSize(64);
  FillPattern(Prev());
  for (int row : {kRowList, kRowClouds}) {
    Run(row, {0, 0, 0, 0, 0, 0, 0});  // List: no iterations; Clouds: no layers
    for (int r = 0; r < 64; ++r)
      for (int c = 0; c < 64; ++c) ASSERT_EQ(At(Out(), r, c), Gray(0, At(Prev(), r, c).a));
  }
  // A single layer still counts as none, so the picture stays black whatever the scale and seed.
  Run(kRowClouds, {32, 32, 1});
  for (int r = 0; r < 64; ++r) ASSERT_EQ(At(Out(), r, r), Gray(0, At(Prev(), r, r).a));
}

// Both reseed the generator, so earlier calls do not matter; the fern lies inside the picture
// and is drawn in white only.
TEST_F(GeneratorTest, ListIsTheSameFernEveryRun) {
  UseSize(128);
  Run(kRowList, {0, 64, 64, 64, 64, 64, 64});
  const std::vector<uint8_t> first = Snapshot(Out());
  // Disturbs the shared generator, so a command that merely continued its sequence would draw a
  // different fern.
  state().textures.random.Seed(12345);
  Run(kRowList, {0, 64, 64, 64, 64, 64, 64});
  EXPECT_EQ(Snapshot(Out()), first);
  int white = 0;
  for (int r = 0; r < 128; ++r)
    for (int c = 0; c < 128; ++c) {
      const Bgra p = At(Out(), r, c);
      ASSERT_TRUE(p.b == p.g && p.g == p.r && (p.b == 0 || p.b == 255));
      white += p.b == 255;
    }
  EXPECT_GT(white, 100);
  // Every type draws something different from type 0's fern.
  for (int type : {1, 2, 3}) {
    Run(kRowList, {type, 8, 200, 40, 100, 180, 90});
    EXPECT_NE(Snapshot(Out()), first) << type;
  }
}

// The written formula for one pixel of Clouds, in the stated precisions.
uint8_t CloudsReference(const std::vector<uint8_t>& n, int s, int r, int c, int scale, int layers) {
  const int sc = 2 * scale + 16;
  const double l = layers;
  if (l <= 1) return 0;
  const int half = s / 2;
  double sum = 0, f = 1;
  do {
    // Later layers are coarser and weigh more. Scale 32 with 32 layers gives sc = 80, divisors
    // 2.5, 5, 10, 20, 40 and weights 3, 4, 6, 10, 18 over 32. They add up to 41 / 32, hence the
    // limit at the end. A negative sc is raised to a divisor of 1.
    const double div = std::max(1.0, f * sc / l);
    const float x = float((c - half) / div + half + f), y = float((r - half) / div + half + f);
    const int ix = int(x), iy = int(y);
    const float fx = x - float(ix), fy = y - float(iy);
    // Rows are s bytes apart although the table is larger, so ix + 1 may run on into the next row.
    // Both blends truncate to an integer before the vertical one; keeping fractions would change
    // bytes.
    const int a = int(n[iy * s + ix] * (1 - double(fx)) + n[iy * s + ix + 1] * double(fx)) % 256;
    const int b =
        int(n[(iy + 1) * s + ix] * (1 - double(fx)) + n[(iy + 1) * s + ix + 1] * double(fx)) % 256;
    const int g = int(a * (1 - double(fy)) + b * double(fy));
    sum = sum + g * (f + 2) / l;
    f = 2 * f;
  } while (f < l);
  return uint8_t(std::min(255, int(sum)));
}

TEST_F(GeneratorTest, CloudsIsLayeredNoiseAsWritten) {
  struct Case {
    int size, scale, seed, layers;
  };
  const Case cases[] = {{32, 32, 32, 32}, {64, 0, 7, 255}, {32, 255, 9000, 3}, {32, -20, 1, 64}};
  for (const Case& k : cases) {
    UseSize(k.size);
    Run(kRowClouds, {k.scale, k.seed, k.layers});
    CrtRandom random;
    random.Seed(k.seed == 1 ? 255 : k.seed);
    // The extra 256 each way leaves room for the offset f, which reaches 128 at 255 layers and
    // pushes reads past the picture's edge.
    std::vector<uint8_t> n(size_t(k.size + 256) * (k.size + 256));
    for (uint8_t& v : n) v = uint8_t((random.Next() + 47) % 256);
    EXPECT_EQ(state().textures.random.state(), random.state());  // as after that many calls
    for (int r = 0; r < k.size; ++r)
      for (int c = 0; c < k.size; ++c) {
        ASSERT_EQ(At(Out(), r, c).b, CloudsReference(n, k.size, r, c, k.scale, k.layers))
            << k.size << " " << k.scale << " " << k.layers << " at " << r << "," << c;
      }
  }
}

TEST_F(GeneratorTest, CloudsSeedOneIsSeed255) {
  UseSize(64);
  Run(kRowClouds, {32, 1, 32});
  const std::vector<uint8_t> one = Snapshot(Out());
  Run(kRowClouds, {32, 255, 32});
  EXPECT_EQ(Snapshot(Out()), one);
  // Guards the equality above, which would also hold if the seed had no effect.
  Run(kRowClouds, {32, 2, 32});
  EXPECT_NE(Snapshot(Out()), one);
}

// --- Every generator with values no slider gives ----------------------------------------------

TEST_F(GeneratorTest, WildParametersStayInsideThePictures) {
  UseSize(32);
  FillPattern(Prev());
  for (int row : {kRowCells, kRowPlasm, kRowChessField, kRowMandelbrot, kRowJulia, kRowList,
                  kRowClouds, kRowLGradient, kRowRenderScene}) {
    for (int32_t v : kWildValues) {
      // The loop counts of List (iterations) and Cells (complexity) grow with their values;
      // those stay small, everything else is wild.
      const bool huge = v > 300 || v < -300;
      // List takes its iterations from the second value. Of the wild values only -1 and 256 pass
      // through; the larger ones become 3.
      if (row == kRowList)
        Run(row, {v, huge ? 3 : v, v, v, v, v, v});
      else if (row == kRowCells)
        Run(row, {v, v, v, huge ? 16 : v});
      else
        Run(row, {v, v, v, v, v, v, v});
    }
  }
  SUCCEED();
}

// --- RenderScene ------------------------------------------------------------------------------

// A frame that checks the capture protocol's settings when it is drawn and fills the capture
// with a pattern, as the renderer's capture does.
class CaptureFrontend : public Frontend {
 public:
  explicit CaptureFrontend(ProjectState& s) : state(s) {}
  void Redraw() override {
    ++frames;
    seenCapture = state.flags.captureActive;
    seenPresentation = state.render.presentationMode;
    seenScene = state.scenes.currentScene;
    seenSlot = state.cameras.currentSlot;
    seenCameraZoom = state.cameras.current.zoom;
    seenCaptureTexture = state.render.captureTexture;
    const int s = state.textures.textureSize;
    uint8_t* buf = state.buffers.captureBuffer.data();
    // The bytes depend on the frame number, so a second draw would leave other data. Alpha is
    // filled too, which lets a test notice if it were copied along.
    for (int i = 0; i < s * s * 4; ++i) buf[i] = uint8_t(i * 7 + frames);
    // Unless the inner command is refused while a capture is active, it calls Redraw again and the
    // recursion never ends.
    if (nested) {
      state.textures.sliders = {1, 2, 0, 0, 0, 0, 0};
      ExecuteCommand(state, kRowRenderScene);  // a "calc texture" object asking again
    }
  }
  ProjectState& state;
  bool nested = false;
  int frames = 0, seenCapture = -1, seenPresentation = -1, seenScene = -1, seenSlot = -1,
      seenCaptureTexture = -1;
  double seenCameraZoom = 0;
};

class RenderSceneTest : public GeneratorTest {
 protected:
  void SetUp() override {
    state().services.frontend = &frame;
    UseSize(64);
    FillPattern(Prev());
    // Each stored camera gets its own zoom, so the zoom seen while drawing tells which slot was
    // loaded: slot 17 shows 117. The current values set below differ from those the captures ask
    // for, so a missed restore is noticed.
    for (int k = 0; k < kStoredCameras; ++k) state().cameras.stored[k].zoom = 100 + k;
    state().cameras.current.zoom = 7;
    state().cameras.currentSlot = 3;
    state().scenes.currentScene = 2;
    state().render.presentationMode = 0;
    state().textures.currentTexture = 9;
  }
  void ExpectRestored() {
    EXPECT_EQ(state().cameras.current.zoom, 7);
    EXPECT_EQ(state().cameras.currentSlot, 3);
    EXPECT_EQ(state().scenes.currentScene, 2);
    EXPECT_EQ(state().render.presentationMode, 0);
    EXPECT_EQ(state().flags.captureActive, 0);
  }
  CaptureFrontend frame{state()};
};

TEST_F(RenderSceneTest, DrawsOneCaptureFrameAndTakesItsColour) {
  Run(kRowRenderScene, {5, 17});
  ASSERT_EQ(frame.frames, 1);
  EXPECT_EQ(frame.seenCapture, 1);
  EXPECT_EQ(frame.seenPresentation, 1);
  EXPECT_EQ(frame.seenScene, 5);
  EXPECT_EQ(frame.seenSlot, 17);
  EXPECT_EQ(frame.seenCameraZoom, 117);
  EXPECT_EQ(frame.seenCaptureTexture, 9);
  ExpectRestored();
  const uint8_t* cap = state().buffers.captureBuffer.data();
  for (int i = 0; i < 64 * 64; ++i) {
    // Three bytes are compared because the colour comes from the capture while alpha stays that of
    // the previous stage.
    ASSERT_EQ(0, std::memcmp(Out() + 4 * i, cap + 4 * i, 3)) << i;
    ASSERT_EQ(Out()[4 * i + 3], Prev()[4 * i + 3]) << i;
  }
}

TEST_F(RenderSceneTest, StaysInsideTheStores) {
  struct Case {
    int scene, camera;
    int frames;  // 0: nothing happens
    int slot;    // seen while drawing
    double zoom;
  };
  // Scenes outside 0 .. 63 draw no frame and leave out a copy of previous. A camera outside 0 ..
  // 255 does not stop the frame; it is drawn with the current camera, slot 3 and zoom 7.
  const Case cases[] = {
      {128, 0, 0, 0, 0}, {255, 0, 0, 0, 0}, {64, 0, 0, 0, 0},
      {127, 0, 0, 0, 0}, {-1, 0, 0, 0, 0},  {63, 255, 1, 255, 355},  // the frame's camera slot
      {0, 256, 1, 3, 7}, {0, -1, 1, 3, 7},  {0, 100000, 1, 3, 7},    // current camera kept
  };
  for (const Case& c : cases) {
    frame.frames = 0;
    Run(kRowRenderScene, {c.scene, c.camera});
    ASSERT_EQ(frame.frames, c.frames) << c.scene << " " << c.camera;
    // Without a frame the seen values are left over from an earlier case, so only the picture is
    // checked.
    if (c.frames == 0) {
      EXPECT_TRUE(OutEqualsPrev());
    } else {
      EXPECT_EQ(frame.seenSlot, c.slot);
      EXPECT_EQ(frame.seenCameraZoom, c.zoom);
    }
    ExpectRestored();
  }
}

TEST_F(RenderSceneTest, ACaptureInsideTheCaptureFrameDoesNothing) {
  frame.nested = true;
  Run(kRowRenderScene, {1, 1});
  EXPECT_EQ(frame.frames, 1);
  ExpectRestored();
}

}  // namespace
}  // namespace quob::test
