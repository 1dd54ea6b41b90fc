#pragma once

#include <array>
#include <cstdint>

namespace quob {

// Clocks and render switches of the frame (plain integers, toggled by the 3D view and the
// timeline).
struct RenderSettings {
  double animationTime = 0;
  double animationTimeOrigin = 0;
  int32_t timeScale = 256;
  double frameClock = 0;
  int32_t animationFrozen = 0;
  int32_t timelinePlaying = 0;
  int32_t quadView = 0;
  int32_t orthographic = 0;
  int32_t wireframe = 0;
  int32_t presentationMode = 0;
  int32_t viewMode = 0;  // 0 normal, 1 upview, 2 bottomview
  int32_t isolateGroup = 0;
  int32_t gridPlane = 0;
  int32_t captureTexture = 0;  // slot whose size governs a capture

  // Frames-per-second counter.
  uint32_t fpsBase = 0;
  uint32_t fpsLast = 0;
  int32_t fpsFrames = 0;
  int32_t fpsShown = 0;
};

// A shader effect compiled from "shader%d.fx"; the handle belongs to the graphics device.
struct EffectSlot {
  int32_t handle = -1;
  bool loaded = false;
};

struct EffectStore {
  std::array<EffectSlot, 256> slots{};
};

}  // namespace quob
