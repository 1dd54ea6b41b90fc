#pragma once

#include <array>
#include <cstdint>

namespace quob {

struct ProjectState;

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

  // The timeline player's step, run at the start of every frame while the timeline plays; the
  // timeline installs it (the renderer cannot reach the timeline's code itself).
  void (*timelineStep)(ProjectState& state) = nullptr;

  // Counts the frames begun, so that work done inside a frame can tell whether it drew a frame
  // of its own (a texture program that renders a scene).
  uint32_t framesBegun = 0;
};

// A shader effect compiled from "shader%d.fx"; the handle belongs to the graphics device.
struct EffectSlot {
  int32_t handle = -1;
  bool loaded = false;
};

// An "fx:Begin" ... "fx:End" block: the effect whose passes the objects between the two run in.
// It lives from the "fx:Begin" that opens it to the "fx:End" that closes it, across objects,
// scene passes and, when a scene leaves it open, frames.
struct EffectBlock {
  bool open = false;
  int32_t slot = 0;           // effect slot of the block
  int32_t passCount = 0;      // as the effect reported it
  int32_t pass = 0;           // the pass running now
  int32_t openingObject = 0;  // index of the "fx:Begin" object
};

struct EffectStore {
  std::array<EffectSlot, 256> slots{};
  EffectBlock block;
  // The objects window's effect list: "no effect", then "shader%d.fx" for the files 0 ..
  // listedFiles - 1 that the last load found; listSelection is the entry shown selected.
  int32_t listedFiles = 0;
  int32_t listSelection = 0;
};

}  // namespace quob
