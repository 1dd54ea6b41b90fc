#pragma once

#include <cstdint>

#include "app/project_state.h"

namespace quob {

// How a picture of size S reaches level 0 of a device texture of the given type, written into
// `level0` (row y at y * pitch bytes):
//   normal: a plain copy of every row;
//   dmap: per pixel with h = its blue byte, byte 0 = slope towards the next pixel in row-major
//         order + 128, byte 1 = slope towards the pixel one row up + 128, byte 2 = h, byte 3
//         left as it was (both neighbours taken modulo S * S, so the last column and the last
//         row wrap to the next row and to row 0);
//   render-target (and unknown types): nothing is written.
void ConvertPictureForDevice(int32_t type, const uint8_t* picture, int size, uint8_t* level0,
                             int pitch);

// Copies a picture of size S into slot's device texture as the slot's type asks. A failed lock
// copies nothing.
void UploadPicture(ProjectState& state, int slot, const uint8_t* picture, int size);

// Copies stage ViewStage of the current texture into its slot's device texture
// (UploadTexture).
void UploadTexture(ProjectState& state);

// Releases the slot's device texture and creates one for its type at the working size.
void CreateDeviceTexture(ProjectState& state, int slot);

// Shows ViewStage in the texture view and uploads it into the slot's device texture.
void UpdateTextureView(ProjectState& state);

}  // namespace quob
