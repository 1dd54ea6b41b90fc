#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "render/camera_types.h"

namespace quob {

// The camera text (the body of a pack's render-settings section): "camera_" LF, then for each
// stored slot 0..253 the values zoom x 64, centre x, y, z, direction point x, y, z, roll x 100,
// each truncated and followed by ",", and a LF.
constexpr int kSavedCameraSlots = 254;

std::string WriteCameraText(const CameraStore& cameras);

// One slot's eight numbers in their order (the C header writes the same).
constexpr int kCameraNumberCount = 8;
std::array<int32_t, kCameraNumberCount> CameraNumbers(const CameraSlot& camera);
// Those numbers, each followed by ",".
void AppendCameraNumbers(const CameraSlot& camera, std::string& out);

// Reads the text after the first "camera_" into stored slots 0..253; a text without it leaves
// the slots as they were, and one that ends early fills the slots it holds completely and keeps
// the others. Afterwards slot 0 is the current slot and the current camera (also when nothing
// was read). Returns how many slots were read.
int ReadCameraText(std::string_view text, CameraStore& cameras);

}  // namespace quob
