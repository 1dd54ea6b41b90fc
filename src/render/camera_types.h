#pragma once

#include <array>
#include <cstdint>

namespace quob {

// A camera: centre and direction point in raw units (1/64 world unit), roll in radians, zoom.
struct CameraSlot {
  double centerX = 0, centerY = 0, centerZ = 0;
  double dirX = 0, dirY = 0, dirZ = 100;
  double roll = 0;
  double zoom = 1;
};

// Cosines and sines of the three camera angles, recomputed before every pass.
struct CameraRotation {
  double c1 = 1, s1 = 0, c2 = 1, s2 = 0, c3 = 1, s3 = 0;
};

constexpr int kStoredCameras = 256;  // 0..254 the user's, 255 the frame's save area
constexpr int kFrameSaveCamera = 255;

struct CameraStore {
  CameraSlot current;
  std::array<CameraSlot, kStoredCameras> stored{};
  int32_t currentSlot = 0;  // CurrentCameraSlot
  CameraRotation rotation;
  double viewAngle = 0;  // degrees, always whole
};

}  // namespace quob
