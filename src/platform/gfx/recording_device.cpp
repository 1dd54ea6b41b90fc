/*
 * Carries out device calls on the CPU without rasterising anything, and keeps a textual log of
 * them along with a full record of each accepted, non-empty draw. State, texture and effect calls
 * run against state_, textures_ and effects_, and their result goes into the log, so a rejected
 * call still leaves an entry. Draws pass through Keep, which stores the vertices with the state
 * and effect pass in force. Draws and text are accepted only between BeginScene and EndScene. The
 * back buffer is plain memory that Clear alone paints, while ReadBackBuffer and
 * CopyBackBufferToTexture read it.
 */
#include "platform/gfx/recording_device.h"

#include <cstdio>
#include <cstring>

#include "platform/gfx/device_names.h"
#include "platform/gfx/effect_format.h"

namespace quob::gfx {

namespace {

// Columns are separated by a space, rows by "; ", and the last element closes the bracket, so an
// identity matrix gives four groups of four numbers inside one pair of brackets.
std::string Text(const Matrix& m) {
  std::string t = "[";
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) t += FloatText(m.m[r][c]) + (c < 3 ? " " : r < 3 ? "; " : "]");
  }
  return t;
}

std::string Text(const ColorValue& c) {
  return "(" + FloatText(c.r) + " " + FloatText(c.g) + " " + FloatText(c.b) + " " + FloatText(c.a) +
         ")";
}

std::string Text(const Vector3& v) {
  return "(" + FloatText(v.x) + " " + FloatText(v.y) + " " + FloatText(v.z) + ")";
}

}  // namespace

RecordingDevice::RecordingDevice(int initialTextureSize)
    : backBuffer_(size_t(kBackBufferWidth) * kBackBufferHeight * 4, 0) {
  // Creating the slot textures goes through this device, so the log is emptied afterwards and a
  // new device starts without entries from its own setup.
  CreateSlotTextures(*this, initialTextureSize);
  ClearLog();
}

std::vector<std::string> RecordingDevice::CallTexts() const {
  std::vector<std::string> texts;
  texts.reserve(calls_.size());
  for (const Call& c : calls_) texts.push_back(c.text);
  return texts;
}

// Empties only the two logs. The device state, textures, effects, back buffer contents and
// presentCount_ carry on, so a later draw record still shows states set before the clearing.
void RecordingDevice::ClearLog() {
  calls_.clear();
  draws_.clear();
}

// Callers pass the operation itself as the second argument, so it has already run when the entry
// is added. Returning the flag unchanged lets them log and return in one statement.
bool RecordingDevice::Log(std::string text, bool accepted) {
  calls_.push_back({std::move(text), accepted});
  return accepted;
}

// --- Textures ------------------------------------------------------------------------------------

bool RecordingDevice::CreateTexture(int slot, TextureType type, int size) {
  return Log("CreateTexture(" + std::to_string(slot) + ", " + Name(type) + ", " +
                 std::to_string(size) + ")",
             textures_.Create(slot, type, size));
}

uint8_t* RecordingDevice::LockLevel0(int slot, int* pitch) {
  uint8_t* texels = textures_.Lock(slot, pitch);
  Log("LockLevel0(" + std::to_string(slot) + ")", texels != nullptr);
  return texels;
}

void RecordingDevice::UnlockLevel0(int slot) {
  Log("UnlockLevel0(" + std::to_string(slot) + ")", textures_.Unlock(slot));
}

// A query, so it adds no entry to the log. The caller's buffer must have room for the whole of
// level 0; an unknown slot or a null buffer returns false and writes nothing.
bool RecordingDevice::ReadTextureLevel0(int slot, uint8_t* out) {
  const TextureTable::Slot* s = textures_.Find(slot);
  if (!s || !out) return false;
  std::memcpy(out, s->level0.data(), s->level0.size());
  return true;
}

int RecordingDevice::TextureSize(int slot) const {
  return textures_.SizeOf(slot);
}

TextureType RecordingDevice::GetTextureType(int slot) const {
  return textures_.TypeOf(slot);
}

