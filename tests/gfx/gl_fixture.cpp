/*
 * Gives each test a current OpenGL context and a new device, and supplies the helpers that draw,
 * read back and build vertices. SetUp must have succeeded before the drawing and reading helpers
 * run, as they use device_ without checking it.
 */
#include "gl_fixture.h"

#include <cstdlib>
#include <cstring>

namespace quob::gfx::test {

namespace {

HeadlessContext* SharedContext(std::string* error) {
  static std::string why;
  // Created once, on the first call; a failure is kept too, so later calls return null with the
  // same message and do not try again. The string must come first, because Create writes into it.
  static std::unique_ptr<HeadlessContext> context = HeadlessContext::Create(&why);
  if (error) *error = why;
  return context.get();
}

bool GlRequired() {
  const char* v = std::getenv("QUOB_REQUIRE_GL");
  return v && std::strcmp(v, "1") == 0;
}

}  // namespace

void GlDeviceTest::SetUp() {
  std::string error;
  HeadlessContext* context = SharedContext(&error);
  if (!context) {
    // FAIL returns from SetUp, so the skip below is reached only where GL is not required.
    if (GlRequired()) FAIL() << "no OpenGL context: " << error;
    GTEST_SKIP() << "no OpenGL context: " << error;
  }
  // The context must be current before the device is created in it.
  ASSERT_TRUE(context->MakeCurrent());
  device_ = OpenGlDevice::Create({}, &error);
  ASSERT_NE(device_, nullptr) << error;
}

GlDeviceTest::Pixel GlDeviceTest::ReadPixel(int x, int y) {
  uint8_t p[4] = {};
  // Right and bottom are exclusive, so this rectangle is one pixel, four bytes. If the read fails,
  // the test is marked failed and p keeps its zeros unless the read wrote to it.
  EXPECT_TRUE(device_->ReadBackBuffer({x, y, x + 1, y + 1}, p));
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> GlDeviceTest::ReadAll() {
  std::vector<uint8_t> all(size_t(kBackBufferWidth) * kBackBufferHeight * 4);
  EXPECT_TRUE(device_->ReadBackBuffer({0, 0, kBackBufferWidth, kBackBufferHeight}, all.data()));
  return all;
}

void GlDeviceTest::DrawTriangles(const std::vector<MeshVertex>& vertices) {
  device_->BeginScene();
  EXPECT_TRUE(
      device_->Draw(PrimitiveType::kTriangleList, int(vertices.size() / 3), vertices.data()));
  device_->EndScene();
}

void GlDeviceTest::ShowTextureUnlit(int slot) {
  device_->SetRenderState(RenderState::kLighting, 0);
  device_->SetRenderState(RenderState::kCullMode, kCullNone);
  device_->SetTexture(0, slot);
  device_->SetTextureStageState(0, StageState::kColorOp, kTopSelectArg1);
  device_->SetTextureStageState(0, StageState::kColorArg1, kTaTexture);
}

Material MaterialOf(ColorValue diffuse, ColorValue ambient, ColorValue specular,
                    ColorValue emissive, float power) {
  Material m;
  m.diffuse = diffuse, m.ambient = ambient, m.specular = specular, m.emissive = emissive;
  m.power = power;
  return m;
}

uint32_t QuarterBands(int x, int y) {
  // Integer division picks the quarter: x = 20 gives 2, so red is 64 * 2 + 32 = 160. Both x and y
  // must stay below 32, or a channel spills into the next.
  return 0xFF000000u | uint32_t(64 * (x / 8) + 32) << 16 | uint32_t(64 * (y / 8) + 32) << 8;
}

MeshVertex Vertex(float x, float y, float z, float u, float v, uint32_t diffuse, float nx, float ny,
                  float nz) {
  // The normal comes before the colour and texture coordinates here, unlike in the parameter list.
  return MeshVertex{x, y, z, nx, ny, nz, diffuse, u, v};
}

// Expects x0 < x1 and y0 < y1; swapping one pair reverses the winding. The upper edge y1 takes v =
// 0, so texture row 0 appears at the top.
std::vector<MeshVertex> Quad(float x0, float y0, float x1, float y1, float z, uint32_t diffuse) {
  // Top-left, top-right, bottom-left: clockwise as seen on screen (y up in clip space).
  return {Vertex(x0, y1, z, 0, 0, diffuse), Vertex(x1, y1, z, 1, 0, diffuse),
          Vertex(x0, y0, z, 0, 1, diffuse), Vertex(x1, y1, z, 1, 0, diffuse),
          Vertex(x1, y0, z, 1, 1, diffuse), Vertex(x0, y0, z, 0, 1, diffuse)};
}

}  // namespace quob::gfx::test
