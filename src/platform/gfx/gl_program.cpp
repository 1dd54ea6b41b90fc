/*
 * Builds GL programs from a vertex and a fragment source, and supplies two helpers for the code
 * around them: a reset of the pixel transfer state and a check for pending errors. BuildProgram
 * sends each source through Compile, links the two shaders and returns the program, or 0 with the
 * log of the step that failed. Whatever it created on the way is deleted before a failing return.
 * A GL context must be current on the calling thread.
 */
#include "platform/gfx/gl_program.h"

#include <cstdio>
#include <cstdlib>

namespace quob::gfx {

namespace {

// The info log of a shader or a program, read with that object's pair of GL calls.
template <typename GetIv, typename GetLog>
std::string InfoLog(GLuint object, GetIv getIv, GetLog getLog) {
  GLint length = 0;
  getIv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the closing zero in the length, so a log of 10 characters reports 11; the loop below
  // drops that zero together with trailing newlines.
  std::string log(size_t(length > 0 ? length : 0), '\0');
  if (length > 0) getLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

GLuint Compile(GLenum type, const std::string& source, std::string* error) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  if (error)
    *error = (type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") +
             InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                    std::string* error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it, so the linked program keeps both until it is
  // deleted itself.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  if (error) *error = "link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
  glDeleteProgram(program);
  return 0;
}

void UsePlainPixelTransfers(GLint alignment) {
  // With a buffer bound here, GL would take the client pointers of later transfers for offsets
  // into that buffer.
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  for (GLenum e : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS, GL_UNPACK_ROW_LENGTH,
                   GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_IMAGE_HEIGHT,
                   GL_UNPACK_SKIP_IMAGES}) {
    glPixelStorei(e, 0);
  }
  glPixelStorei(GL_PACK_ALIGNMENT, alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void CheckGlErrors(const char* where) {
#ifndef NDEBUG
  bool any = false;
  // glGetError hands out and clears one flag per call, so it is asked again until nothing is
  // pending.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    std::fprintf(stderr, "quobrastine: OpenGL error 0x%04X in %s\n", unsigned(e), where);
    any = true;
  }
  if (any) std::abort();
#else
  (void)where;
#endif
}

}  // namespace quob::gfx