bool RecordingDevice::SetTexture(int stage, int slot) {
  // The gfx:: qualifier is needed here and in the other state setters: inside the class the plain
  // name finds the member, which hides the free function that works on state_.
  return Log("SetTexture(" + std::to_string(stage) + ", " + std::to_string(slot) + ")",
             gfx::SetTexture(state_, stage, slot));
}

// --- Frame ---------------------------------------------------------------------------------------

bool RecordingDevice::SetViewport(const Viewport& v) {
  return Log("SetViewport(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " +
                 std::to_string(v.width) + ", " + std::to_string(v.height) + ", " +
                 FloatText(v.minZ) + ", " + FloatText(v.maxZ) + ")",
             gfx::SetViewport(state_, v));
}

// Only the colour target has any storage, so the depth value is logged and otherwise ignored, and
// without kClearTarget no pixel changes. The fill covers just the current viewport, which must lie
// inside the back buffer because pixel offsets are computed straight from it.
void RecordingDevice::Clear(uint32_t flags, uint32_t color, float z) {
  Log("Clear(" + std::to_string(flags) + ", " + HexText(color) + ", " + FloatText(z) + ")", true);
  if (!(flags & kClearTarget)) return;
  // The colour has alpha in its top byte and is stored blue first: 0xFF102030 becomes the bytes 30
  // 20 10 FF.
  const uint8_t bgra[4] = {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16),
                           uint8_t(color >> 24)};
  const Viewport& v = state_.viewport;
  for (uint32_t y = v.y; y < v.y + v.height; ++y) {
    for (uint32_t x = v.x; x < v.x + v.width; ++x) {
      std::memcpy(&backBuffer_[(size_t(y) * kBackBufferWidth + x) * 4], bgra, 4);
    }
  }
}

void RecordingDevice::BeginScene() {
  Log("BeginScene()", true);
  // A flag, not a depth count: after two BeginScene calls a single EndScene already makes draws
  // fail.
  inScene_ = true;
}

void RecordingDevice::EndScene() {
  Log("EndScene()", true);
  inScene_ = false;
}

void RecordingDevice::Present() {
  Log("Present()", true);
  ++presentCount_;
}

// --- States --------------------------------------------------------------------------------------

bool RecordingDevice::SetTransform(TransformType type, const Matrix& m) {
  return Log("SetTransform(" + Name(type) + ", " + Text(m) + ")",
             gfx::SetTransform(state_, type, m));
}

bool RecordingDevice::SetRenderState(RenderState state, uint32_t value) {
  return Log("SetRenderState(" + Name(state) + ", " + StateValueText(state, value) + ")",
             gfx::SetRenderState(state_, state, value));
}

bool RecordingDevice::SetTextureStageState(int stage, StageState state, uint32_t value) {
  return Log("SetTextureStageState(" + std::to_string(stage) + ", " + Name(state) + ", " +
                 StateValueText(state, value) + ")",
             gfx::SetTextureStageState(state_, stage, state, value));
}

bool RecordingDevice::SetSamplerState(int sampler, SamplerState state, uint32_t value) {
  return Log("SetSamplerState(" + std::to_string(sampler) + ", " + Name(state) + ", " +
                 std::to_string(value) + ")",
             gfx::SetSamplerState(state_, sampler, state, value));
}

bool RecordingDevice::SetLight(int index, const Light& l) {
  std::string text = "SetLight(" + std::to_string(index) + ", ";
  // A type outside the two named ones is printed as its number, so the entry still shows what was
  // passed.
  text += l.type == LightType::kPoint         ? "POINT"
          : l.type == LightType::kDirectional ? "DIRECTIONAL"
                                              : std::to_string(uint32_t(l.type));
  text += ", diffuse " + Text(l.diffuse) + ", specular " + Text(l.specular) + ", ambient " +
          Text(l.ambient) + ", position " + Text(l.position) + ", direction " + Text(l.direction) +
          ", range " + FloatText(l.range) + ", falloff " + FloatText(l.falloff) + ", attenuation " +
          FloatText(l.attenuation0) + " " + FloatText(l.attenuation1) + " " +
          FloatText(l.attenuation2) + ")";
  return Log(std::move(text), gfx::SetLight(state_, index, l));
}

