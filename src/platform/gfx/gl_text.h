#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/gfx/device_types.h"
#include "platform/gfx/glyph_atlas.h"

namespace quob::gfx {

// Draws text into the bound framebuffer from a glyph atlas in a GL texture, blended over what is
// there. It sets the GL state it needs and leaves restoring the device's state to the caller.
class GlText {
 public:
  GlText() = default;
  ~GlText();
  GlText(const GlText&) = delete;
  GlText& operator=(const GlText&) = delete;

  // Loads the font and makes the GL objects; false with the reason (text then draws nothing).
  bool Init(const std::filesystem::path& fontOverride, std::string* error);
  bool ready() const { return program_ != 0; }

  // `origin`: the top-left corner of the text in back-buffer pixels; `clip`: the pixels it may
  // touch, in back-buffer pixels from the top-left.
  void Draw(std::string_view text, int originX, int originY, const Rect& clip, uint32_t argb);

 private:
  GlyphAtlas atlas_;
  GLuint program_ = 0;
  GLint targetSize_ = -1, textColor_ = -1;
  GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
};

}  // namespace quob::gfx
