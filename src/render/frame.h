#pragma once

#include <array>
#include <cstdint>

#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// The idle frame runs while the program is active and no camera slide or capture draws frames
// of its own.
inline bool IdleFrameWanted(const AppFlags& flags) {
  return flags.appActive == 1 && flags.cameraSlideActive == 0 && flags.captureActive == 0;
}

// What device creation sets up once the device exists (with its slots' textures): no culling,
// the fixed view matrix and the perspective projection.
void PrepareDevice(ProjectState& state, gfx::Device& device);

// Draws the 3D view once: one frame over the whole back buffer, or with QuadView four frames
// in four viewports (front, top, side, and the upview of the front direction).
void Redraw(ProjectState& state, gfx::Device& device);

// One complete frame into the current viewport: fog off, the timeline step while the timeline
// plays, projection, fill and depth states, clears, the scene passes, the frames-per-second
// text, present, and the capture into CaptureBuffer while CaptureActive.
void RenderFrame(ProjectState& state, gfx::Device& device);

// Work inside a scene pass that drew a frame of its own (a texture program rendering a scene)
// has ended that frame's scene and left its picture in the back buffer: the pass starts its
// picture again in `viewport`, with the frame's states, the camera turn and the lights.
void ResumeScenePass(ProjectState& state, gfx::Device& device, const gfx::Viewport& viewport);

// One of QuadView's four frames: where it draws, and how it turns CurrentCamera first (to look
// from its centre along a direction, with no roll) and which view mode it forces.
struct QuadViewFrame {
  gfx::Viewport viewport;
  bool turn = false;
  double dx = 0, dy = 0, dz = 0;
  int32_t forcedViewMode = -1;  // -1: the 3D view's own
};
// The four frames in drawing order.
std::array<QuadViewFrame, 4> QuadViewFrames();

// The "render scene" objects of the current scene, in object order: each names a scene
// (0..63) to draw and the stored camera to draw it with.
struct RenderScenePass {
  int scene = 0;
  int camera = 0;
};
struct RenderScenePassList {
  std::array<RenderScenePass, 255> passes{};
  int count = 0;
};
RenderScenePassList BuildRenderScenePasses(const ProjectState& state);

// The frame's clock values for tick `nowMs`: AnimationTime (unless frozen) and FrameClock.
void AdvanceFrameClocks(ProjectState& state, uint32_t nowMs);

// The frames-per-second counter for one more frame at tick `nowMs`; the text to show,
// "FPS:%4d".
std::array<char, 16> CountFrame(RenderSettings& render, uint32_t nowMs);

// Counts the frame and draws the frames-per-second text ("FPS:%4d", white with a black
// outline) in the top-left corner of the viewport.
void DrawFramesPerSecond(ProjectState& state, gfx::Device& device);

// Turns a camera to look from its centre along (dx, dy, dz), with no roll.
void LookAlong(CameraSlot& camera, double dx, double dy, double dz);

// The back buffer's grey.
constexpr uint32_t kFrameClearColor = 0x787878;

}  // namespace quob
