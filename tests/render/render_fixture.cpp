/*
 * Prepares a project that draws into a recording device and turns the device's log into lists the
 * tests can check. Add fills the next object slot, Frame clears the log and redraws, and the query
 * methods then see what has been logged since. The clock and the animation stand still, so
 * repeated frames see the same time.
 */
#include "render_fixture.h"

namespace quob::test {

RenderTest::RenderTest() {
  state().services.clock = &clock;
  state().render.animationFrozen = 1;
  scene(0).objectCount = 0;
  PrepareDevice(state(), device);
  // Drops the calls made by PrepareDevice, so a test's log starts empty.
  device.ClearLog();
}

int RenderTest::Add(int s, uint8_t type, int x, int y, int z) {
  Scene& sc = scene(s);
  const int k = sc.objectCount++;
  SceneObject o;
  o.type = type;
  o.posX = int16_t(x);
  o.posY = int16_t(y);
  o.posZ = int16_t(z);
  o.sizeX = o.sizeY = o.sizeZ = 64;
  o.gridColumns = o.gridRows = 4;
  o.repeatU = o.repeatV = 1;
  sc.objects[size_t(k)] = o;
  // Tests may lower objectCount and use a slot again, so its stack, clone settings and effect are
  // reset along with the object.
  sc.stacks[size_t(k)] = ModifierStack{};
  sc.clones[size_t(k)] = CloneSettings{};
  sc.effects[size_t(k)] = 0;
  return k;
}

void RenderTest::Frame() {
  device.ClearLog();
  Redraw(state(), device);
}

std::vector<std::string> RenderTest::Calls(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& c : device.CallTexts()) {
    // rfind with position 0 can match at the start of the text only, which makes it a prefix test.
    if (c.rfind(prefix, 0) == 0) found.push_back(c);
  }
  return found;
}

int RenderTest::Find(std::string_view prefix, int from) const {
  const std::vector<std::string> calls = device.CallTexts();
  for (size_t i = size_t(from); i < calls.size(); ++i) {
    if (calls[i].rfind(prefix, 0) == 0) return int(i);
  }
  return -1;
}

std::vector<const gfx::RecordingDevice::DrawRecord*> RenderTest::MeshDraws() const {
  std::vector<const gfx::RecordingDevice::DrawRecord*> found;
  for (const auto& d : device.draws()) {
    // The pointers lead into the device's log, so they must not be used after the next Frame or
    // ClearLog.
    if (!d.meshVertices.empty()) found.push_back(&d);
  }
  return found;
}

void MarkMaterial(ProjectState& state, int material, float red) {
  state.materials.records[size_t(material)].diffuse = {red, 0, 0, 0};
}

}  // namespace quob::test
