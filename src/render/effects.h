#pragma once

#include <filesystem>

namespace quob {

struct ProjectState;

// Loads the effect files ("shader0.fx", "shader1.fx", ...) of a pack's folder into the effect
// slots and rebuilds the objects window's effect list with "no effect" selected. The renderer
// implements it over the graphics device; without a device there is nothing to load.
class EffectLoader {
 public:
  virtual ~EffectLoader() = default;
  virtual void LoadEffects(ProjectState& state, const std::filesystem::path& packFolder) = 0;
  // "Reload shaders": the effect files of the current pack's folder again, the list's
  // selection kept.
  virtual void ReloadEffects(ProjectState& state) = 0;
};

// For the command-line tool and tests: no device, no effects.
class NoEffectLoader final : public EffectLoader {
 public:
  void LoadEffects(ProjectState&, const std::filesystem::path&) override {}
  void ReloadEffects(ProjectState&) override {}
};

}  // namespace quob
