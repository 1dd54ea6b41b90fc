#pragma once

#include <memory>
#include <string>

#include "app/project_state.h"
#include "platform/file_io.h"
#include "platform/gfx/headless_context.h"
#include "platform/gfx/opengl_device.h"
#include "render/device_frontend.h"
#include "render/device_textures_adapter.h"
#include "render/effect_loading.h"

namespace quob::cli {

// The command-line tool's graphics device: an OpenGL device on a headless context (Mesa's
// software renderer will do), wired into a project state as the editor's 3D view wires its own:
// the slots' device textures and the landscape heights come from it, redraws draw frames on it
// (so RenderScene captures a real frame) and pack loads load the effect files onto it. The
// state's services are put back when it goes.
class HeadlessRenderer {
 public:
  // nullptr with the reason when no OpenGL 3.3 context or device can be made.
  static std::unique_ptr<HeadlessRenderer> Create(ProjectState& state, std::string* error);
  ~HeadlessRenderer();
  HeadlessRenderer(const HeadlessRenderer&) = delete;
  HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

  gfx::OpenGlDevice& device() { return *device_; }
  EffectLoader& effects() { return *effects_; }

  // Loads a pack as "Load pack" does, effects onto this device, and then draws the frame the
  // editor draws when a load ends: the commands that go on to draw start from what the 3D view
  // shows after a load. (That first frame makes the clone copies, which a save stores cleared;
  // objects drawn before their copies' sources still read the cleared ones in it.)
  FileResult LoadPack(const std::filesystem::path& path);

  // The whole 800 x 600 back buffer as the 3D view shows it: RGBA, opaque, top row first (an
  // image file's order).
  std::vector<uint8_t> BackBufferRgba();

 private:
  explicit HeadlessRenderer(ProjectState& state) : state_(state) {}

  ProjectState& state_;
  Services previous_;
  TexturePictures* previousPictures_ = nullptr;
  std::unique_ptr<gfx::HeadlessContext> context_;
  std::unique_ptr<gfx::OpenGlDevice> device_;
  std::unique_ptr<DeviceTexturesAdapter> textures_;
  std::unique_ptr<DeviceFrontend> frontend_;
  std::unique_ptr<DeviceEffectLoader> effects_;
};

}  // namespace quob::cli
