#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/device_types.h"

namespace quob::gfx {

// Direct3D's names of the device's enumerations (without their prefixes), for logs and test
// messages; a number outside the enumeration is written as the number.
std::string Name(RenderState s);
std::string Name(StageState s);
std::string Name(SamplerState s);
std::string Name(TransformType t);
std::string Name(PrimitiveType t);
std::string Name(TextureType t);

// A float with all the digits it needs, and a 32-bit word as 0x%08X.
std::string FloatText(float f);
std::string HexText(uint32_t v);

// A render or stage state's value as it reads best: floats as floats, colours in hex.
std::string StateValueText(RenderState s, uint32_t value);
std::string StateValueText(StageState s, uint32_t value);

}  // namespace quob::gfx
