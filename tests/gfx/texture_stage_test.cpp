// The texture stage cascade: operations, arguments and bump environment mapping.

#include "gl_fixture.h"

namespace quob::gfx::test {
namespace {

// The slots must stay consecutive, because SetUp finds the texture of a stage as kStage0Texture +
// stage.
constexpr int kStage0Texture = 11, kStage1Texture = 12, kStage2Texture = 13;

class TextureStageTest : public GlDeviceTest {
 protected:
  void SetUp() override {
    GlDeviceTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it is checked
    // here before the device is used.
    if (IsSkipped() || HasFatalFailure()) return;
    device().SetRenderState(RenderState::kLighting, 0);
    device().SetRenderState(RenderState::kCullMode, kCullNone);
    for (int slot : {kStage0Texture, kStage1Texture, kStage2Texture}) {
      device().CreateTexture(slot, TextureType::kNormal, 32);
    }
    FillTexture(kStage0Texture, [](int, int) { return 0xFFC86432u; });  // (200, 100, 50)
    FillTexture(kStage1Texture, [](int, int) { return 0xFF14283Cu; });  // (20, 40, 60)
    FillTexture(kStage2Texture, QuarterBands);
    for (int stage = 0; stage < 3; ++stage) {
      device().SetTexture(stage, kStage0Texture + stage);
      // The vertices have a single u, v pair, so all three stages read coordinate set 0.
      device().SetTextureStageState(stage, StageState::kTexCoordIndex, 0);
    }
  }

  // Sets the colour operation and both arguments of a stage; the alpha operation is left as it
  // was. By default the texture is the first argument and the result so far the second, which
  // matters for subtract. A failed ASSERT leaves this helper but not the test that called it.
  void Stage(int stage, uint32_t op, uint32_t arg1 = kTaTexture, uint32_t arg2 = kTaCurrent) {
    ASSERT_TRUE(device().SetTextureStageState(stage, StageState::kColorOp, op));
    ASSERT_TRUE(device().SetTextureStageState(stage, StageState::kColorArg1, arg1));
    ASSERT_TRUE(device().SetTextureStageState(stage, StageState::kColorArg2, arg2));
  }

