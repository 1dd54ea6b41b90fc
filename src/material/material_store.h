#pragma once

#include <array>

#include "app/project_state.h"
#include "material/material_types.h"

namespace quob {

// Materials 0..254 have a name and are saved; 255 is a working material that objects and the
// timeline may use and the editor may edit, but it has no name (its name stays empty).
constexpr int kNamedMaterialCount = 255;
inline bool HasMaterialName(int material) {
  return material >= 0 && material < kNamedMaterialCount;
}

// Combine modes of the two multitexture stages ("st. blending/texture"); stage 1 offers all
// twelve, stage 2 the first ten.
constexpr int kStage1ModeCount = 12;
constexpr int kStage2ModeCount = 10;
extern const std::array<const char*, kStage1ModeCount> kStageModeNames;

inline Material& CurrentMaterial(ProjectState& state) {
  return state.materials.records[state.materials.current];
}

// Choosing a material in the editor: it becomes current, and a map below 1 becomes 1.
void SelectMaterial(ProjectState& state, int material);

// "reset all params": map, depth, power and the red, green and blue of diffuse, specular and
// ambient of the current material become 0; the stages and the name stay.
void ResetMaterial(ProjectState& state);

// Sets the current material's name (at most 99 characters are kept); material 255 keeps no name.
void SetMaterialName(ProjectState& state, std::string_view name);

}  // namespace quob
