/*
 * Writes and reads 8-bit RGBA PNG images through libpng and converts engine pictures to that
 * layout. Writing encodes the whole image in memory first and then hands the bytes to the atomic
 * file write, so a failed encoding never reaches the file. Reading uses libpng's simplified
 * interface.
 */
#include "platform/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace quob {

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// With a null flush function libpng would fall back to its own, which treats the I/O pointer as a
// FILE; here it is a string.
void NoFlush(png_structp) {}

}  // namespace

std::string EncodePngRgba(int width, int height, const uint8_t* rgba) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so a failure in any later call, such as a zero
  // width, frees the structs and drops the partial output.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The fastest deflate: a picture written by the command-line tool (a pack's textures, a
  // frame) takes a few milliseconds instead of tens, for files about 6 % larger.
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

FileResult WritePngRgba(const std::filesystem::path& path, int width, int height,
                        const uint8_t* rgba) {
  const std::string bytes = EncodePngRgba(width, height, rgba);
  if (bytes.empty())
    return FileResult::Failure("Cannot encode the PNG image for \"" + path.string() + "\".");
  return WriteFileAtomically(path, bytes);
}

FileResult ReadPngRgba(const std::filesystem::path& path, int* width, int* height,
                       std::vector<uint8_t>* rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return FileResult::Failure("Cannot read the PNG image \"" + path.string() +
                               "\": " + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  // The caller's buffer is resized before decoding, so a decoding failure leaves it changed while
  // width and height keep their values.
  rgba->assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr)) {
    png_image_free(&image);
    return FileResult::Failure("Cannot decode the PNG image \"" + path.string() +
                               "\": " + image.message);
  }
  *width = int(image.width);
  *height = int(image.height);
  return {};
}

std::vector<uint8_t> PictureToRgbaTopFirst(const uint8_t* bgra, int size) {
  std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4);
  for (int row = 0; row < size; ++row) {
    const uint8_t* src = bgra + size_t(row) * size_t(size) * 4;
    // Rows are mirrored: with size 256, source row 0 lands in row 255, at byte 261120. Red and
    // blue swap places below.
    uint8_t* dst = rgba.data() + size_t(size - 1 - row) * size_t(size) * 4;
    for (int x = 0; x < size; ++x, src += 4, dst += 4) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
      dst[3] = src[3];
    }
  }
  return rgba;
}

}  // namespace quob
