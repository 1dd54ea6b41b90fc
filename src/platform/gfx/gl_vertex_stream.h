#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace quob::gfx {

// The client-side vertex arrays of the draws, streamed into one buffer object: each draw's
// vertices are appended without synchronisation; when the buffer is full it is given fresh
// storage (orphaned), so draws still in flight keep reading the old one.
class GlVertexStream {
 public:
  GlVertexStream() = default;
  ~GlVertexStream();
  GlVertexStream(const GlVertexStream&) = delete;
  GlVertexStream& operator=(const GlVertexStream&) = delete;

  void Init(size_t bytes);
  // Copies `count` vertices (MeshVertex when `mesh`, else positions) and binds the vertex array
  // that reads them; the index of the first one, -1 when the buffer cannot be written.
  GLint Upload(const void* vertices, size_t count, bool mesh);

 private:
  GLuint buffer_ = 0;
  GLuint meshVao_ = 0, positionVao_ = 0;
  size_t capacity_ = 0;
  size_t offset_ = 0;
};

}  // namespace quob::gfx
