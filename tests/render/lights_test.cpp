#include "render/lights.h"

#include <gtest/gtest.h>

#include "scene/camera_transform.h"
#include "render_fixture.h"

namespace quob {
namespace {

class LightsTest : public test::RenderTest {
 protected:
  std::vector<gfx::Light> SetLights() {
    device.ClearLog();
    ComputeCameraRotation(state());
    SetUpLights(state(), device);
    return std::vector<gfx::Light>(device.state().lights.begin(), device.state().lights.end());
  }
};

#define EXPECT_VECTOR(v, ex, ey, ez) \
  do {                               \
    EXPECT_NEAR((v).x, (ex), 1e-5);  \
    EXPECT_NEAR((v).y, (ey), 1e-5);  \
    EXPECT_NEAR((v).z, (ez), 1e-5);  \
  } while (0)

TEST_F(LightsTest, SunsAndLampsBecomeDeviceLightsInViewSpace) {
  Material& m = state().materials.records[3];
  m.diffuse = {1, 0.5f, 0.25f, 0.75f};
  m.specular = {0.125f, 0, 1, 1};
  m.ambient = {0, 0.25f, 0, 1};
  const int sun = Add(0, kObjSun, -64, 128, 0);
  object(sun).material = 3;
  const int lamp = Add(0, kObjLamp, 64, 0, -128);
  object(lamp).sizeX = 100;
  object(lamp).sizeY = 32;
  object(lamp).sizeZ = 128;
  state().cameras.current.zoom = 2;
  scene(0).currentObject = 0;

  const std::vector<gfx::Light> lights = SetLights();
  // The start-up camera looks along -z: view x = -x, view y = y, depth = -z; the device vector
  // is (X, Z, Y). A sun shines from its position towards the origin.
  EXPECT_EQ(lights[0].type, gfx::LightType::kDirectional);
  EXPECT_VECTOR(lights[0].direction, -1 * 2, 0, -2 * 2);
  EXPECT_EQ(lights[0].diffuse, (gfx::ColorValue{1, 0.5f, 0.25f, 0}));  // alpha components 0
  EXPECT_EQ(lights[0].specular, (gfx::ColorValue{0.125f, 0, 1, 0}));
  EXPECT_EQ(lights[0].ambient, (gfx::ColorValue{0, 0.25f, 0, 0}));
  EXPECT_EQ(lights[1].type, gfx::LightType::kPoint);
  EXPECT_VECTOR(lights[1].position, -1 * 2, 2 * 2, 0);
  EXPECT_FLOAT_EQ(lights[1].range, float(100 * 2 * 0.64 / 64));
  EXPECT_EQ(lights[1].attenuation0, 0);
  EXPECT_EQ(lights[1].attenuation1, 0.5f);
  EXPECT_EQ(lights[1].attenuation2, 2.0f);
  EXPECT_EQ(lights[1].falloff, 1.0f);
  EXPECT_TRUE(device.state().lightEnabled[0]);
  EXPECT_TRUE(device.state().lightEnabled[1]);
  EXPECT_FALSE(device.state().lightEnabled[2]);
  EXPECT_EQ(scene(0).currentObject, 0);  // the walk's index is put back
  EXPECT_EQ(device.state().lighting, 1u);
  EXPECT_EQ(device.state().ambient, 0x00FFFFFFu);
}

TEST_F(LightsTest, TheFirstEightLightObjectsLightTheScene) {
  for (int k = 0; k < 9; ++k) Add(0, k % 2 ? kObjSun : kObjLamp, 64 * (k + 1), 0, 0);
  for (int k = 0; k < 9; ++k) object(k).sizeY = 64;
  SetLights();
  EXPECT_EQ(Calls("SetLight(").size(), 8u);
  for (int j = 0; j < 8; ++j) EXPECT_TRUE(device.state().lightEnabled[j]) << j;
  EXPECT_EQ(Calls("SetLight(7,").size(), 1u);
}

TEST_F(LightsTest, ALightTheDeviceCannotDescribeGivesNoLight) {
  Add(0, kObjSun);                    // at the origin: no direction
  const int lamp = Add(0, kObjLamp);  // no attenuation at all
  object(lamp).sizeY = object(lamp).sizeZ = 0;
  Add(0, kObjSun, 64, 0, 0);
  SetLights();
  EXPECT_FALSE(device.state().lightEnabled[0]);
  EXPECT_FALSE(device.state().lightEnabled[1]);
  EXPECT_TRUE(device.state().lightEnabled[2]);  // each light object keeps its own index
}

TEST_F(LightsTest, PresentationModeHidesTheLightObjectsButKeepsTheirLight) {
  Add(0, kObjSun, 32, 0, 0);
  Add(0, kObjSphere);
  for (int32_t presentation : {0, 1}) {
    state().render.presentationMode = presentation;
    Frame();
    EXPECT_TRUE(device.state().lightEnabled[0]) << presentation;
    // The sun's own mesh is drawn in editing mode only, the sphere in both.
    EXPECT_EQ(MeshDraws().size(), presentation ? 1u : 2u);
  }
}

}  // namespace
}  // namespace quob
