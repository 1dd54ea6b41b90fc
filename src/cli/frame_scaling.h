#pragma once

#include <cstdint>
#include <vector>

namespace quob::cli {

// An RGBA picture (top row first) scaled to fit `width` x `height` with its proportions kept,
// centred on black: smooth in both directions (bilinear when enlarging, the average of the
// covered pixels when reducing).
std::vector<uint8_t> ScaleToFit(const std::vector<uint8_t>& rgba, int sourceWidth, int sourceHeight,
                                int width, int height);

}  // namespace quob::cli
