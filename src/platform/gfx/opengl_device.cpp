/*
 * Implements a Direct3D-style fixed-function device on OpenGL 3.3, drawing into a framebuffer of
 * its own. The setters mainly record values in state_. A draw checks its input, may drop triangles
 * that cannot be seen, and then PrepareDraw turns the recorded state into GL state and selects
 * either the active effect pass or a fixed-function program. The geometry is streamed last, just
 * before the GL draw call. Draws and text are refused outside BeginScene and EndScene. State is
 * set afresh for each draw, so text output and DrawBackBufferTo can leave theirs behind.
 */
#include "platform/gfx/opengl_device.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/back_faces.h"
#include "platform/gfx/effect_format.h"
#include "platform/gfx/gl_program.h"
#include "platform/gfx/shader_sources.h"
#include "platform/view_volume.h"

namespace quob::gfx {

namespace {

// Room for the vertices of a frame of ordinary scenes before the buffer is renewed.
constexpr size_t kVertexStreamBytes = size_t{16} << 20;

// Triangles submitted between two hand-overs to the rasterizer.
constexpr int kTrianglesPerFlush = 8000;

// Any factor without a case of its own, not just the one for "one", is drawn as GL_ONE.
GLenum GlBlendFactor(uint32_t blend) {
  switch (blend) {
    case kBlendZero:
      return GL_ZERO;
    case kBlendSrcAlpha:
      return GL_SRC_ALPHA;
    case kBlendInvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    default:
      return GL_ONE;
  }
}

// Values without a case fall back to addition, the usual blend operation.
GLenum GlBlendEquation(uint32_t op) {
  switch (op) {
    case kBlendOpSubtract:
      return GL_FUNC_SUBTRACT;
    case kBlendOpRevSubtract:
      return GL_FUNC_REVERSE_SUBTRACT;
    case kBlendOpMin:
      return GL_MIN;
    case kBlendOpMax:
      return GL_MAX;
    default:
      return GL_FUNC_ADD;
  }
}

GLenum GlPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::kLineList:
      return GL_LINES;
    case PrimitiveType::kLineStrip:
      return GL_LINE_STRIP;
    default:
      return GL_TRIANGLES;
  }
}

// Anything but linear becomes nearest. Neither result involves mipmaps, which fits textures that
// hold level 0 alone.
GLint GlFilter(uint32_t filter) {
  return filter == kFilterLinear ? GL_LINEAR : GL_NEAREST;
}

// Ties the sampler TextureN of a program to texture unit N. A sampler the program does not use has
// location -1 and is skipped. The program is left current.
void SetSamplerUnits(GLuint program) {
  glUseProgram(program);
  const char* names[kTextureStages] = {"Texture0", "Texture1", "Texture2"};
  for (int i = 0; i < kTextureStages; ++i) {
    const GLint location = glGetUniformLocation(program, names[i]);
    if (location >= 0) glUniform1i(location, i);
  }
}

void UploadMatrix(GLint location, const Matrix& m) {
  // Transposed, so that the shader's `v * M` is the row-vector product.
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_TRUE, &m.m[0][0]);
}

}  // namespace

OpenGlDevice::OpenGlDevice() = default;

// When Init fails, the half-built device is destroyed on return, and its destructor frees the GL
// objects made so far.
std::unique_ptr<OpenGlDevice> OpenGlDevice::Create(const DeviceOptions& options,
                                                   std::string* error) {
  std::unique_ptr<OpenGlDevice> device(new OpenGlDevice());
  if (!device->Init(options, error)) return nullptr;
  return device;
}

