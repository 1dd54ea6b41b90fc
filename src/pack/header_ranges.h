#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "material/material_types.h"
#include "platform/header_element.h"
#include "render/camera_types.h"

namespace quob {

// Loads and the export of materials and cameras, by the rule of platform/header_element.h.

// The item and field of number k of a material line and of a stored camera, for remarks.
std::string MaterialField(const Material& material, int index, int k);
std::string CameraField(int slot, int k);

// Loads: a material's or a stored camera's numbers that the header cannot carry are set to the
// value it carries, with a remark each.
void BringMaterialIntoHeaderRange(Material& material, int index, std::vector<std::string>* remarks);
void BringCameraIntoHeaderRange(CameraSlot& camera, int slot, std::vector<std::string>* remarks);

}  // namespace quob
