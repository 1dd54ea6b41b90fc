#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace quob::gfx {

// The client-side vertex arrays of the draws, streamed into buffer objects: each draw's vertices
// (and indices) are appended without synchronisation; when a buffer is full it is given fresh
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
  // Copies `count` indices into the index stream and binds it to the vertex array bound last;
  // the byte offset of the first one, -1 when the buffer cannot be written.
  GLintptr UploadIndices(const uint32_t* indices, size_t count);

 private:
  struct Stream {
    GLuint buffer = 0;
    size_t capacity = 0;
    size_t offset = 0;
  };
  // Appends bytes at a multiple of `align` to a stream, binding it at `target`; the byte
  // offset, -1 on failure.
  static GLintptr Append(Stream& s, GLenum target, const void* data, size_t bytes, size_t align);

  Stream vertices_;
  Stream indices_;
  GLuint meshVao_ = 0, positionVao_ = 0;
};

}  // namespace quob::gfx
