/*
 * Gives a project state a graphics device without a window. Create makes the context, then the
 * device on it, then the adapters, and points the state's services at them. LoadPack and
 * BackBufferRgba then work through that device. The state refers to objects the renderer owns, and
 * the destructor writes to the state, so the state must outlive the renderer.
 */
#include "cli/headless_renderer.h"

#include "cli/cli_support.h"
#include "pack/pack_loading.h"
#include "render/frame.h"

namespace quob::cli {

namespace {

// What the engine would put in the status bar goes to stderr.
class HeadlessFrontend final : public DeviceFrontend {
 public:
  using DeviceFrontend::DeviceFrontend;
  // Fail serves only as the printer here; its exit code is dropped.
  void ShowStatus(std::string_view text) override { Fail(kExitOk, text); }
};

}  // namespace

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::Create(ProjectState& state,
                                                           std::string* error) {
  std::unique_ptr<HeadlessRenderer> r(new HeadlessRenderer(state));
  r->context_ = gfx::HeadlessContext::Create(error);
  if (!r->context_) return nullptr;
  gfx::DeviceOptions options;
  options.initialTextureSize = state.textures.textureSize;
  r->device_ = gfx::OpenGlDevice::Create(options, error);
  if (!r->device_) return nullptr;
  PrepareDevice(state, *r->device_);
  // The context stays current on this thread for the whole run.
  r->textures_ = std::make_unique<DeviceTexturesAdapter>(
      *r->device_, [] {}, [] {});
  r->frontend_ = std::make_unique<HeadlessFrontend>(state, *r->device_);
  r->effects_ = std::make_unique<DeviceEffectLoader>(*r->device_);
  // The old pointers must be copied before the three assignments below replace them, since the
  // destructor restores from these copies.
  r->previous_ = state.services;
  r->previousPictures_ = state.mesh.pictures;
  state.services.deviceTextures = r->textures_.get();
  state.services.frontend = r->frontend_.get();
  state.mesh.pictures = r->textures_.get();
  return r;
}

// This body runs before the members are destroyed, so the state no longer points at the adapters
// when they go.
HeadlessRenderer::~HeadlessRenderer() {
  state_.services = previous_;
  state_.mesh.pictures = previousPictures_;
}

FileResult HeadlessRenderer::LoadPack(const std::filesystem::path& path) {
  const FileResult loaded = LoadPackFrom(state_, path, true, *effects_);
  // A refused pack draws no frame; the caller gets the load's result either way.
  if (loaded.ok) Redraw(state_, *device_);
  return loaded;
}

std::vector<uint8_t> HeadlessRenderer::BackBufferRgba() {
  std::vector<uint8_t> pixels(size_t(kBackBufferWidth) * kBackBufferHeight * 4);
  device_->ReadBackBuffer({0, 0, kBackBufferWidth, kBackBufferHeight}, pixels.data());
  // The 3D view shows the back buffer without its alpha.
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // The device delivers blue first; swapping the first and third byte of each pixel gives RGBA.
    std::swap(pixels[i], pixels[i + 2]);
    pixels[i + 3] = 255;
  }
  return pixels;
}

}  // namespace quob::cli
