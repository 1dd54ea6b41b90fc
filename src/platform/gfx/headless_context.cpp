/*
 * Makes an OpenGL context for rendering without a window. Create checks EGL step by step, first
 * the client extensions, then the display and its extensions, and at last creates the context and
 * makes it current; the first step that fails ends it with a message. Once the display is
 * initialised, the object under construction owns what exists so far, so its destructor cleans up
 * after a later failure. Rendering has to go to a framebuffer object, as there is no default
 * surface.
 */
#include "platform/gfx/headless_context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace quob::gfx {

namespace {

// eglQueryString returns null when it cannot answer, which counts here as having no extensions.
bool HasExtension(const char* list, const char* name) {
  return list && epoxy_extension_in_string(list, name);
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::Create(std::string* error) {
  auto fail = [&](const char* why) -> std::unique_ptr<HeadlessContext> {
    if (error) *error = why;
    return nullptr;
  };
  // Asking without a display gives the extensions of EGL itself, which must be known before a
  // platform display can be requested.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    return fail(
        "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless; Mesa's "
        "libegl-mesa0 provides it)");
  }
  EGLDisplay display =
      eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return fail("no EGL surfaceless display");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) return fail("EGL does not initialise");

  std::unique_ptr<HeadlessContext> ctx(new HeadlessContext());
  ctx->display_ = display;
  const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
  if (!HasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
    return fail("EGL cannot make a context current without a surface");
  }
  // eglCreateContext makes a context for the API bound on this thread, which is OpenGL ES until
  // another is bound.
  if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL offers no desktop OpenGL");

  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  const bool noConfig = HasExtension(displayExtensions, "EGL_KHR_no_config_context");
  // The call can succeed and still match nothing, so the count is tested as well. With the
  // no-config extension the choice is skipped altogether.
  if (!noConfig && (!eglChooseConfig(display, configAttribs, &config, 1, &configs) || !configs)) {
    return fail("EGL has no OpenGL configuration");
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                   3,
                                   EGL_CONTEXT_MINOR_VERSION,
                                   3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                   EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                   EGL_NONE};
  EGLContext context = eglCreateContext(display, noConfig ? EGL_NO_CONFIG_KHR : config,
                                        EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) return fail("EGL cannot create an OpenGL 3.3 core context");
  ctx->context_ = context;
  if (!ctx->MakeCurrent()) return fail("the OpenGL context cannot be made current");
  return ctx;
}

HeadlessContext::~HeadlessContext() {
  if (!display_) return;
  EGLDisplay display = display_;
  // A context that is still current would only be marked for destruction, so it is released from
  // the thread first.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display, context_);
  // The display is shared by every context of the process, so it is not terminated here.
}

bool HeadlessContext::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

std::string HeadlessContext::Renderer() const {
  // GL answers null when no context is current, and the result is then an empty string.
  const GLubyte* s = glGetString(GL_RENDERER);
  return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace quob::gfx
