/*
 * Checks the camera transform on points whose image is known beforehand: the axes, the camera's
 * centre and direction point, and points seen with zoom, roll and the other view modes. The
 * single-point helper computes the rotation anew on each call, so a test can simply change the
 * camera slot and transform again. The last test uses the single-point result as the measure for
 * the array version.
 */
#include "scene/camera_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quob::test {
namespace {

class CameraTransformTest : public ::testing::Test {
 protected:
  void SetUp() override { state_ = CreateProjectState(); }
  Point3 Transform(const Point3& p, bool postprocessor = false) {
    // Must run before the transform is fetched, or a change to the camera slot would not reach the
    // result.
    ComputeCameraRotation(*state_);
    return TransformPoint(CurrentCameraTransform(*state_), p, postprocessor);
  }
  CameraSlot& Camera() { return state_->cameras.current; }
  std::unique_ptr<ProjectState> state_;
};

TEST_F(CameraTransformTest, StartUpCameraLooksAlongMinusZ) {
  const Point3 x = Transform({1, 0, 0});
  EXPECT_NEAR(x.x, -1, 1e-12) << "world +x lies to the left of the centre";
  EXPECT_NEAR(x.y, 0, 1e-12);
  const Point3 y = Transform({0, 1, 0});
  EXPECT_NEAR(y.y, 1, 1e-12) << "world +y lies below it";
  EXPECT_NEAR(y.x, 0, 1e-12);
  const Point3 z = Transform({0, 0, 1});
  EXPECT_NEAR(z.z, -1, 1e-12) << "world +z comes towards the eye";
}

TEST_F(CameraTransformTest, CentreAndDirectionPointLieOnTheViewAxis) {
  Camera() = CameraSlot{64, -128, 32, 300, 150, -200, 0, 1};
  // Camera slots count 64 units to one world unit, so the centre (64, -128, 32) is the point (1,
  // -2, 0.5).
  const Point3 c = Transform({1, -2, 0.5});
  EXPECT_NEAR(c.x, 0, 1e-12);
  EXPECT_NEAR(c.y, 0, 1e-12);
  EXPECT_NEAR(c.z, 0, 1e-12);
  // The differences from centre to direction point are 300 - 64 = 236, 150 + 128 = 278 and -200 -
  // 32 = -232. The point lies that far along -z, the direction of view.
  const double length = std::sqrt(236.0 * 236 + 278 * 278 + 232 * 232) / 64;
  const Point3 d = Transform({300 / 64.0, 150 / 64.0, -200 / 64.0});
  EXPECT_NEAR(d.x, 0, 1e-12);
  EXPECT_NEAR(d.y, 0, 1e-12);
  EXPECT_NEAR(d.z, -length, 1e-12);
}

TEST_F(CameraTransformTest, ZoomRollAndViewModes) {
  Camera().zoom = 2;
  EXPECT_NEAR(Transform({1, 0, 0}).x, -2, 1e-12);
  EXPECT_NEAR(Transform({1, 0, 0}, true).x, -1, 1e-12) << "postprocessor points are not zoomed";
  Camera().zoom = 1;
  Camera().roll = 3.141592653589793 / 2;
  const Point3 rolled = Transform({1, 0, 0});
  EXPECT_NEAR(rolled.x, 0, 1e-12);
  // The absolute value leaves the direction of the roll open.
  EXPECT_NEAR(std::fabs(rolled.y), 1, 1e-12);
  Camera().roll = 0;
  const Point3 p = Transform({0.25, 0.5, 0.75});
  state_->render.viewMode = 1;
  const Point3 up = Transform({0.25, 0.5, 0.75});
  // Exact comparison works because the view modes merely swap and negate finished coordinates: (x,
  // y, z) becomes (x, -z, y) in mode 1 and (x, z, -y) in mode 2.
  EXPECT_EQ(up.x, p.x);
  EXPECT_EQ(up.y, -p.z);
  EXPECT_EQ(up.z, p.y);
  state_->render.viewMode = 2;
  const Point3 bottom = Transform({0.25, 0.5, 0.75});
  EXPECT_EQ(bottom.y, p.z);
  EXPECT_EQ(bottom.z, -p.y);
}

// The whole-array transform gives every point what TransformPoint gives it, bit for bit.
TEST_F(CameraTransformTest, ArraysTransformLikeSinglePoints) {
  Camera() = CameraSlot{64, -128, 32, 300, 150, -200, 0.3, 1.75};
  ComputeCameraRotation(*state_);
  const Point3 offset{0.25, -1.5, 3};
  for (int mode = 0; mode < 3; ++mode) {
    state_->render.viewMode = mode;
    const CameraTransform cam = CurrentCameraTransform(*state_);
    double x[7], y[7], z[7];
    for (int n = 0; n < 7; ++n) {
      x[n] = std::sin(n * 1.3) * 3;
      y[n] = std::cos(n * 0.7) * 2;
      z[n] = n * 0.37 - 1;
    }
    // TransformToDevice overwrites its input arrays, so the original points are kept for the
    // comparison.
    double ox[7], oy[7], oz[7];
    std::copy(x, x + 7, ox);
    std::copy(y, y + 7, oy);
    std::copy(z, z + 7, oz);
    TransformToDevice(cam, offset, x, y, z, 7);
    for (int n = 0; n < 7; ++n) {
      const Point3 v =
          TransformPoint(cam, {ox[n] + offset.x, oy[n] + offset.y, oz[n] + offset.z}, false);
      EXPECT_EQ(x[n], v.x) << mode << " " << n;
      // The array version stores depth in y and the vertical coordinate in z, so these two are
      // compared crosswise.
      EXPECT_EQ(y[n], v.z) << mode << " " << n;
      EXPECT_EQ(z[n], v.y) << mode << " " << n;
    }
  }
}

}  // namespace
}  // namespace quob::test
