#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "material/material_text.h"
#include "material/material_types.h"
#include "platform/header_element.h"
#include "render/camera_types.h"

namespace quob {

// Loads and the export of materials and cameras, by the rule of platform/header_element.h.

// The item and field of number k of a material line and of a stored camera, for remarks.
std::string MaterialField(const Material& material, int index, int k);
std::string CameraField(int slot, int k);

// Loads: a material's or a stored camera's numbers that the header cannot carry are set to the
// value it carries, with a remark each. The stage modes and textures are bytes already; `read`,
// the numbers as the material line gave them, names those that were cut.
void BringMaterialIntoHeaderRange(Material& material, int index, std::vector<std::string>* remarks,
                                  const std::array<int32_t, kMaterialNumberCount>* read = nullptr);
void BringCameraIntoHeaderRange(CameraSlot& camera, int slot, std::vector<std::string>* remarks);

}  // namespace quob