bool OpenGlDevice::Init(const DeviceOptions& options, std::string* error) {
  if (!IsTextureSize(options.initialTextureSize)) {
    if (error) *error = "the initial texture size must be one of 32, 64, ..., 1024";
    return false;
  }
  // Epoxy reports the version as major * 10 + minor, so 33 stands for 3.3.
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
    if (error) *error = "the graphics device needs OpenGL 3.3 or later";
    return false;
  }
  std::string why;
  for (const bool flat : {false, true}) {
    GLuint& program = flat ? flatProgram_ : gouraudProgram_;
    program =
        BuildProgram(FixedFunctionVertexSource(flat), FixedFunctionFragmentSource(flat), &why);
    if (!program) {
      if (error) *error = "the fixed-function program does not build: " + why;
      return false;
    }
    // GLSL 3.30 cannot name a binding point in the shader itself, so the block is attached to it
    // here. Both programs share the point and thus one uniform buffer.
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "FixedFunction"),
                          kFixedFunctionBinding);
    SetSamplerUnits(program);
  }
  presentProgram_ = BuildProgram(kPresentVertexShader, kPresentFragmentShader, &why);
  if (!presentProgram_) {
    if (error) *error = "the presentation program does not build: " + why;
    return false;
  }
  glUseProgram(presentProgram_);
  glUniform1i(glGetUniformLocation(presentProgram_, "BackBuffer"), 0);

  glGenBuffers(1, &fixedBlock_);
  glBindBuffer(GL_UNIFORM_BUFFER, fixedBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FixedFunctionBlock), nullptr, GL_DYNAMIC_DRAW);

  // The back buffer.
  glGenTextures(1, &colorTexture_);
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  // The colour buffer is a texture rather than a renderbuffer because DrawBackBufferTo samples it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kBackBufferWidth, kBackBufferHeight, 0, GL_BGRA,
               GL_UNSIGNED_BYTE, nullptr);
  // Linear filtering matters when the picture is shown at a size other than its own.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kBackBufferWidth, kBackBufferHeight);
  glGenFramebuffers(1, &backBuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    if (error) *error = "the 800 x 600 back buffer cannot be made";
    return false;
  }
  // This framebuffer stays without an attachment until CopyBackBufferToTexture lends it a texture.
  glGenFramebuffers(1, &copyFramebuffer_);

  vertices_.Init(kVertexStreamBytes);
  // The core profile refuses to draw without a vertex array bound, even when the vertex shader
  // reads no attributes, as when presenting.
  glGenVertexArrays(1, &emptyVao_);
  glBindVertexArray(0);

  // Filters live in sampler objects per stage, so one texture can be bound to two stages with
  // different filtering. Addressing is set to repeat here and is not touched by UpdateSampler.
  glGenSamplers(kTextureStages, samplers_.data());
  for (int i = 0; i < kTextureStages; ++i) {
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_REPEAT);
    UpdateSampler(i);
  }
  // Reserves one texture name per slot; CreateTexture gives it storage and can do so again for the
  // same slot with another size.
  glGenTextures(kTextureSlots, glTextures_.data());

  // A missing font does not fail the device: the reason is kept in textError_ and DrawText returns
  // false from then on.
  if (!text_.Init(options.fontFile, &textError_) && textError_.empty()) {
    textError_ = "text is unavailable";
  }

  // A first clear so that the back buffer never shows undefined memory.
  BindBackBuffer();
  // BindBackBuffer has just limited the scissor to the viewport, and a clear obeys the scissor;
  // without it the whole buffer is cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  CreateSlotTextures(*this, options.initialTextureSize);
  CheckGlErrors("device creation");
  return true;
}

// The GL context must be current here, and must stay so until the members are gone: text_ and
// vertices_ delete their own GL objects after this body has run.
OpenGlDevice::~OpenGlDevice() {
  for (std::vector<EffectPass>& passes : effectPrograms_) {
    for (EffectPass& p : passes) glDeleteProgram(p.program);
  }
  glDeleteTextures(kTextureSlots, glTextures_.data());
  glDeleteSamplers(kTextureStages, samplers_.data());
  glDeleteBuffers(1, &fixedBlock_);
  glDeleteVertexArrays(1, &emptyVao_);
  const GLuint framebuffers[] = {backBuffer_, copyFramebuffer_};
  glDeleteFramebuffers(2, framebuffers);
  glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteTextures(1, &colorTexture_);
  if (gouraudProgram_) glDeleteProgram(gouraudProgram_);
  if (flatProgram_) glDeleteProgram(flatProgram_);
  if (presentProgram_) glDeleteProgram(presentProgram_);
}

