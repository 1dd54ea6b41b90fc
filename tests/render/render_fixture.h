#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/recording_device.h"
#include "render/frame.h"
#include "support/test_support.h"

namespace quob::test {

// A project with an empty current scene, a recording device prepared as at device creation and
// a clock that stands still; helpers to fill scenes and to read the device's log.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest();
  ProjectState& state() { return fixture.state(); }
  Scene& scene(int s = 0) { return state().scenes.scenes[size_t(s)]; }

  // Appends an object (a 4 x 4 grid of the type, size 64 at the position) to scene `s` and
  // returns its index.
  int Add(int s, uint8_t type, int x = 0, int y = 0, int z = 0);
  SceneObject& object(int index, int s = 0) { return scene(s).objects[size_t(index)]; }

  // One Redraw with a fresh log.
  void Frame();
  // The logged calls whose text starts with `prefix`, in order.
  std::vector<std::string> Calls(std::string_view prefix) const;
  // Position in the log of the first call starting with `prefix` at or after `from`; -1 if none.
  int Find(std::string_view prefix, int from = 0) const;
  // The draws of mesh vertices, in order.
  std::vector<const gfx::RecordingDevice::DrawRecord*> MeshDraws() const;

  StateFixture fixture;
  ManualClock clock{5000};
  gfx::RecordingDevice device;
};

// A material whose diffuse colour tells the objects drawn with it apart.
void MarkMaterial(ProjectState& state, int material, float red);

}  // namespace quob::test
