// The reference scene drawn as the 3D view draws it, headless on the OpenGL device (Mesa's
// llvmpipe here): frames per second and milliseconds per frame, with the split of the work:
//   mesh build ms  building the scene's meshes, one after another on one thread (the renderer
//                  builds them on a worker thread while the device draws);
//   device ms      the render thread inside device calls: submission, and the wait for
//                  rasterization at the end (each frame ends by reading a pixel back);
//   walk ms        the render thread elsewhere: the renderer's own work and any wait for a mesh.

#include <benchmark/benchmark.h>

#if QUOB_HAVE_GFX

#include <chrono>
#include <memory>
#include <string>

#include "platform/gfx/headless_context.h"
#include "platform/gfx/opengl_device.h"
#include "reference_scene.h"
#include "render/frame.h"
#include "scene/camera_transform.h"
#include "scene/mesh_builder.h"
#include "scene/scene_access.h"

namespace {

using namespace quob;
using Clock = std::chrono::steady_clock;

// Forwards every call to the device and adds up the time spent inside.
class TimedDevice final : public gfx::Device {
  // Runs f and adds its wall-clock time to seconds. The result is held in a variable so that the
  // clock is read after the call and before returning; f must therefore return a value, and the
  // void methods below yield a dummy true through the comma operator.
  template <typename F>
  auto Time(F f) {
    const Clock::time_point start = Clock::now();
    auto result = f();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    return result;
  }

 public:
  // Keeps only a reference, so the wrapped device must outlive this object.
  explicit TimedDevice(gfx::Device& d) : d_(d) {}
  // Running total in seconds, never reset here; the benchmark sets it to zero when its warm-up is
  // over.
  double seconds = 0;

  bool CreateTexture(int slot, gfx::TextureType type, int size) override {
    return Time([&] { return d_.CreateTexture(slot, type, size); });
  }
  // Only the lock call is timed. What the caller writes through the returned pointer before
  // UnlockLevel0 counts as time outside the device.
  uint8_t* LockLevel0(int slot, int* pitch) override {
    return Time([&] { return d_.LockLevel0(slot, pitch); });
  }
  void UnlockLevel0(int slot) override {
    Time([&] { return (d_.UnlockLevel0(slot), true); });
  }
  bool ReadTextureLevel0(int slot, uint8_t* out) override {
    return Time([&] { return d_.ReadTextureLevel0(slot, out); });
  }
  // The const queries go straight through: Time changes seconds, so a const method could not call
  // it.
  int TextureSize(int slot) const override { return d_.TextureSize(slot); }
  gfx::TextureType GetTextureType(int slot) const override { return d_.GetTextureType(slot); }
  bool SetTexture(int stage, int slot) override {
    return Time([&] { return d_.SetTexture(stage, slot); });
  }
  bool SetViewport(const gfx::Viewport& v) override {
    return Time([&] { return d_.SetViewport(v); });
  }
  gfx::Viewport GetViewport() const override { return d_.GetViewport(); }
  void Clear(uint32_t flags, uint32_t color, float z) override {
    Time([&] { return (d_.Clear(flags, color, z), true); });
  }
  void BeginScene() override {
    Time([&] { return (d_.BeginScene(), true); });
  }
  void EndScene() override {
    Time([&] { return (d_.EndScene(), true); });
  }
  void Present() override {
    Time([&] { return (d_.Present(), true); });
  }
  bool SetTransform(gfx::TransformType t, const gfx::Matrix& m) override {
    return Time([&] { return d_.SetTransform(t, m); });
  }
  bool SetRenderState(gfx::RenderState s, uint32_t v) override {
    return Time([&] { return d_.SetRenderState(s, v); });
  }
  bool SetTextureStageState(int stage, gfx::StageState s, uint32_t v) override {
    return Time([&] { return d_.SetTextureStageState(stage, s, v); });
  }
  bool SetSamplerState(int sampler, gfx::SamplerState s, uint32_t v) override {
    return Time([&] { return d_.SetSamplerState(sampler, s, v); });
  }
  bool SetLight(int index, const gfx::Light& l) override {
    return Time([&] { return d_.SetLight(index, l); });
  }
  bool LightEnable(int index, bool enable) override {
    return Time([&] { return d_.LightEnable(index, enable); });
  }
  bool SetMaterial(const gfx::Material& m) override {
    return Time([&] { return d_.SetMaterial(m); });
  }
  bool Draw(gfx::PrimitiveType t, int n, const MeshVertex* v) override {
    return Time([&] { return d_.Draw(t, n, v); });
  }
  bool Draw(gfx::PrimitiveType t, int n, const gfx::PositionVertex* v) override {
    return Time([&] { return d_.Draw(t, n, v); });
  }
  bool DrawIndexed(int n, const MeshVertex* v, int vertexCount, const uint32_t* i) override {
    return Time([&] { return d_.DrawIndexed(n, v, vertexCount, i); });
  }
  bool ReadBackBuffer(const gfx::Rect& r, uint8_t* out) override {
    return Time([&] { return d_.ReadBackBuffer(r, out); });
  }
  bool CopyBackBufferToTexture(int slot) override {
    return Time([&] { return d_.CopyBackBufferToTexture(slot); });
  }
  // Loading and releasing effects is forwarded untimed; if either ran within a frame, its time
  // would show up in "walk ms".
  int LoadEffect(std::string_view source, std::string* error) override {
    return d_.LoadEffect(source, error);
  }
  void ReleaseEffect(int handle) override { d_.ReleaseEffect(handle); }
  bool SetEffectMatrix(int h, std::string_view name, const gfx::Matrix& m) override {
    return Time([&] { return d_.SetEffectMatrix(h, name, m); });
  }
  bool SetEffectTechnique(int h, std::string_view name) override {
    return Time([&] { return d_.SetEffectTechnique(h, name); });
  }
  int BeginEffect(int h) override {
    return Time([&] { return d_.BeginEffect(h); });
  }
  bool BeginEffectPass(int h, int pass) override {
    return Time([&] { return d_.BeginEffectPass(h, pass); });
  }
  void EndEffectPass(int h) override {
    Time([&] { return (d_.EndEffectPass(h), true); });
  }
  void EndEffect(int h) override {
    Time([&] { return (d_.EndEffect(h), true); });
  }
  bool DrawText(std::string_view text, const gfx::Rect& r, uint32_t color) override {
    return Time([&] { return d_.DrawText(text, r, color); });
  }

