/*
 * Draws strings as textured quads, one per visible glyph, in a single draw call. Init finds a
 * font, has it rasterized into a glyph atlas and uploads that as a one-channel texture; Draw then
 * walks the bytes of a string with a pen, collects the quads on the CPU and streams them into the
 * vertex buffer. Init must have succeeded first, as program_ doubles as the ready flag. Both need
 * the GL context current, and so does the destructor.
 */
#include "platform/gfx/gl_text.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/gl_program.h"
#include "platform/gfx/shader_sources.h"

namespace quob::gfx {

GlText::~GlText() {
  if (program_) glDeleteProgram(program_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlText::Init(const std::filesystem::path& fontOverride, std::string* error) {
  const std::filesystem::path font = FindTextFont(fontOverride, error);
  if (font.empty() || !BuildGlyphAtlas(font, kTextCellHeight, &atlas_, error)) return false;
  const GLuint program = BuildProgram(kTextVertexShader, kTextFragmentShader, error);
  if (!program) return false;
  program_ = program;
  targetSize_ = glGetUniformLocation(program_, "TargetSize");
  textColor_ = glGetUniformLocation(program_, "TextColor");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "Atlas"), 0);

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // One byte per pixel means that rows need not start at multiples of four, GL's default
  // alignment.
  UsePlainPixelTransfers(1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width, atlas_.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas_.coverage.data());
  // Glyph quads are as large in pixels as their atlas cells are in texels, so each pixel takes
  // exactly one texel and needs no filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  CheckGlErrors("text set-up");
  return true;
}

void GlText::Draw(std::string_view text, int originX, int originY, const Rect& clip,
                  uint32_t argb) {
  if (!ready() || clip.right <= clip.left || clip.bottom <= clip.top) return;
  std::vector<float> quads;
  // Room for 24 floats per byte of text: six corners of x, y, u and v.
  quads.reserve(text.size() * 24);
  const float aw = float(atlas_.width), ah = float(atlas_.height);
  int penX = originX;
  int baseline = originY + atlas_.ascent;
  // Read as unsigned, so that bytes from 128 up index the upper half of the glyph table instead of
  // becoming negative.
  for (unsigned char c : text) {
    if (c == '\n') {
      penX = originX;
      baseline += atlas_.lineHeight;
      continue;
    }
    const GlyphAtlas::Glyph& g = atlas_.glyphs[c];
    // A glyph without a bitmap, such as the space, adds no quad but still moves the pen.
    if (g.width > 0 && g.height > 0) {
      // y grows downwards while top counts upwards from the baseline: with the baseline at 40 and
      // top 25, the quad starts at row 15.
      const float x0 = float(penX + g.left), y0 = float(baseline - g.top);
      const float x1 = x0 + float(g.width), y1 = y0 + float(g.height);
      const float u0 = float(g.x) / aw, v0 = float(g.y) / ah;
      const float u1 = float(g.x + g.width) / aw, v1 = float(g.y + g.height) / ah;
      const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x0, y1, u0, v1},
                                   {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
      for (const auto& corner : corners) quads.insert(quads.end(), corner, corner + 4);
    }
    penX += g.advance;
  }
  if (quads.empty()) return;

  // Quad positions are pixels of the whole back buffer, so the viewport must cover all of it; the
  // clip is left to the scissor.
  glViewport(0, 0, kBackBufferWidth, kBackBufferHeight);
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glUseProgram(program_);
  glUniform2f(targetSize_, float(kBackBufferWidth), float(kBackBufferHeight));
  // The alpha byte is the topmost: 0x80FF0000 gives red 1 and alpha 128 / 255, about 0.5.
  glUniform4f(textColor_, float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
              float(argb & 0xFF) / 255.0f, float(argb >> 24) / 255.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // A sampler object left on unit 0 would override the nearest filtering set on the texture.
  glBindSampler(0, 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Each call gives the buffer new storage, so earlier text still waiting to be drawn keeps its
  // own vertices.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(float)), quads.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(quads.size() / 4));
  glBindVertexArray(0);
  CheckGlErrors("DrawText");
}

}  // namespace quob::gfx