  // Draws a quad that covers the centre of the screen and returns the centre pixel. All its
  // vertices share one u, v and one diffuse colour, so the quad is uniform and the result does not
  // depend on interpolation.
  Pixel DrawAndRead(float u = 0.5f, float v = 0.5f) {
    std::vector<MeshVertex> quad = Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0xFF64961Eu);
    for (MeshVertex& vertex : quad) vertex.u = u, vertex.v = v;  // diffuse (100, 150, 30)
    DrawTriangles(quad);
    return ReadPixel(400, 300);
  }
};

TEST_F(TextureStageTest, StageZeroOperations) {
  struct Case {
    const char* name;
    uint32_t op, arg1, arg2;
    double r, g, b;
  };
  // Arguments combine per channel. Modulate multiplies and divides by 255: 200 * 100 / 255 = 78.4.
  // Add stops at 255, as in 200 + 100, and subtract stops at 0, as in 100 - 150.
  const Case cases[] = {
      {"select texture", kTopSelectArg1, kTaTexture, kTaDiffuse, 200, 100, 50},
      {"select diffuse", kTopSelectArg1, kTaDiffuse, kTaTexture, 100, 150, 30},
      {"select second argument", kTopSelectArg2, kTaTexture, kTaDiffuse, 100, 150, 30},
      {"modulate", kTopModulate, kTaTexture, kTaDiffuse, 78.4, 58.8, 5.9},
      {"add saturates", kTopAdd, kTaTexture, kTaDiffuse, 255, 250, 80},
      {"subtract clamps at 0", kTopSubtract, kTaTexture, kTaDiffuse, 100, 0, 20},
      {"current is diffuse at stage 0", kTopSelectArg1, kTaCurrent, kTaTexture, 100, 150, 30},
      {"disabled stage 0 shows diffuse", kTopDisable, kTaTexture, kTaDiffuse, 100, 150, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage(0, c.op, c.arg1, c.arg2);
    // Ends the cascade after stage 0, so the pixel shows that stage's result unchanged.
    Stage(1, kTopDisable);
    EXPECT_RGB(DrawAndRead(), c.r, c.g, c.b);
  }
}

TEST_F(TextureStageTest, LaterStagesCombineWithCurrent) {
  struct Case {
    const char* name;
    uint32_t op1, op2;
    double r, g, b;
  };
  // Stage 0 passes its texture (200, 100, 50); stage 1's texture is (20, 40, 60); stage 2, when
  // it runs, selects diffuse (100, 150, 30).
  const Case cases[] = {
      {"add", kTopAdd, kTopDisable, 220, 140, 110},
      {"subtract texture - current", kTopSubtract, kTopDisable, 0, 0, 10},
      {"modulate", kTopModulate, kTopDisable, 15.7, 15.7, 11.8},
      {"stage 2 after stage 1", kTopAdd, kTopSelectArg1, 100, 150, 30},
      {"a disabled stage 1 ends the cascade", kTopDisable, kTopSelectArg1, 200, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage(0, kTopSelectArg1);
    Stage(1, c.op1);
    // The diffuse argument is set even when stage 2 is disabled, where it has no effect.
    Stage(2, c.op2, kTaDiffuse);
    EXPECT_RGB(DrawAndRead(), c.r, c.g, c.b);
  }
}

TEST_F(TextureStageTest, BumpEnvironmentMapShiftsTheNextStage) {
  // Stage 1's texel gives du = red = 64/255, dv = green = 128/255; stage 2 shows its quarter bands
  // at (0.05, 0.05) shifted by the bump matrix times (du, dv).
  FillTexture(kStage1Texture, [](int, int) { return 0xFF408000u; });
  struct Case {
    const char* name;
    float m00, m01, m10, m11;
    int r, g;
  };
  // With the identity, u = 0.05 + 0.25 = 0.30 falls in the second quarter (96) and v = 0.05 + 0.50
  // = 0.55 in the third (160). Without a shift both stay in the first quarter (32). Unequal du and
  // dv let the swapped case be told from the identity.
  const Case cases[] = {
      {"identity: u + du, v + dv", 1, 0, 0, 1, 96, 160},
      {"zero matrix: no shift", 0, 0, 0, 0, 32, 32},
      {"swapped: u + dv, v + du", 0, 1, 1, 0, 160, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage(0, kTopSelectArg1);
    // Stage 1's texture supplies offsets here, not a colour; they take effect when stage 2
    // samples.
    Stage(1, kTopBumpEnvMap);
    Stage(2, kTopSelectArg1);
    const float m[4] = {c.m00, c.m01, c.m10, c.m11};
    for (int i = 0; i < 4; ++i) {
      // The four matrix states have consecutive numbers in the order 00, 01, 10, 11, so adding i
      // to the first one reaches the others.
      ASSERT_TRUE(device().SetTextureStageState(
          1, StageState(uint32_t(StageState::kBumpEnvMat00) + uint32_t(i)), StateFromFloat(m[i])));
    }
    const Pixel p = DrawAndRead(0.05f, 0.05f);
    EXPECT_EQ(p.r, c.r);
    EXPECT_EQ(p.g, c.g);
  }
}

TEST_F(TextureStageTest, AlphaOperationAndAlphaTestGreaterEqualOne) {
  // Stage 0's texture: alpha 0 in the left half, 1 in the right half.
  FillTexture(kStage0Texture, [](int x, int) { return x < 16 ? 0x00C86432u : 0x01C86432u; });
  Stage(0, kTopSelectArg1);
  Stage(1, kTopDisable);
  // Alpha has its own operation, separate from the colour one, and must select the texture for its
  // alpha to reach the test.
  device().SetTextureStageState(0, StageState::kAlphaOp, kTopSelectArg1);
  device().SetTextureStageState(0, StageState::kAlphaArg1, kTaTexture);
  // With reference 1 and greater-equal, alpha 0 fails and alpha 1, the smallest step above it,
  // passes.
  device().SetRenderState(RenderState::kAlphaRef, 1);
  device().SetRenderState(RenderState::kAlphaFunc, kCmpGreaterEqual);
  struct Case {
    uint32_t enable;
    bool leftDrawn, rightDrawn;
  };
  // With the test on, the left half disappears; with it off, both halves are drawn.
  const Case cases[] = {{1, false, true}, {0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enable);
    // Clearing on every turn keeps the previous case's pixels from passing as drawn.
    device().Clear(kClearTarget, 0xFF000000, 1);
    device().SetRenderState(RenderState::kAlphaTestEnable, c.enable);
    DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f));
    // The quad spans x = 200 to 600, so pixel 300 lies at a quarter of its width, texel 8, and
    // pixel 500 at three quarters, texel 24. Red 200 is the texture's own and cannot come from the
    // black clear.
    EXPECT_EQ(ReadPixel(300, 300).r == 200, c.leftDrawn);
    EXPECT_EQ(ReadPixel(500, 300).r == 200, c.rightDrawn);
  }
}

TEST_F(TextureStageTest, SamplerFiltersByTheirDirect3DNumbers) {
  // A 32-texel texture stretched over 400 pixels: point sampling keeps texel edges hard, linear
  // blends across them. Columns 0..15 black, 16..31 white.
  FillTexture(kStage0Texture, [](int x, int) { return x < 16 ? 0xFF000000u : 0xFFFFFFFFu; });
  Stage(0, kTopSelectArg1);
  Stage(1, kTopDisable);
  // No filter must give the same hard edges as point sampling.
  const struct {
    uint32_t filter;
    bool blended;
  } cases[] = {{kFilterNone, false}, {kFilterPoint, false}, {kFilterLinear, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    ASSERT_TRUE(device().SetSamplerState(0, SamplerState::kMagFilter, c.filter));
    // Both filters are set, so the result does not hinge on whether the sampler treats the quad as
    // enlarged or reduced.
    ASSERT_TRUE(device().SetSamplerState(0, SamplerState::kMinFilter, c.filter));
    std::vector<MeshVertex> quad = Quad(-0.5f, -0.5f, 0.5f, 0.5f);
    DrawTriangles(quad);
    // Pixel 400 sits on the edge between texels 15 and 16.
    const int r = ReadPixel(401, 300).r;
    // A texel covers 12.5 pixels, so the centre of pixel 401 is about 0.12 texel past the edge.
    // Linear filtering mixes black and white there to roughly 158, while point sampling gives a
    // plain 0 or 255.
    EXPECT_EQ(r > 0 && r < 255, c.blended) << r;
  }
}

}  // namespace
}  // namespace quob::gfx::test