 private:
  gfx::Device& d_;
};

// Sets up the device and scene, times the mesh builds alone, draws one warm-up frame, then times
// whole frames. Device time is gathered by TimedDevice and the rest is found by subtraction, so
// every device call of a frame has to go through the wrapper, not through gl.
void BM_ReferenceSceneFrame(benchmark::State& st) {
  std::string error;
  auto context = gfx::HeadlessContext::Create(&error);
  std::unique_ptr<gfx::OpenGlDevice> gl;
  // Declared after context, so it is destroyed first, while the context is still there.
  if (context) gl = gfx::OpenGlDevice::Create({}, &error);
  if (!gl) {
    st.SkipWithError(("no OpenGL device: " + error).c_str());
    return;
  }
  auto s = CreateProjectState();
  bench::MakeReferenceScene(*s);
  s->render.animationFrozen = 1;
  s->render.presentationMode = st.range(0);
  // From here on the renderer sees only the wrapper. PrepareDevice adds to its total too, which is
  // one reason for the reset before the loop.
  TimedDevice device(*gl);
  PrepareDevice(*s, device);
  uint8_t pixel[4];
  // The read-back goes through the wrapper as well, so the wait for rasterization is counted as
  // device time and not as walk time.
  const auto frame = [&] {
    Redraw(*s, device);
    device.ReadBackBuffer({0, 0, 1, 1}, pixel);
  };
  // The meshes of the scene built one after another, as the walk meets them.
  const auto buildAll = [&] {
    Scene& scene = CurrentScene(*s);
    for (int k = 0; k < scene.objectCount; ++k) {
      scene.currentObject = uint8_t(k);
      BuildCurrentObject(*s);
    }
    scene.currentObject = 0;
  };
  ComputeCameraRotation(*s);
  // An untimed round first, so that one-time costs such as first allocations stay out of the
  // average.
  buildAll();
  const Clock::time_point buildStart = Clock::now();
  constexpr int kBuilds = 20;
  for (int b = 0; b < kBuilds; ++b) buildAll();
  // The mean of the 20 rounds, in seconds for the whole scene: 1 s in total gives 0.05, shown as
  // 50 ms.
  const double build = std::chrono::duration<double>(Clock::now() - buildStart).count() / kBuilds;

  // The first frame is drawn outside the measurement. The reset must come after it, and before the
  // loop, or "device ms" would include set-up work that total does not.
  frame();
  device.seconds = 0;
  double total = 0;
  for (auto _ : st) {
    // Timed by hand, around the same calls whose device share goes into seconds, so that the two
    // totals can be subtracted below.
    const Clock::time_point start = Clock::now();
    frame();
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const double n = double(st.iterations());
  // These are finished values, not rate counters, so the library does not divide them by time
  // again. With 100 frames, total = 2 s and device.seconds = 1.5 s they give 50 frames/s, 20
  // ms/frame, 15 device ms and 5 walk ms.
  st.counters["frames/s"] = n / total;
  st.counters["ms/frame"] = total / n * 1000;
  // Comes from the separate rounds above, so it is no third part of the frame: device and walk
  // alone add up to "ms/frame".
  st.counters["mesh build ms"] = build * 1000;
  st.counters["device ms"] = device.seconds / n * 1000;
  st.counters["walk ms"] = (total - device.seconds) / n * 1000;
  st.SetLabel(context->Renderer());
}
// The argument is stored as presentationMode, so each of the two modes gets its own run.
// Wall-clock time is used because CPU time of this thread would leave out work done on other
// threads.
BENCHMARK(BM_ReferenceSceneFrame)
    ->ArgName("presentation")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

#endif  // QUOB_HAVE_GFX