// --- Textures ------------------------------------------------------------------------------------

bool OpenGlDevice::CreateTexture(int slot, TextureType type, int size) {
  // The table decides whether the request is valid, so a refused one returns before any GL call.
  if (!textures_.Create(slot, type, size)) return false;
  const TextureTable::Slot& s = *textures_.Find(slot);
  std::vector<uint8_t> zeros;
  const uint8_t* initial = s.level0.data();
  if (s.level0.empty()) {
    // A slot without a client-side copy starts as transparent black, because GL leaves the
    // contents undefined when no data is given. A size of 64 needs 64 * 64 * 4 = 16384 bytes.
    zeros.assign(size_t(size) * size_t(size) * 4, 0);
    initial = zeros.data();
  }
  glBindTexture(GL_TEXTURE_2D, glTextures_[slot]);
  UsePlainPixelTransfers(4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE, initial);
  // Only level 0 is ever filled; sampling stays there.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  CheckGlErrors("CreateTexture");
  return true;
}

uint8_t* OpenGlDevice::LockLevel0(int slot, int* pitch) {
  return textures_.Lock(slot, pitch);
}

void OpenGlDevice::UnlockLevel0(int slot) {
  // When the table refuses the unlock there is nothing to send. Otherwise the whole level is
  // uploaded, however little was written while it was locked.
  if (!textures_.Unlock(slot)) return;
  const TextureTable::Slot& s = *textures_.Find(slot);
  glBindTexture(GL_TEXTURE_2D, glTextures_[slot]);
  UsePlainPixelTransfers(4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, s.size, s.size, GL_BGRA, GL_UNSIGNED_BYTE,
                  s.level0.data());
  CheckGlErrors("UnlockLevel0");
}

// Reads what GL holds, not the client-side copy: a texture filled by CopyBackBufferToTexture has
// its picture only there. The caller provides size * size * 4 bytes.
bool OpenGlDevice::ReadTextureLevel0(int slot, uint8_t* out) {
  if (!textures_.Find(slot) || !out) return false;
  glBindTexture(GL_TEXTURE_2D, glTextures_[slot]);
  UsePlainPixelTransfers(4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, out);
  CheckGlErrors("ReadTextureLevel0");
  return true;
}

int OpenGlDevice::TextureSize(int slot) const {
  return textures_.SizeOf(slot);
}

TextureType OpenGlDevice::GetTextureType(int slot) const {
  return textures_.TypeOf(slot);
}

bool OpenGlDevice::SetTexture(int stage, int slot) {
  // Only recorded here; BindStageTextures binds it at the next draw.
  return gfx::SetTexture(state_, stage, slot);
}

// --- Frame ---------------------------------------------------------------------------------------

bool OpenGlDevice::SetViewport(const Viewport& viewport) {
  // GL learns of the new viewport at the next BindBackBuffer, which every clear, draw and text
  // output goes through.
  return gfx::SetViewport(state_, viewport);
}

// Makes the back buffer the target and applies the recorded viewport. It comes first in clears,
// draws and text output, since presenting and copying leave other framebuffer, viewport or scissor
// settings behind.
void OpenGlDevice::BindBackBuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
  const Viewport& v = state_.viewport;
  // GL state the device does not manage but relies on, put back in case other code in the same
  // context (the editor's widgets) changed it. Direct3D does not dither by default.
  for (GLenum cap : {GL_DITHER, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE,
                     GL_SAMPLE_ALPHA_TO_COVERAGE, GL_RASTERIZER_DISCARD, GL_COLOR_LOGIC_OP,
                     GL_FRAMEBUFFER_SRGB, GL_MULTISAMPLE}) {
    glDisable(cap);
  }
  // The framebuffer's rows are stored top first, so rows count as in Direct3D.
  glViewport(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
  glDepthRange(v.minZ, v.maxZ);
  // The GL viewport limits neither clears nor the width of lines reaching over its edge; the
  // scissor holds both inside the rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
}

