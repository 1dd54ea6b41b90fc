#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace quob {

// Encodes an 8-bit RGBA image (top row first, no padding) as PNG bytes.
std::string EncodePngRgba(int width, int height, const uint8_t* rgba);

// Writes it to a file (atomically, as every save).
FileResult WritePngRgba(const std::filesystem::path& path, int width, int height,
                        const uint8_t* rgba);

// Decodes a PNG file into 8-bit RGBA (top row first); false with a message on failure.
FileResult ReadPngRgba(const std::filesystem::path& path, int* width, int* height,
                       std::vector<uint8_t>* rgba);

// A picture of the texture store (blue, green, red, alpha; row 0 the bottom row) as RGBA with
// its highest row first, the orientation of an image file.
std::vector<uint8_t> PictureToRgbaTopFirst(const uint8_t* bgra, int size);

}  // namespace quob
