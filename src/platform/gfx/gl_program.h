#pragma once

#include <epoxy/gl.h>

#include <string>

namespace quob::gfx {

// Compiles and links a vertex and a fragment stage; 0 with the compiler's or linker's log.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                    std::string* error);

// Tightly packed pixel transfers from and to client memory (rows aligned to `alignment`), whatever
// other GL code in the same context left set.
void UsePlainPixelTransfers(GLint alignment);

// In debug builds, reports every pending GL error with the place it was noticed and aborts;
// release builds skip the query.
void CheckGlErrors(const char* where);

}  // namespace quob::gfx