void OpenGlDevice::Clear(uint32_t flags, uint32_t color, float z) {
  GLbitfield mask = 0;
  BindBackBuffer();
  if (flags & kClearTarget) {
    const ColorValue c = ColorFromArgb(color);
    glClearColor(c.r, c.g, c.b, c.a);
    // A clear obeys the colour mask, so all four channels must be open.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (flags & kClearZBuffer) {
    // The depth is held to 0..1: a z of 1.5 clears to 1.
    glClearDepth(std::clamp(z, 0.0f, 1.0f));
    glDepthMask(GL_TRUE);  // a clear ignores the depth-write state
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  // With neither flag set the call clears nothing, though the back buffer has been bound.
  if (mask) glClear(mask);
  CheckGlErrors("Clear");
}

void OpenGlDevice::BeginScene() {
  // The flag alone opens the scene; the draw functions and DrawText test it before they do
  // anything.
  inScene_ = true;
}
void OpenGlDevice::EndScene() {
  inScene_ = false;
}

void OpenGlDevice::Present() {
  // Submits the commands still queued, so the triangle count towards the next flush starts again
  // from zero.
  glFlush();
  trianglesSinceFlush_ = 0;
  ++presentedFrames_;
  // The handler runs last, when the frame has been submitted and counted.
  if (presentHandler_) presentHandler_();
}

// --- States --------------------------------------------------------------------------------------

bool OpenGlDevice::SetTransform(TransformType type, const Matrix& m) {
  return gfx::SetTransform(state_, type, m);
}

bool OpenGlDevice::SetRenderState(RenderState state, uint32_t value) {
  // Takes effect at the next draw, when ApplyRasterState, PackFixedFunction or PrepareDraw reads
  // it from state_.
  return gfx::SetRenderState(state_, state, value);
}

bool OpenGlDevice::SetTextureStageState(int stage, StageState state, uint32_t value) {
  return gfx::SetTextureStageState(state_, stage, state, value);
}

bool OpenGlDevice::SetSamplerState(int sampler, SamplerState state, uint32_t value) {
  if (!gfx::SetSamplerState(state_, sampler, state, value)) return false;
  // Filters go to GL at once, unlike the other states. The displacement map sampler is accepted
  // and recorded but has no sampler object, and its number must not index samplers_.
  if (sampler != kDisplacementMapSampler) UpdateSampler(sampler);
  return true;
}

void OpenGlDevice::UpdateSampler(int stage) {
  const StageSettings& st = state_.stages[stage];
  glSamplerParameteri(samplers_[stage], GL_TEXTURE_MAG_FILTER, GlFilter(st.magFilter));
  glSamplerParameteri(samplers_[stage], GL_TEXTURE_MIN_FILTER, GlFilter(st.minFilter));
}

bool OpenGlDevice::SetLight(int index, const Light& light) {
  return gfx::SetLight(state_, index, light);
}

bool OpenGlDevice::LightEnable(int index, bool enable) {
  return gfx::LightEnable(state_, index, enable);
}

bool OpenGlDevice::SetMaterial(const Material& material) {
  return gfx::SetMaterial(state_, material);
}

// --- Draws ---------------------------------------------------------------------------------------

void OpenGlDevice::ApplyRasterState() {
  const DeviceState& s = state_;
  BindBackBuffer();
  if (s.zEnable) {
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so geometry drawn a second time at the same place still shows.
    glDepthFunc(GL_LEQUAL);
  } else {
    // In OpenGL this also stops depth writes, whatever the mask set below says.
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(s.zWriteEnable ? GL_TRUE : GL_FALSE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Direct3D's front faces wind clockwise on screen; with the rows stored top first the picture
  // is mirrored in OpenGL's window space, where they therefore wind anticlockwise.
  glFrontFace(GL_CCW);
  if (s.cullMode == kCullNone) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    // Front faces are the clockwise ones of Direct3D, so culling clockwise faces means culling
    // GL's front, and any other culling mode its back.
    glCullFace(s.cullMode == kCullCw ? GL_FRONT : GL_BACK);
  }
  const GLenum fill = s.fillMode == kFillWireframe ? GL_LINE
                      : s.fillMode == kFillPoint   ? GL_POINT
                                                   : GL_FILL;
  glPolygonMode(GL_FRONT_AND_BACK, fill);
  if (s.alphaBlendEnable) {
    glEnable(GL_BLEND);
    glBlendEquation(GlBlendEquation(s.blendOp));
    glBlendFunc(GlBlendFactor(s.srcBlend), GlBlendFactor(s.destBlend));
  } else {
    glDisable(GL_BLEND);
  }
  // Flat shading takes the first vertex's colours, as Direct3D does.
  glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
}

// Gives each stage the texture unit of the same number, with its sampler. The samplers must be
// bound again for each draw because text output and DrawBackBufferTo take the one on unit 0 away.
void OpenGlDevice::BindStageTextures() {
  for (int i = 0; i < kTextureStages; ++i) {
    const int slot = state_.stages[i].texture;
    glActiveTexture(GLenum(GL_TEXTURE0 + i));
    glBindTexture(GL_TEXTURE_2D, slot == kNoTexture ? 0 : glTextures_[slot]);
    glBindSampler(GLuint(i), samplers_[i]);
  }
  // Functions such as CreateTexture and UnlockLevel0 bind to whatever unit is active; going back
  // to unit 0 keeps them off the higher stages.
  glActiveTexture(GL_TEXTURE0);
}

bool OpenGlDevice::Draw(PrimitiveType type, int primitiveCount, const MeshVertex* vertices) {
  return DrawVertices(type, primitiveCount, vertices, true);
}

bool OpenGlDevice::Draw(PrimitiveType type, int primitiveCount, const PositionVertex* vertices) {
  return DrawVertices(type, primitiveCount, vertices, false);
}

// Brings GL in line with the recorded state, then sets up the program. With a pass active, the
// effect's matrices and the few device uniforms it uses are sent; otherwise the state is packed
// into the uniform block. The mesh flag tells that block which attributes the vertices carry.
void OpenGlDevice::PrepareDraw(bool mesh) {
  ApplyRasterState();
  BindStageTextures();
  if (effects_.activePass() >= 0) {
    // An active pass implies a loaded effect, so neither lookup is tested. Handle and pass number
    // index the programs LoadEffect stored.
    const EffectTable::Entry& e = *effects_.Find(effects_.activeEffect());
    const EffectPass& p =
        effectPrograms_[size_t(effects_.activeEffect())][size_t(effects_.activePass())];
    glUseProgram(p.program);
    UploadMatrix(p.worldView, e.worldView);
    UploadMatrix(p.projection, e.projection);
    const PixelOffset offset = HalfPixelOffset(state_.viewport);
    // A location of -1 means that the effect's program does not use this uniform.
    if (p.pixelOffset >= 0) glUniform2f(p.pixelOffset, offset.x, offset.y);
    if (p.alphaFunc >= 0) {
      // GL's core profile has no alpha test, so the shader does the comparison; a disabled test is
      // passed on as one that lets everything through.
      glUniform1i(p.alphaFunc,
                  GLint(state_.alphaTestEnable ? state_.alphaFunc : uint32_t(kCmpAlways)));
    }
    if (p.alphaRef >= 0) glUniform1i(p.alphaRef, GLint(state_.alphaRef));
  } else {
    glUseProgram(state_.shadeMode == kShadeFlat ? flatProgram_ : gouraudProgram_);
    const FixedFunctionBlock block = PackFixedFunction(state_, mesh);
    // This also binds the buffer to the general uniform target, which the glBufferSubData call
    // below writes through.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFixedFunctionBinding, fixedBlock_);
    // lastBlock_ mirrors the contents of the buffer, so draws with unchanged state skip the
    // upload. The comparison is bytewise over the whole block. Flat and smooth programs read the
    // same buffer, so switching between them needs no new upload.
    if (!blockValid_ || std::memcmp(&block, &lastBlock_, sizeof(block)) != 0) {
      glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
      lastBlock_ = block;
      blockValid_ = true;
    }
  }
}

bool OpenGlDevice::InvisibleMesh(const MeshVertex* vertices, int count) const {
  // A fixed-function draw wholly beyond one side of the view volume gives no pixel (an
  // effect's own vertex stage may put its vertices anywhere).
  return effects_.activePass() < 0 &&
         OutsideViewVolume(Multiply(state_.world, state_.view), state_.projection, vertices, count);
}

// Common path of both Draw overloads. Triangle lists of mesh vertices are reduced to distinct
// vertices plus indices and go on to DrawSharedTriangles; lines and position-only vertices are
// uploaded and drawn as they come.
bool OpenGlDevice::DrawVertices(PrimitiveType type, int primitiveCount, const void* vertices,
                                bool mesh) {
  const int count = VertexCount(type, primitiveCount);
  if (count < 0 || !inScene_) return false;
  // An empty draw succeeds even with a null pointer, which is why the pointer is tested only
  // afterwards.
  if (count == 0) return true;
  if (!vertices) return false;
  if (mesh && type == PrimitiveType::kTriangleList) {
    const auto* list = static_cast<const MeshVertex*>(vertices);
    // Leaving out geometry that cannot be seen counts as a successful draw.
    if (InvisibleMesh(list, count)) return true;
    // Each distinct vertex of the list is transformed once; the meshes repeat every grid point
    // in six triangles.
    shared_.Build(list, count);
    return DrawSharedTriangles(primitiveCount, shared_.distinct().data(), shared_.distinct().size(),
                               shared_.indices().data());
  }
  PrepareDraw(mesh);
  // Upload also binds the vertex array of the layout, which the draw call below needs.
  const GLint first = vertices_.Upload(vertices, size_t(count), mesh);
  if (first < 0) return false;
  if (!mesh) {
    // Attributes a position-only vertex lacks: no normal, white, coordinates (0, 0).
    glVertexAttrib3f(kAttribNormal, 0, 0, 0);
    // These are the current values GL supplies for attributes whose arrays are disabled, as they
    // are in the position-only vertex array.
    glVertexAttrib4f(kAttribDiffuse, 1, 1, 1, 1);
    glVertexAttrib2f(kAttribTexCoord, 0, 0);
  }
  glDrawArrays(GlPrimitive(type), first, count);
  // Unbinding keeps later index buffer bindings by other code from being recorded in this vertex
  // array.
  glBindVertexArray(0);
  CheckGlErrors("Draw");
  return true;
}

bool OpenGlDevice::DrawIndexed(int triangleCount, const MeshVertex* vertices, int vertexCount,
                               const uint32_t* indices) {
  if (!inScene_ || !IsIndexedTriangleList(triangleCount, vertices, vertexCount, indices)) {
    return false;
  }
  // The input has been validated by now, so an empty list or one out of view succeeds without
  // touching GL.
  if (triangleCount == 0 || InvisibleMesh(vertices, vertexCount)) return true;
  return DrawSharedTriangles(triangleCount, vertices, size_t(vertexCount), indices);
}

// Draws an indexed list of mesh triangles: drops the faces the cull mode would remove, sets up
// state, streams both arrays and issues one draw. DrawVertices and DrawIndexed have already
// checked the input and the scene flag.
bool OpenGlDevice::DrawSharedTriangles(int triangleCount, const MeshVertex* distinct,
                                       size_t distinctCount, const uint32_t* indexList) {
  size_t indexCount = size_t(triangleCount) * 3;
  // The faces the cull mode removes need not reach the rasterizer at all (an effect's own
  // vertex stage may place the vertices elsewhere).
  if (effects_.activePass() < 0 && state_.cullMode != kCullNone) {
    // Row vectors multiply from the left, so the matrix applied first stands first: world, view,
    // projection.
    const Matrix wvp = Multiply(Multiply(state_.world, state_.view), state_.projection);
    // The kept triangles are written to facing_ and their index count replaces the old one: if 1
    // of 2 triangles remains, 6 becomes 3. The vertices stay as they are, so the indices keep
    // their meaning.
    indexCount = KeepFacingTriangles(wvp, state_.viewport, state_.cullMode, distinct, distinctCount,
                                     indexList, indexCount, &facing_, &faceScratch_);
    indexList = facing_.data();
    // Nothing faces the viewer, so the draw is complete before any GL state is changed.
    if (indexCount == 0) return true;
  }
  PrepareDraw(true);
  const GLint first = vertices_.Upload(distinct, distinctCount, true);
  // Indices follow the vertices and are skipped when the vertex upload failed; one test then
  // catches either failure.
  const GLintptr indices = first < 0 ? -1 : vertices_.UploadIndices(indexList, indexCount);
  if (indices < 0) return false;
  // GL adds first to each index, so the list can be used unchanged wherever the vertices landed:
  // index 5 with first = 120 reads vertex 125.
  glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(indices), first);
  glBindVertexArray(0);
  CheckGlErrors("DrawIndexed");
  // Handing the rasterizer what has been submitted every few thousand triangles lets a
  // renderer that rasterizes on other threads (llvmpipe) draw them while this thread goes on.
  trianglesSinceFlush_ += triangleCount;
  // The count is of triangles before culling: three draws of 3000 reach 9000, and the third one
  // flushes.
  if (trianglesSinceFlush_ >= kTrianglesPerFlush) {
    glFlush();
    trianglesSinceFlush_ = 0;
  }
  return true;
}

// --- Back buffer ---------------------------------------------------------------------------------

bool OpenGlDevice::ReadBackBuffer(const Rect& area, uint8_t* out) {
  // The area must lie within the back buffer. The caller provides width * height * 4 bytes, so 100
  // x 50 pixels take 20000.
  if (!out || !IsBackBufferArea(area)) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  UsePlainPixelTransfers(4);
  // Row 0 is the top of the picture, so the top edge goes in as it is and the rows come out top
  // first.
  glReadPixels(area.left, area.top, area.right - area.left, area.bottom - area.top, GL_BGRA,
               GL_UNSIGNED_BYTE, out);
  CheckGlErrors("ReadBackBuffer");
  return true;
}

bool OpenGlDevice::CopyBackBufferToTexture(int slot) {
  const TextureTable::Slot* s = textures_.Find(slot);
  // Render target slots alone can receive the picture; an unknown slot or another type fails
  // before any binding changes.
  if (!s || s->type != TextureType::kRenderTarget) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         glTextures_[slot], 0);
  // A blit obeys the scissor, which would otherwise cut the copy down to the last viewport. The
  // next BindBackBuffer turns it on again.
  glDisable(GL_SCISSOR_TEST);
  // Both store their top row first: the back buffer's row 0 becomes the texture's row 0.
  glBlitFramebuffer(0, 0, kBackBufferWidth, kBackBufferHeight, 0, 0, s->size, s->size,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The texture is detached again so that the helper framebuffer does not hold on to it between
  // copies.
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
  CheckGlErrors("CopyBackBufferToTexture");
  return true;
}

// Stretches the back buffer over a width x height area of another framebuffer. It leaves that
// framebuffer bound and its own state set; the next draw or clear goes back through
// BindBackBuffer.
void OpenGlDevice::DrawBackBufferTo(GLuint target, int width, int height) {
  if (width <= 0 || height <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUseProgram(presentProgram_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colorTexture_);
  // Without a sampler object the filter and clamping set on the texture itself apply, not those of
  // stage 0.
  glBindSampler(0, 0);
  glBindVertexArray(emptyVao_);
  // No vertex data is bound: four vertices form the two triangles of the strip, and the shader has
  // to place them without attributes.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  CheckGlErrors("DrawBackBufferTo");
}

// --- Effects -------------------------------------------------------------------------------------

int OpenGlDevice::LoadEffect(std::string_view source, std::string* error) {
  EffectSource parsed;
  if (!ParseDeviceEffect(source, &parsed, error)) return -1;
  // Programs are gathered locally and a handle is taken only after all of them have built, so a
  // failure leaves the effect table as it was.
  std::vector<EffectPass> passes;
  for (size_t i = 0; i < parsed.passes.size(); ++i) {
    std::string why;
    EffectPass pass;
    pass.program = BuildProgram(EffectVertexShader(parsed.passes[i].vertex),
                                EffectFragmentShader(parsed.passes[i].fragment), &why);
    if (!pass.program) {
      // The passes that did build belong to nobody yet and must be deleted here. The message
      // counts passes from 0.
      for (EffectPass& p : passes) glDeleteProgram(p.program);
      if (error) *error = "pass " + std::to_string(i) + ": " + why;
      return -1;
    }
    SetSamplerUnits(pass.program);
    // The locations are looked up once. A uniform the pass does not use gives -1, which
    // PrepareDraw and UploadMatrix skip.
    pass.worldView = glGetUniformLocation(pass.program, "MatWorldView");
    pass.projection = glGetUniformLocation(pass.program, "MatProj");
    pass.pixelOffset = glGetUniformLocation(pass.program, "DevicePixelOffset");
    pass.alphaFunc = glGetUniformLocation(pass.program, "DeviceAlphaFunc");
    pass.alphaRef = glGetUniformLocation(pass.program, "DeviceAlphaRef");
    passes.push_back(pass);
  }
  CheckGlErrors("LoadEffect");
  const int handle = effects_.Add(int(passes.size()));
  // The handle serves as the index into effectPrograms_, so the list grows to reach it: handle 3
  // needs a size of 4.
  if (effectPrograms_.size() <= size_t(handle)) effectPrograms_.resize(size_t(handle) + 1);
  effectPrograms_[size_t(handle)] = std::move(passes);
  return handle;
}

void OpenGlDevice::ReleaseEffect(int handle) {
  // An unknown handle is ignored, and it has to be ruled out before it is used as an index below.
  if (!effects_.Find(handle)) return;
  effects_.Release(handle);
  for (EffectPass& p : effectPrograms_[size_t(handle)]) glDeleteProgram(p.program);
  // Emptying the list keeps the destructor from deleting the same programs again; the entry itself
  // stays, so other handles keep their places.
  effectPrograms_[size_t(handle)].clear();
}

bool OpenGlDevice::SetEffectMatrix(int handle, std::string_view name, const Matrix& m) {
  // The matrix waits in the effect table until PrepareDraw sends it with the next draw of an
  // active pass.
  return effects_.SetMatrix(handle, name, m);
}

bool OpenGlDevice::SetEffectTechnique(int handle, std::string_view name) {
  return effects_.SetTechnique(handle, name);
}

int OpenGlDevice::BeginEffect(int handle) {
  return effects_.Begin(handle);
}

bool OpenGlDevice::BeginEffectPass(int handle, int pass) {
  // No program is bound here; from now on PrepareDraw finds the active pass and takes its program
  // instead of the fixed-function one.
  return effects_.BeginPass(handle, pass);
}

void OpenGlDevice::EndEffectPass(int handle) {
  effects_.EndPass(handle);
}

void OpenGlDevice::EndEffect(int handle) {
  effects_.End(handle);
}

// --- Text ----------------------------------------------------------------------------------------

bool OpenGlDevice::DrawText(std::string_view text, const Rect& rect, uint32_t color) {
  if (!text_.ready() || !inScene_) return false;
  const Viewport& v = state_.viewport;
  // The rectangle is relative to the viewport, while the text drawer counts in back-buffer pixels.
  const int originX = int(v.x) + rect.left, originY = int(v.y) + rect.top;
  // The clip is the part of the rectangle inside the viewport. With a viewport at x = 100, 200
  // wide, and a rectangle from -10 to 250, the text starts at 90 but shows only from 100 to 300.
  Rect clip{std::max(originX, int(v.x)), std::max(originY, int(v.y)),
            std::min(int(v.x) + rect.right, int(v.x + v.width)),
            std::min(int(v.y) + rect.bottom, int(v.y + v.height))};
  BindBackBuffer();
  // An empty clip draws nothing and still counts as success. The viewport and scissor the text
  // sets are replaced by the next BindBackBuffer.
  text_.Draw(text, originX, originY, clip, color);
  return true;
}

}  // namespace quob::gfx
