#pragma once

#include <memory>
#include <string>

namespace quob::gfx {

// An OpenGL 3.3 core context without any window or surface (EGL's surfaceless platform, which
// Mesa provides; llvmpipe renders on the CPU), made current on the calling thread. For the tests
// and the command-line tool; the device draws into its own framebuffer.
class HeadlessContext {
 public:
  // nullptr with the reason when no such context can be had.
  static std::unique_ptr<HeadlessContext> Create(std::string* error);
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  bool MakeCurrent();
  // The GL_RENDERER string of the context.
  std::string Renderer() const;

 private:
  HeadlessContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace quob::gfx
