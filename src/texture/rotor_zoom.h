#pragma once

#include <cstdint>

namespace quob {

// RotorZoom of picture `src` into picture `dst`, both S x S: every colour byte of dst is
// written (black where the rotated source does not reach), alpha of dst is left as it was.
// Shared by the RotorZoom command and AddSprite.
void RotorZoomPicture(const uint8_t* src, uint8_t* dst, int size, int x, int y, int rotation,
                      int zoom, int xDeform, int yDeform);

}  // namespace quob
