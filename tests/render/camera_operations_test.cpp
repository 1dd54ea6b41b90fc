/*
 * Drives the camera commands (slides, steps, slot writes, zoom and angle presets) on a project
 * state whose frontend only records. A command changes the current camera and slot in the state
 * and calls back into the frontend, which copies what a real frame would have shown. The tests
 * then compare these copies and the final state with the stored slots. Slots 0 to 254 belong to
 * the user; slot 255 is reserved for the frame, and the commands must neither move to it nor write
 * it.
 */
#include "render/camera_operations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quob::test {
namespace {

// Records the frames drawn (with the camera and the slide flag at each) and the titles set.
class RecordingFrontend : public Frontend {
 public:
  explicit RecordingFrontend(const ProjectState& state) : state_(state) {}
  void Redraw() override {
    // The camera is copied because a slide goes on changing the same object between frames.
    frames.push_back(state_.cameras.current);
    slideFlags.push_back(state_.flags.cameraSlideActive);
  }
  void SetWindowTitle(Window window, std::string_view title) override {
    if (window == Window::kView3d) titles.emplace_back(title);
  }
  std::vector<CameraSlot> frames;
  std::vector<int> slideFlags;
  std::vector<std::string> titles;

 private:
  // Refers to the live state, so each Redraw sees the values of that moment.
  const ProjectState& state_;
};

// Gives every test a fresh state with the recording frontend attached and recognisable cameras in
// the user slots.
class CameraOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = CreateProjectState();
    frontend_ = std::make_unique<RecordingFrontend>(*state_);
    state_->services.frontend = frontend_.get();
    for (int k = 0; k < 255; ++k) {
      // Each slot differs in centerX, dirZ, roll and zoom, so a camera loaded from a wrong slot
      // fails the comparison. Slot 255 is left as the state was created.
      state_->cameras.stored[size_t(k)] =
          CameraSlot{double(k), 0, 0, 0, 0, 100 + double(k), k / 100.0, 1 + k / 64.0};
    }
  }
  ProjectState& state() { return *state_; }
  CameraStore& cams() { return state_->cameras; }
  RecordingFrontend& frontend() { return *frontend_; }
  static bool Same(const CameraSlot& a, const CameraSlot& b) {
    return a.centerX == b.centerX && a.centerY == b.centerY && a.centerZ == b.centerZ &&
           a.dirX == b.dirX && a.dirY == b.dirY && a.dirZ == b.dirZ && a.roll == b.roll &&
           a.zoom == b.zoom;
  }
  std::unique_ptr<ProjectState> state_;
  // Declared after state_ so that it is destroyed first, as it holds a reference to the state.
  std::unique_ptr<RecordingFrontend> frontend_;
};

TEST_F(CameraOperations, SlideFromSlotThreeToFourDrawsTwentyFrames) {
  cams().currentSlot = 3;
  state().scenes.currentScene = 0;
  SlideToNextCamera(state());
  ASSERT_EQ(frontend().frames.size(), 20u);
  EXPECT_TRUE(Same(frontend().frames[0], cams().stored[3])) << "the first frame is slot 3";
  for (int k = 0; k < 20; ++k) EXPECT_EQ(frontend().slideFlags[size_t(k)], 1);
  // Frame k at t = k x 0.05 (single precision step, added in double precision).
  double t = 0;
  for (int k = 0; k < 20; ++k, t += double(0.05f)) {
    // Slots 3 and 4 have centerX 3 and 4, so the blend at k = 10 is about 3.5. The weights are
    // rounded to float before the multiplication, and the exact comparison depends on repeating
    // that here.
    const double expect = double(float(1 - t)) * 3 + double(float(t)) * 4;
    EXPECT_EQ(frontend().frames[size_t(k)].centerX, expect) << k;
  }
  // The last frame has t near 0.95 and centerX near 3.95. Slot 4's exact values are loaded after
  // it, without another frame.
  EXPECT_LT(frontend().frames[19].centerX, 4);
  EXPECT_EQ(cams().currentSlot, 4);
  EXPECT_TRUE(Same(cams().current, cams().stored[4]));
  EXPECT_EQ(state().flags.cameraSlideActive, 0);
  ASSERT_FALSE(frontend().titles.empty());
  EXPECT_EQ(frontend().titles.back(), "3d view: angle xz: 0 scene:0 camera:4");
}

