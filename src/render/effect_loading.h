#pragma once

#include <filesystem>
#include <functional>

#include "app/project_state.h"
#include "platform/gfx/device.h"
#include "render/effects.h"

namespace quob {

// The name of effect file n: "shader%d.fx".
std::string EffectFileName(int n);

// The objects window's effect list entry: 0 "no effect", k > 0 the name of effect file k - 1.
std::string EffectListEntry(const EffectStore& effects, int entry);

// Loads "shader0.fx", "shader1.fx", ... from `folder` (the current directory when empty) into
// the effect slots, stopping at the first number without a file. The effects of an earlier load
// are released first, so no slot keeps an effect of another pack. A file that does not compile
// is reported with "D3DXCreateEffectFromFile(shader%d.fx) - FAILED" and the reason, and its slot
// stays unloaded; loading goes on. The effect list then names every file found; after a pack
// load its first entry ("no effect") is selected. The objects window is refreshed.
void LoadEffectFiles(ProjectState& state, gfx::Device& device, const std::filesystem::path& folder,
                     bool afterPackLoad);

// "Reload shaders": the effect files of the current pack's folder again.
void ReloadShaders(ProjectState& state, gfx::Device& device);

// Releases every loaded effect and clears the slots (an open "fx:Begin" block is ended first).
void ReleaseEffects(ProjectState& state, gfx::Device& device);

// The pack loaders' effect loader over a graphics device. `enter` and `leave` make the device's
// context current around the work, as for the device textures.
class DeviceEffectLoader final : public EffectLoader {
 public:
  explicit DeviceEffectLoader(gfx::Device& device, std::function<void()> enter = {},
                              std::function<void()> leave = {})
      : device_(device), enter_(std::move(enter)), leave_(std::move(leave)) {}
  void LoadEffects(ProjectState& state, const std::filesystem::path& packFolder) override;
  void ReloadEffects(ProjectState& state) override;

 private:
  gfx::Device& device_;
  std::function<void()> enter_;
  std::function<void()> leave_;
};

}  // namespace quob
