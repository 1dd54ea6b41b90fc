/*
 * Sets up an OpenGL renderer for each test and takes it down again. SetUp borrows one shared
 * headless context, builds a fresh device on it and plugs the adapters into the project state.
 * Tests then add objects, draw with Frame and read pixels back through At or All.
 */
#include "gl_scene_fixture.h"

#include <cstdlib>
#include <cstring>

#include "render/frame.h"

namespace quob::test {

namespace {

// The first call creates the context and later ones share it. A failed attempt is kept too, so
// `why` is static and each skipped test reports the same reason.
gfx::HeadlessContext* SharedContext(std::string* error) {
  static std::string why;
  static std::unique_ptr<gfx::HeadlessContext> context = gfx::HeadlessContext::Create(&why);
  if (error) *error = why;
  return context.get();
}

}  // namespace

void GlSceneTest::SetUp() {
  std::string error;
  gfx::HeadlessContext* context = SharedContext(&error);
  if (!context) {
    const char* required = std::getenv("QUOB_REQUIRE_GL");
    if (required && std::strcmp(required, "1") == 0) FAIL() << "no OpenGL context: " << error;
    GTEST_SKIP() << "no OpenGL context: " << error;
  }
  ASSERT_TRUE(context->MakeCurrent());
  device_ = gfx::OpenGlDevice::Create({}, &error);
  ASSERT_NE(device_, nullptr) << error;
  PrepareDevice(state(), *device_);
  textures_ = std::make_unique<DeviceTexturesAdapter>(
      *device_, [] {}, [] {});
  frontend_ = std::make_unique<DeviceFrontend>(state(), *device_);
  state().services.deviceTextures = textures_.get();
  state().services.frontend = frontend_.get();
  state().services.clock = &clock;
  state().mesh.pictures = textures_.get();
  state().render.animationFrozen = 1;
  scene(0).objectCount = 0;
}

void GlSceneTest::TearDown() {
  // The state's pointers go before the adapters they point to, and the device goes last because
  // both adapters were built on it. GoogleTest also runs this after a skipped SetUp, when the
  // owners are still null.
  state().services = Services();
  state().services.dialogs = &fixture.dialogs();
  state().mesh.pictures = nullptr;
  frontend_.reset();
  textures_.reset();
  device_.reset();
}

int GlSceneTest::Add(int s, uint8_t type, int x, int y, int z, int size, int material) {
  Scene& sc = scene(s);
  const int k = sc.objectCount++;
  SceneObject o;
  o.type = type;
  o.posX = int16_t(x), o.posY = int16_t(y), o.posZ = int16_t(z);
  o.sizeX = o.sizeY = o.sizeZ = int16_t(size);
  o.gridColumns = o.gridRows = 24;
  o.repeatU = o.repeatV = 1;
  o.texture = 253;
  o.material = uint8_t(material);
  sc.objects[size_t(k)] = o;
  // The slot may still hold modifiers or clone settings from an earlier object, which would alter
  // the new one.
  sc.stacks[size_t(k)] = ModifierStack{};
  sc.clones[size_t(k)] = CloneSettings{};
  return k;
}

void GlSceneTest::SetEmissive(int material, float r, float g, float b) {
  state().materials.records[size_t(material)].emissive = {r, g, b, 0};
}

void GlSceneTest::Frame() {
  Redraw(state(), *device_);
}

GlSceneTest::Pixel GlSceneTest::At(int x, int y) {
  uint8_t p[4] = {};
  // Right and bottom are exclusive, so this rectangle is one pixel.
  EXPECT_TRUE(device_->ReadBackBuffer({x, y, x + 1, y + 1}, p));
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> GlSceneTest::All() {
  std::vector<uint8_t> all(size_t(kBackBufferWidth) * kBackBufferHeight * 4);
  EXPECT_TRUE(device_->ReadBackBuffer({0, 0, kBackBufferWidth, kBackBufferHeight}, all.data()));
  return all;
}

}  // namespace quob::test
