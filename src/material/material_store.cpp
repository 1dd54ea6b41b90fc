/*
 * Edits the project's current material in place: choosing which record is current, clearing its
 * numbers and renaming it. A choice outside 0..255 and a name for record 255 are ignored without a
 * message.
 */
#include "material/material_store.h"

#include "platform/c_text.h"

namespace quob {

const std::array<const char*, kStage1ModeCount> kStageModeNames = {
    "none",      "n-add", "n-sub", "n-mod", "sfere-add", "sfere-sub",
    "sfere-mod", "add",   "sub",   "mod",   "displace",  "displace2"};

void SelectMaterial(ProjectState& state, int material) {
  if (material < 0 || material >= kMaterialCount) return;
  // The range check above keeps this cast lossless.
  state.materials.current = uint8_t(material);
  Material& m = CurrentMaterial(state);
  if (m.map < 1) m.map = 1;
}

void ResetMaterial(ProjectState& state) {
  Material& m = CurrentMaterial(state);
  // The 0 lasts until the material is selected again, which raises it to 1.
  m.map = 0;
  m.depth = 0;
  m.power = 0;
  for (ColorValue* c : {&m.diffuse, &m.specular, &m.ambient}) {
    c->r = 0;
    c->g = 0;
    c->b = 0;
  }
}

void SetMaterialName(ProjectState& state, std::string_view name) {
  if (!HasMaterialName(state.materials.current)) return;
  Material& m = CurrentMaterial(state);
  CopyToField(name, m.name.data(), m.name.size());
}

}  // namespace quob
