/*
 * Streams the vertices and indices of each draw from client memory into two large GL buffers. Init
 * must run first, with a GL context current; it makes the buffers and two vertex arrays, one per
 * vertex layout, which read the same vertex buffer. Upload and UploadIndices append through Append
 * and return where the data landed, for the caller to pass to its draw call. For an indexed draw,
 * Upload comes before UploadIndices, and both leave the vertex array bound.
 */
#include "platform/gfx/gl_vertex_stream.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/device_types.h"
#include "platform/gfx/mesh_vertex.h"
#include "platform/gfx/shader_sources.h"

namespace quob::gfx {

namespace {

const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

void GlVertexStream::Init(size_t bytes) {
  const auto make = [](Stream& s, GLenum target, size_t capacity) {
    glGenBuffers(1, &s.buffer);
    glBindBuffer(target, s.buffer);
    s.capacity = capacity;
    // Without data this only reserves the storage; Append fills it piece by piece.
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
  };
  make(vertices_, GL_ARRAY_BUFFER, bytes);

  glGenVertexArrays(1, &meshVao_);
  glBindVertexArray(meshVao_);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        Offset(offsetof(MeshVertex, x)));
  glEnableVertexAttribArray(kAttribNormal);
  glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        Offset(offsetof(MeshVertex, nx)));
  // The colour word 0xAARRGGBB is stored blue first.
  glEnableVertexAttribArray(kAttribDiffuse);
  glVertexAttribPointer(kAttribDiffuse, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        Offset(offsetof(MeshVertex, diffuse)));
  glEnableVertexAttribArray(kAttribTexCoord);
  glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        Offset(offsetof(MeshVertex, u)));
  // The index stream belongs to the mesh vertex array (element bindings are vertex-array state).
  make(indices_, GL_ELEMENT_ARRAY_BUFFER, bytes / 4);

  glGenVertexArrays(1, &positionVao_);
  glBindVertexArray(positionVao_);
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(PositionVertex), nullptr);
  glBindVertexArray(0);
}

GlVertexStream::~GlVertexStream() {
  const GLuint buffers[] = {vertices_.buffer, indices_.buffer};
  glDeleteBuffers(2, buffers);
  const GLuint vaos[] = {meshVao_, positionVao_};
  glDeleteVertexArrays(2, vaos);
}

// The start is rounded up to the next multiple of the alignment: with offset 100 and alignment 36,
// (100 + 35) / 36 * 36 gives 108.
GLintptr GlVertexStream::Append(Stream& s, GLenum target, const void* data, size_t bytes,
                                size_t align) {
  size_t offset = (s.offset + align - 1) / align * align;
  glBindBuffer(target, s.buffer);
  if (offset + bytes > s.capacity) {
    // A single upload larger than the buffer makes it grow to that size for good.
    s.capacity = std::max(s.capacity, bytes);
    glBufferData(target, GLsizeiptr(s.capacity), nullptr, GL_STREAM_DRAW);
    offset = 0;
  }
  // Skipping synchronisation is possible because a range is written once per storage: the offset
  // only moves forward until new storage replaces the old.
  void* dst =
      glMapBufferRange(target, GLintptr(offset), GLsizeiptr(bytes),
                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (!dst) return -1;
  std::memcpy(dst, data, bytes);
  glUnmapBuffer(target);
  s.offset = offset + bytes;
  return GLintptr(offset);
}

GLint GlVertexStream::Upload(const void* vertices, size_t count, bool mesh) {
  const size_t stride = mesh ? sizeof(MeshVertex) : sizeof(PositionVertex);
  // Aligning to the stride makes the byte offset a whole number of vertices, even when draws of
  // both layouts alternate in the buffer: byte 108 with a stride of 36 is vertex 3.
  const GLintptr offset = Append(vertices_, GL_ARRAY_BUFFER, vertices, count * stride, stride);
  if (offset < 0) return -1;
  glBindVertexArray(mesh ? meshVao_ : positionVao_);
  return GLint(size_t(offset) / stride);
}

GLintptr GlVertexStream::UploadIndices(const uint32_t* indices, size_t count) {
  // The element buffer binding is recorded in the bound vertex array, so the mesh one must be
  // bound before Append binds the index buffer.
  glBindVertexArray(meshVao_);
  return Append(indices_, GL_ELEMENT_ARRAY_BUFFER, indices, count * sizeof(uint32_t),
                sizeof(uint32_t));
}

}  // namespace quob::gfx
