// Effect files: their layout, compilation, passes and the matrices they receive.

#include <fstream>
#include <sstream>

#include "gl_fixture.h"
#include "platform/gfx/effect_format.h"

namespace quob::gfx::test {
namespace {

// Feeds effect text to ParseEffect and to the device's LoadEffect, then checks the split into
// passes, the error messages and the pixels drawn. The EffectFormat tests need no device; the
// EffectTest ones use the fixture's. A loaded handle goes through BeginEffect, which gives the
// number of passes, then BeginEffectPass, Draw and EndEffectPass for each pass, and last
// EndEffect. In this first test, firstLine counts from 1 and names the line after the stage's
// directive, and a stage's text runs to the next directive, blank lines included.
TEST(EffectFormat, SplitsPassesAndKeepsFileLineNumbers) {
  const std::string text =
      "// comment\n"
      "@technique t0\n"
      "@pass\n"
      "@vertex\n"
      "void main() {}\n"
      "@fragment\n"
      "void main() {}\n"
      "\n"
      "@pass second\n"
      "@fragment\n"
      "void main() { }\n"
      "@vertex\n"
      "void main() { }\n";
  EffectSource effect;
  std::string error;
  ASSERT_TRUE(ParseEffect(text, &effect, &error)) << error;
  EXPECT_EQ(effect.technique, "t0");
  ASSERT_EQ(effect.passes.size(), 2u);
  EXPECT_EQ(effect.passes[0].vertex.firstLine, 5);
  EXPECT_EQ(effect.passes[0].vertex.text, "void main() {}\n");
  EXPECT_EQ(effect.passes[0].fragment.firstLine, 7);
  EXPECT_EQ(effect.passes[0].fragment.text, "void main() {}\n\n");
  EXPECT_EQ(effect.passes[1].fragment.firstLine, 11);
  EXPECT_EQ(effect.passes[1].vertex.firstLine, 13);
}

TEST(EffectFormat, RefusesBadLayoutsNamingTheLine) {
  struct Case {
    const char* name;
    const char* text;
    // Only a part of the message, looked up with find, so the wording around it may change.
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "no @technique"},
      {"code before the technique", "void main() {}\n@technique t0\n", "line 1: text before"},
      {"no pass", "@technique t0\n", "has no @pass"},
      {"pass without fragment", "@technique t0\n@pass\n@vertex\nx\n",
       "last pass lacks a @vertex or @fragment"},
      {"first pass incomplete", "@technique t0\n@pass\n@fragment\nx\n@pass\n",
       "line 5: the pass before lacks"},
      {"stage twice", "@technique t0\n@pass\n@vertex\nx\n@vertex\n", "line 5: a second @vertex"},
      {"two techniques", "@technique t0\n@technique t1\n", "line 2: a second @technique"},
      {"unknown directive", "@technique t0\n@pas\n", "line 2: unknown directive @pas"},
      {"code outside a stage", "@technique t0\n@pass\nint x;\n", "line 3: text outside"},
      {"stage before a pass", "@technique t0\n@vertex\n", "line 2: a stage outside a @pass"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, so a message left by one case cannot satisfy the next.
    EffectSource effect;
    std::string error;
    EXPECT_FALSE(ParseEffect(c.text, &effect, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// Each pass adds a quarter of red over what is there.
constexpr const char* kTwoPassEffect =
    "@technique t0\n"
    "@pass\n"
    "@vertex\n"
    "void main() { gl_Position = vec4(Position, 1.0) * MatWorldView * MatProj; }\n"
    "@fragment\n"
    "void main() { FragColor = vec4(0.25, 0.0, 0.0, 1.0); }\n"
    "@pass\n"
    "@vertex\n"
    "void main() { gl_Position = vec4(Position, 1.0) * MatWorldView * MatProj; }\n"
    "@fragment\n"
    "void main() { FragColor = vec4(0.25, 0.0, 0.0, 1.0); }\n";

// Turns culling off, so the winding of a quad does not matter, and starts from a black target with
// depth 1.
class EffectTest : public GlDeviceTest {
 protected:
  void SetUp() override {
    GlDeviceTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function. The device may
    // not exist then, so device() must not be used.
    if (IsSkipped() || HasFatalFailure()) return;
    device().SetRenderState(RenderState::kCullMode, kCullNone);
    device().Clear(kClearTarget | kClearZBuffer, 0, 1);
  }

  // Runs every pass of the effect over one draw, as the renderer does for an object.
  int DrawWithEffect(int effect, const std::vector<MeshVertex>& vertices) {
    // A refused handle gives 0 passes, so the loop draws nothing and the caller sees 0.
    const int passes = device().BeginEffect(effect);
    device().BeginScene();
    for (int p = 0; p < passes; ++p) {
      EXPECT_TRUE(device().BeginEffectPass(effect, p));
      // The same vertices are drawn again for each pass. The count is in triangles: the six
      // vertices of a quad make 2.
      EXPECT_TRUE(
          device().Draw(PrimitiveType::kTriangleList, int(vertices.size() / 3), vertices.data()));
      device().EndEffectPass(effect);
    }
    device().EndScene();
    device().EndEffect(effect);
    return passes;
  }
};

TEST_F(EffectTest, TwoPassEffectDrawsTwice) {
  std::string error;
  const int effect = device().LoadEffect(kTwoPassEffect, &error);
  ASSERT_GE(effect, 0) << error;
  EXPECT_TRUE(device().SetEffectTechnique(effect, "t0"));
  device().SetRenderState(RenderState::kAlphaBlendEnable, 1);
  // One and one add the source to what is there: two passes of 0.25 give 0.5, or 127.5 of 255. A
  // single pass would leave about 64 and fail.
  device().SetRenderState(RenderState::kSrcBlend, kBlendOne);
  device().SetRenderState(RenderState::kDestBlend, kBlendOne);
  EXPECT_EQ(DrawWithEffect(effect, Quad(-0.5f, -0.5f, 0.5f, 0.5f)), 2);
  EXPECT_CHANNEL(ReadPixel(400, 300).r, 127.5);
}

TEST_F(EffectTest, MatricesReachTheEffectInRowVectorConvention) {
  std::string error;
  const int effect = device().LoadEffect(kTwoPassEffect, &error);
  ASSERT_GE(effect, 0) << error;
  // World-view moves the quad right by 0.5; the projection halves x: it covers clip x 0..0.5.
  Matrix worldView = kIdentity;
  // Row vectors keep the translation in the fourth row: (x, y, z, 1) * worldView adds 0.5 to x, so
  // -0.5..0.5 becomes 0..1.
  worldView.m[3][0] = 0.5f;
  Matrix projection = kIdentity;
  // The order of the two matrices shows. Halving before the move would put the quad at 0.25..0.75
  // and leave the pixel at clip x 0.125 dark.
  projection.m[0][0] = 0.5f;
  ASSERT_TRUE(device().SetEffectMatrix(effect, "MatWorldView", worldView));
  ASSERT_TRUE(device().SetEffectMatrix(effect, "MatProj", projection));
  // The effect's shaders use no MatWorld; setting it must report false rather than pass unnoticed.
  EXPECT_FALSE(device().SetEffectMatrix(effect, "MatWorld", kIdentity));
  DrawWithEffect(effect, Quad(-0.5f, -0.5f, 0.5f, 0.5f));
  EXPECT_GT(ReadPixel(450, 300).r, 0);  // clip x 0.125
  EXPECT_EQ(ReadPixel(350, 300).r, 0);  // clip x -0.125
}

TEST_F(EffectTest, CompileErrorIsReportedWithItsFileLineAndTheEffectIsUnusable) {
  const std::string broken =
      "@technique t0\n"
      "@pass\n"
      "@vertex\n"
      "void main() { gl_Position = vec4(Position, 1.0); }\n"
      "@fragment\n"
      "void main() {\n"
      "  FragColor = undeclared_colour;\n"
      "}\n";
  std::string error;
  const int effect = device().LoadEffect(broken, &error);
  EXPECT_EQ(effect, -1);
  EXPECT_NE(error.find("pass 0: fragment"), std::string::npos) << error;
  EXPECT_NE(error.find(":7("), std::string::npos) << "the file's line 7: " << error;
  // The -1 of a failed load may be passed on: it gives no passes and no pass can begin.
  EXPECT_EQ(device().BeginEffect(effect), 0);
  EXPECT_FALSE(device().BeginEffectPass(effect, 0));

  // A draw then runs the fixed-function pipeline.
  device().SetRenderState(RenderState::kLighting, 0);
  // With lighting off and a white texture, the quad's own green vertex colour should show.
  device().SetTexture(0, kWhiteTextureSlot);
  DrawTriangles(Quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0xFF00FF00));
  EXPECT_EQ(ReadPixel(400, 300).g, 255);
}

TEST_F(EffectTest, WrongTechniqueIsRefusedAtLoad) {
  std::string text = kTwoPassEffect;
  // The first "t0" in the text is the technique's name. The layout stays valid, so the load can
  // fail only over the name.
  text.replace(text.find("t0"), 2, "main");
  std::string error;
  EXPECT_EQ(device().LoadEffect(text, &error), -1);
  EXPECT_NE(error.find("no technique \"t0\""), std::string::npos) << error;
}

TEST_F(EffectTest, ExampleEffectShowsTheLitTexture) {
  std::ifstream file(QUOB_EXAMPLE_EFFECT);
  // Stops here if the file cannot be opened, instead of going on to load an empty text.
  ASSERT_TRUE(file) << QUOB_EXAMPLE_EFFECT;
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  const int effect = device().LoadEffect(text.str(), &error);
  ASSERT_GE(effect, 0) << error;
  device().CreateTexture(3, TextureType::kNormal, 32);
  // One colour throughout makes the result independent of where the texture is sampled, and three
  // different channels would reveal red and blue swapped.
  FillTexture(3, [](int, int) { return 0xFF4080C0u; });
  device().SetTexture(0, 3);
  // Facing the camera: fully lit, the texture as it is.
  EXPECT_EQ(DrawWithEffect(effect, Quad(-0.5f, -0.5f, 0.5f, 0.5f)), 1);
  EXPECT_RGB(ReadPixel(400, 300), 0x40, 0x80, 0xC0);
}

TEST_F(EffectTest, ReleasedHandlesAreRefusedAndReused) {
  std::string error;
  const int first = device().LoadEffect(kTwoPassEffect, &error);
  ASSERT_GE(first, 0) << error;
  device().ReleaseEffect(first);
  EXPECT_EQ(device().BeginEffect(first), 0);
  // A released number is handed out again, so an old copy of the handle would now address the new
  // effect. Drop handles on release.
  EXPECT_EQ(device().LoadEffect(kTwoPassEffect, &error), first);
}

}  // namespace
}  // namespace quob::gfx::test
