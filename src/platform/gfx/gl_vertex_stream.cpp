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
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  capacity_ = bytes;
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);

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

  glGenVertexArrays(1, &positionVao_);
  glBindVertexArray(positionVao_);
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(PositionVertex), nullptr);
  glBindVertexArray(0);
}

GlVertexStream::~GlVertexStream() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  const GLuint vaos[] = {meshVao_, positionVao_};
  glDeleteVertexArrays(2, vaos);
}

GLint GlVertexStream::Upload(const void* vertices, size_t count, bool mesh) {
  const size_t stride = mesh ? sizeof(MeshVertex) : sizeof(PositionVertex);
  const size_t bytes = count * stride;
  size_t offset = (offset_ + stride - 1) / stride * stride;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  if (offset + bytes > capacity_) {
    capacity_ = std::max(capacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    offset = 0;
  }
  void* dst =
      glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(bytes),
                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (!dst) return -1;
  std::memcpy(dst, vertices, bytes);
  glUnmapBuffer(GL_ARRAY_BUFFER);
  offset_ = offset + bytes;
  glBindVertexArray(mesh ? meshVao_ : positionVao_);
  return GLint(offset / stride);
}

}  // namespace quob::gfx
