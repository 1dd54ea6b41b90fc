#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "files_support.h"
#include "pack/pack_loading.h"
#include "render/effects.h"
#include "scene/stack_evaluation.h"
#include "texture/stages.h"

namespace quob::test {
namespace {

// The example pack is what a new user opens first: each of its textures must come out as a
// picture (not black, not a single colour), and each light of its scenes must be one the
// device accepts.
class ExamplePackContent : public ::testing::Test {
 protected:
  void SetUp() override {
    NoEffectLoader effects;
    const FileResult r = LoadPackFrom(state(), DemoPackPath(), true, effects,
                                      [this](int slot, const uint8_t* picture, int size) {
                                        std::set<uint32_t> values;
                                        for (int i = 0; i < size * size; ++i) {
                                          uint32_t v;
                                          std::memcpy(&v, picture + 4 * i, 4);
                                          values.insert(v);
                                        }
                                        distinctPixels_[slot] = values.size();
                                      });
    ASSERT_TRUE(r.ok) << r.error;
  }
  ProjectState& state() { return fixture_.state(); }

  StateFixture fixture_;
  std::map<int, size_t> distinctPixels_;
};

TEST_F(ExamplePackContent, EveryTextureIsAPicture) {
  ASSERT_GE(distinctPixels_.size(), 10u);
  for (const auto& [slot, count] : distinctPixels_) {
    EXPECT_GE(count, 16u) << "texture " << slot << " \""
                          << state().textures.slots[size_t(slot)].name.data()
                          << "\" has hardly any colours";
  }
}

// A sun shines along its modifier offset minus its position: zero is refused. A lamp needs a
// range and some attenuation.
TEST_F(ExamplePackContent, EveryLightCanLight) {
  ProjectState& s = state();
  int lights = 0;
  for (int sc = 0; sc < s.scenes.sceneCount; ++sc) {
    const Scene& scene = s.scenes.scenes[size_t(sc)];
    for (int k = 0; k < scene.objectCount; ++k) {
      const SceneObject& o = scene.objects[size_t(k)];
      if (o.type == kObjSun) {
        const Point3 offset = EvaluateStackOffset(s, sc, k);
        const double x = offset.x - o.posX / 64.0, y = offset.y - o.posY / 64.0,
                     z = offset.z - o.posZ / 64.0;
        EXPECT_GT(x * x + y * y + z * z, 0.0) << "sun " << k << " of scene " << sc;
        ++lights;
      } else if (o.type == kObjLamp) {
        EXPECT_GT(o.sizeX, 0) << "lamp " << k << " of scene " << sc << " has no range";
        EXPECT_TRUE(o.sizeY > 0 || o.sizeZ > 0)
            << "lamp " << k << " of scene " << sc << " has no attenuation";
        ++lights;
      }
    }
  }
  EXPECT_GE(lights, 2);
}

}  // namespace
}  // namespace quob::test
