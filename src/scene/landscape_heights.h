#pragma once

#include <cstddef>
#include <cstdint>

namespace quob {

struct ProjectState;

// Level 0 of a texture slot's device texture: size x size texels of 4 bytes (blue, green, red,
// alpha), row r starting at bytes + r * pitch, rows in the order of the picture (row 0 the
// bottom row). Empty (bytes == nullptr) when the slot has no picture.
struct TexturePicture {
  const uint8_t* bytes = nullptr;
  int size = 0;
  ptrdiff_t pitch = 0;
};

// Where the landscape primitives read their heights: the level-0 pictures of the texture slots
// as the graphics device holds them. The renderer's device glue serves them from its CPU copies
// of the device textures and installs itself in MeshBuffers::pictures.
class TexturePictures {
 public:
  virtual ~TexturePictures() = default;
  virtual TexturePicture Level0(int slot) = 0;
};

// The picture the heights of a landscape whose material names `slot` come from. With a source
// installed in state.mesh.pictures, that source's picture of the slot. Without one (no device:
// the command-line tool, tests) only the current texture has a picture, the stage ViewStage
// that its device texture would have received; every other slot has none. Slots that are not
// of type normal, and slot numbers outside 0..254, have no heights either.
TexturePicture LandscapePicture(ProjectState& state, int slot);

// The height sample of grid point (i, j) of a grid of R rows and C columns: the blue byte of
// texel (row i, column j), where row R is read as row 0 and column C as column 0 so that the last
// row and column repeat the first. Grids larger than the picture wrap around it. 0 without a
// picture.
inline int HeightSample(const TexturePicture& pic, int i, int j, int rows, int cols) {
  if (!pic.bytes || pic.size <= 0) return 0;
  const int r = (i == rows ? 0 : i) % pic.size;
  const int c = (j == cols ? 0 : j) % pic.size;
  return pic.bytes[ptrdiff_t(r) * pic.pitch + ptrdiff_t(c) * 4];
}

}  // namespace quob
