#pragma once

#include <bit>
#include <cstdint>

#include "platform/gfx/device_types.h"

namespace quob::gfx {

// The view matrix, set once at device creation: a point (x, y, z) lands at (x, -z, y + 4).
constexpr Matrix kViewMatrix = {{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 0, 4, 1}}};

// The two projections of the frame, given by their exact single-precision bit patterns.
constexpr Matrix kPerspectiveProjection = {{
    {1, 0, 0, 0},
    {0, std::bit_cast<float>(uint32_t{0x3FAAAAAB}), 0, 0},
    {0, 0, std::bit_cast<float>(uint32_t{0x3F802903}), 1},
    {0, 0, std::bit_cast<float>(uint32_t{0xBF00147E}), 0},
}};

constexpr Matrix kOrthographicProjection = {{
    {0.25f, 0, 0, 0},
    {0, std::bit_cast<float>(uint32_t{0x3EAAAAAB}), 0, 0},
    {0, 0, std::bit_cast<float>(uint32_t{0x3A6E500F}), 0},
    {0, 0, std::bit_cast<float>(uint32_t{0x3F68BA2F}), 1},
}};

}  // namespace quob::gfx