bool RecordingDevice::LightEnable(int index, bool enable) {
  return Log("LightEnable(" + std::to_string(index) + ", " + (enable ? "1" : "0") + ")",
             gfx::LightEnable(state_, index, enable));
}

bool RecordingDevice::SetMaterial(const Material& m) {
  return Log("SetMaterial(diffuse " + Text(m.diffuse) + ", ambient " + Text(m.ambient) +
                 ", specular " + Text(m.specular) + ", emissive " + Text(m.emissive) + ", power " +
                 FloatText(m.power) + ")",
             gfx::SetMaterial(state_, m));
}

// --- Draws ---------------------------------------------------------------------------------------

void RecordingDevice::Keep(DrawRecord record) {
  record.state = state_;
  record.effect = effects_.activeEffect();
  record.effectPass = effects_.activePass();
  draws_.push_back(std::move(record));
}

template <typename V>
bool RecordingDevice::RecordDraw(PrimitiveType type, int primitiveCount, const V* vertices,
                                 const char* format) {
  const int count = VertexCount(type, primitiveCount);
  // A negative count means the type and primitive count don't make a valid draw. Null vertices are
  // accepted only when there is nothing to read.
  const bool ok = count >= 0 && inScene_ && (count == 0 || vertices);
  Log("Draw(" + Name(type) + ", " + std::to_string(primitiveCount) + ", " + format + ")", ok);
  // An empty draw succeeds and is logged, but makes no DrawRecord, so the call log can hold more
  // accepted draws than draws_ has records.
  if (!ok || count == 0) return ok;
  DrawRecord record;
  record.type = type;
  record.primitiveCount = primitiveCount;
  // The choice must be made at compile time, since each vertex type fits only its own vector and
  // the other branch would not compile.
  if constexpr (std::is_same_v<V, MeshVertex>) {
    record.meshVertices.assign(vertices, vertices + count);
  } else {
    record.positions.assign(vertices, vertices + count);
  }
  Keep(std::move(record));
  return true;
}

bool RecordingDevice::Draw(PrimitiveType type, int primitiveCount, const MeshVertex* vertices) {
  return RecordDraw(type, primitiveCount, vertices, "mesh");
}

bool RecordingDevice::Draw(PrimitiveType type, int primitiveCount, const PositionVertex* vertices) {
  return RecordDraw(type, primitiveCount, vertices, "positions");
}

bool RecordingDevice::DrawIndexed(int triangleCount, const MeshVertex* vertices, int vertexCount,
                                  const uint32_t* indices) {
  // The indices are checked before the loop below uses them to address the vertices.
  const bool ok = inScene_ && IsIndexedTriangleList(triangleCount, vertices, vertexCount, indices);
  Log("DrawIndexed(" + std::to_string(triangleCount) + ", " + std::to_string(vertexCount) + ")",
      ok);
  if (!ok || triangleCount == 0) return ok;
  DrawRecord record;
  record.type = PrimitiveType::kTriangleList;
  record.primitiveCount = triangleCount;
  record.meshVertices.reserve(size_t(triangleCount) * 3);
  // Expands the indexed mesh into a plain triangle list, so records look the same as those from
  // Draw. Two triangles with indices 0 1 2 2 1 3 store six vertices, with vertices 1 and 2 each
  // stored twice. Counting in size_t keeps the multiplication by three from overflowing int.
  for (size_t k = 0; k < size_t(triangleCount) * 3; ++k) {
    record.meshVertices.push_back(vertices[indices[k]]);
  }
  Keep(std::move(record));
  return true;
}

// --- Back buffer ---------------------------------------------------------------------------------

bool RecordingDevice::ReadBackBuffer(const Rect& area, uint8_t* out) {
  if (!out || !IsBackBufferArea(area)) return false;
  // Rows are written to the output without padding, and right and bottom are exclusive: an area
  // from 10 to 14 across takes 16 bytes per row.
  const size_t rowBytes = size_t(area.right - area.left) * 4;
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(out + size_t(y - area.top) * rowBytes,
                &backBuffer_[(size_t(y) * kBackBufferWidth + size_t(area.left)) * 4], rowBytes);
  }
  return true;
}