TEST_F(CameraOperations, SlidesAtTheEndsReloadTheSlot) {
  cams().currentSlot = 0;
  // Wiping the camera makes the reload visible, since the slot number does not change.
  cams().current = CameraSlot{};
  SlideToPreviousCamera(state());
  EXPECT_TRUE(frontend().frames.empty());
  EXPECT_EQ(cams().currentSlot, 0);
  EXPECT_TRUE(Same(cams().current, cams().stored[0]));
  cams().currentSlot = 254;
  SlideToNextCamera(state());
  EXPECT_TRUE(frontend().frames.empty()) << "slot 255 is the frame's, not a camera to slide to";
  EXPECT_EQ(cams().currentSlot, 254);
  cams().currentSlot = 9;
  SlideToPreviousCamera(state());
  EXPECT_EQ(frontend().frames.size(), 20u);
  EXPECT_EQ(cams().currentSlot, 8);
  EXPECT_TRUE(Same(cams().current, cams().stored[8]));
}

TEST_F(CameraOperations, StepsStopAtTheFirstAndLastUserSlot) {
  state().scenes.currentScene = 2;
  cams().viewAngle = 270;
  cams().currentSlot = 253;
  NextCamera(state());
  // The first call goes from 253 to 254, the second has to stay there.
  NextCamera(state());
  EXPECT_EQ(cams().currentSlot, 254);
  EXPECT_TRUE(Same(cams().current, cams().stored[254]));
  EXPECT_EQ(frontend().titles.back(), "3d view: angle xz: 270 scene:2 camera:254");
  cams().currentSlot = 1;
  PreviousCamera(state());
  cams().current = CameraSlot{};
  PreviousCamera(state());
  EXPECT_EQ(cams().currentSlot, 0);
  EXPECT_TRUE(Same(cams().current, cams().stored[0])) << "the slot is reloaded at the end";
  cams().currentSlot = 255;  // as a timeline command may leave it
  NextCamera(state());
  EXPECT_EQ(cams().currentSlot, 254);
}

TEST_F(CameraOperations, WriteAndNewSlot) {
  const CameraSlot cam{1, 2, 3, 4, 5, 6, 0.5, 2};
  cams().current = cam;
  cams().currentSlot = 10;
  WriteCameraToSlot(state());
  EXPECT_TRUE(Same(cams().stored[10], cam));
  EXPECT_EQ(cams().currentSlot, 10);
  NewCameraSlot(state());
  EXPECT_TRUE(Same(cams().stored[11], cam));
  EXPECT_EQ(cams().currentSlot, 11);
  EXPECT_EQ(frontend().titles.back(), "3d view: angle xz: 0 scene:0 camera:11");
  // With no user slot after 254, the new camera overwrites 254 itself.
  cams().currentSlot = 254;
  const CameraSlot save = cams().stored[255];
  NewCameraSlot(state());
  EXPECT_TRUE(Same(cams().stored[254], cam));
  EXPECT_TRUE(Same(cams().stored[255], save)) << "the frame's save area is not written";
  EXPECT_EQ(cams().currentSlot, 254);
}

TEST_F(CameraOperations, ZoomPresets) {
  const std::pair<ZoomPreset, double> cases[] = {{ZoomPreset::kMax, 3.984375},
                                                 {ZoomPreset::kMiddle, 2},
                                                 {ZoomPreset::kQuarter, 1},
                                                 {ZoomPreset::kMin, 0.03125}};
  for (const auto& [preset, zoom] : cases) {
    ApplyZoomPreset(state(), preset);
    // These zooms are exact binary fractions, so comparing without a tolerance works.
    EXPECT_EQ(cams().current.zoom, zoom);
  }
}

TEST_F(CameraOperations, AnglePresetsPlaceTheDirectionPoint) {
  cams().current = CameraSlot{10, 20, 30, 0, 0, 0, 0.7, 1};
  ApplyAnglePreset(state(), 90);
  EXPECT_EQ(cams().viewAngle, 90);
  EXPECT_EQ(cams().current.roll, 0);
  // The direction point lies 100 units from the centre: at 90 degrees x is 10 + 100 and z stays
  // 30, at 180 degrees z is 30 - 100 = -70. The tolerances are for sines and cosines that do not
  // come out as exactly 0.
  EXPECT_EQ(cams().current.dirX, 110);
  EXPECT_EQ(cams().current.dirY, 20);
  EXPECT_NEAR(cams().current.dirZ, 30, 1e-12);
  EXPECT_EQ(frontend().titles.back(), "3d view | angle xz: 90");
  ApplyAnglePreset(state(), 180);
  EXPECT_NEAR(cams().current.dirZ, -70, 1e-12);
  EXPECT_NEAR(cams().current.dirX, 10, 1e-12);
  // The preset left the shorter title with the angle alone; this call puts back the one with scene
  // and camera.
  SetCameraTitle(state());
  EXPECT_EQ(frontend().titles.back(), "3d view: angle xz: 180 scene:0 camera:0");
}

}  // namespace
}  // namespace quob::test
