#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/project_state.h"
#include "scene/camera_transform.h"
#include "scene/scene_access.h"

namespace quob::test {

inline Modifier Entry(int type, int p0 = 0, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
  Modifier m;
  m.type = uint8_t(type);
  m.p = {int16_t(p0), int16_t(p1), int16_t(p2), int16_t(p3), int16_t(p4)};
  return m;
}

// A fresh project whose current scene holds `count` objects told apart by posX = 10 * index,
// each with one modifier entry whose P0 is the index and clone coefficient 1 = the index.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override { state_ = CreateProjectState(); }
  ProjectState& state() { return *state_; }
  Scene& scene() { return CurrentScene(*state_); }

  void MakeObjects(int count) {
    Scene& s = scene();
    s.objectCount = uint8_t(count);
    s.currentObject = 0;
    for (int k = 0; k < count; ++k) {
      SceneObject& o = s.objects[size_t(k)];
      o = s.objects[0];
      o.posX = int16_t(10 * k);
      s.stacks[size_t(k)].count = 1;
      s.stacks[size_t(k)].entries[0] = Entry(0, k);
      s.clones[size_t(k)] = CloneSettings{};
      s.clones[size_t(k)].coeff1 = int16_t(k);
      s.effects[size_t(k)] = uint8_t(k);
    }
  }
  // Gives object `object` the control object `controller` in mode `mode`.
  void Attach(int object, int controller, int mode) {
    scene().objects[size_t(object)].ctrlObject = uint8_t(controller);
    scene().objects[size_t(object)].ctrlMode = uint8_t(mode);
  }
  // Which original object (by its posX / 10) sits in slot k.
  int Origin(int k) { return scene().objects[size_t(k)].posX / 10; }

  std::unique_ptr<ProjectState> state_;
};

}  // namespace quob::test