bool RecordingDevice::CopyBackBufferToTexture(int slot) {
  TextureTable::Slot* s = textures_.Find(slot);
  const bool ok = s && s->type == TextureType::kRenderTarget;
  Log("CopyBackBufferToTexture(" + std::to_string(slot) + ")", ok);
  if (!ok) return false;
  // Point sampling at the centre of each texel, as the OpenGL device's blit does.
  for (int y = 0; y < s->size; ++y) {
    const int sy = int((2 * int64_t(y) + 1) * kBackBufferHeight / (2 * int64_t(s->size)));
    for (int x = 0; x < s->size; ++x) {
      // Doubling both sides expresses the half-texel centre in integers. With a width of 640 and a
      // texture size of 256, x = 0 reads column 1 and x = 255 reads column 638. The result always
      // stays below the width, so no clamping is needed.
      const int sx = int((2 * int64_t(x) + 1) * kBackBufferWidth / (2 * int64_t(s->size)));
      std::memcpy(&s->level0[(size_t(y) * size_t(s->size) + size_t(x)) * 4],
                  &backBuffer_[(size_t(sy) * kBackBufferWidth + size_t(sx)) * 4], 4);
    }
  }
  return true;
}

// --- Effects -------------------------------------------------------------------------------------

int RecordingDevice::LoadEffect(std::string_view source, std::string* error) {
  EffectSource parsed;
  const bool ok = ParseDeviceEffect(source, &parsed, error);
  // Only the number of passes is registered; the parsed source is dropped, as nothing here runs
  // shaders. A parse failure yields the handle -1 and is logged with 0 passes.
  const int handle = ok ? effects_.Add(int(parsed.passes.size())) : -1;
  Log("LoadEffect(" + std::to_string(ok ? parsed.passes.size() : 0) + " passes) -> " +
          std::to_string(handle),
      ok);
  return handle;
}

void RecordingDevice::ReleaseEffect(int handle) {
  // The handle is looked up before the release, so the entry tells whether it was known when the
  // call came in.
  Log("ReleaseEffect(" + std::to_string(handle) + ")", effects_.Find(handle) != nullptr);
  effects_.Release(handle);
}

bool RecordingDevice::SetEffectMatrix(int handle, std::string_view name, const Matrix& m) {
  return Log(
      "SetEffectMatrix(" + std::to_string(handle) + ", " + std::string(name) + ", " + Text(m) + ")",
      effects_.SetMatrix(handle, name, m));
}

bool RecordingDevice::SetEffectTechnique(int handle, std::string_view name) {
  return Log("SetEffectTechnique(" + std::to_string(handle) + ", " + std::string(name) + ")",
             effects_.SetTechnique(handle, name));
}

int RecordingDevice::BeginEffect(int handle) {
  // Runs before logging because the entry's text includes the pass count, and a count of zero or
  // less marks the call as rejected.
  const int passes = effects_.Begin(handle);
  Log("BeginEffect(" + std::to_string(handle) + ") -> " + std::to_string(passes), passes > 0);
  return passes;
}

bool RecordingDevice::BeginEffectPass(int handle, int pass) {
  return Log("BeginEffectPass(" + std::to_string(handle) + ", " + std::to_string(pass) + ")",
             effects_.BeginPass(handle, pass));
}

void RecordingDevice::EndEffectPass(int handle) {
  // Compared before EndPass changes the active pass. A mismatched handle is logged as rejected but
  // still handed to EndPass.
  Log("EndEffectPass(" + std::to_string(handle) + ")", effects_.activeEffect() == handle);
  effects_.EndPass(handle);
}

void RecordingDevice::EndEffect(int handle) {
  Log("EndEffect(" + std::to_string(handle) + ")", effects_.Find(handle) != nullptr);
  effects_.End(handle);
}

// Text leaves only a log entry, with no DrawRecord and no change to the back buffer. Being inside
// a scene is the sole condition, and the string is inserted as is, without escaping quotes.
bool RecordingDevice::DrawText(std::string_view text, const Rect& r, uint32_t color) {
  return Log("DrawText(\"" + std::string(text) + "\", " + std::to_string(r.left) + ", " +
                 std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
                 std::to_string(r.bottom) + ", " + HexText(color) + ")",
             inScene_);
}

}  // namespace quob::gfx
