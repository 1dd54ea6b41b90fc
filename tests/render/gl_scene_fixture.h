#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/headless_context.h"
#include "platform/gfx/opengl_device.h"
#include "render/device_frontend.h"
#include "render/device_textures_adapter.h"
#include "support/test_support.h"

namespace quob::test {

// The renderer on the OpenGL device of a headless context, wired into a project state as the
// editor wires its 3D view (device textures, landscape heights, redraws). The current scene
// starts empty, the clock stands still, animation is frozen. Without an OpenGL 3.3 context the
// test skips, or fails where QUOB_REQUIRE_GL=1.
class GlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ProjectState& state() { return fixture.state(); }
  Scene& scene(int s = 0) { return state().scenes.scenes[size_t(s)]; }
  gfx::OpenGlDevice& device() { return *device_; }

  // Appends a white, unlit-looking object (texture 253, material `material`) of size `size`.
  int Add(int s, uint8_t type, int x, int y, int z, int size = 64, int material = 0);
  SceneObject& object(int index, int s = 0) { return scene(s).objects[size_t(index)]; }
  // A material whose light-independent colour is `emissive`.
  void SetEmissive(int material, float r, float g, float b);

  void Frame();
  struct Pixel {
    uint8_t b, g, r, a;
    bool Grey() const { return b == 120 && g == 120 && r == 120; }
  };
  Pixel At(int x, int y);
  std::vector<uint8_t> All();

  StateFixture fixture;
  ManualClock clock{5000};

 private:
  std::unique_ptr<gfx::OpenGlDevice> device_;
  std::unique_ptr<DeviceTexturesAdapter> textures_;
  std::unique_ptr<DeviceFrontend> frontend_;
};

}  // namespace quob::test
