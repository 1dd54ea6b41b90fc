#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "material/material_types.h"

namespace quob {

// The text line of a material (a ".pmt" file and one line of a pack's materials section):
//   diffuse r,g,b, specular r,g,b, ambient r,g,b (each x 64), power, map, depth,
//   stage 1 mode, stage 1 texture, stage 2 mode, stage 2 texture, "mname=" name ";" LF
// e.g. 64,32,0,0,0,0,16,16,16,40,3,12,7,5,0,0,mname=rock;

std::string WriteMaterialLine(const Material& material);

// The sixteen numbers of the line in their order (the C header writes the same).
constexpr int kMaterialNumberCount = 16;
std::array<int32_t, kMaterialNumberCount> MaterialNumbers(const Material& material);
// Those numbers, each followed by ",".
void AppendMaterialNumbers(const Material& material, std::string& out);

// Reads the line that starts at the beginning of `text` (up to its first LF) into `material`.
// Missing numbers read as 0; a line without "mname=" keeps the name; a name without its ";"
// runs to the end of the line; longer names are cut to 99 characters. `numbers`, when given,
// receives the sixteen numbers as the line gives them (the byte fields keep their low bits).
void ReadMaterialLine(std::string_view text, Material& material,
                      std::array<int32_t, kMaterialNumberCount>* numbers = nullptr);

}  // namespace quob
