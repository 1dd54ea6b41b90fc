#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "support/test_support.h"
#include "ui/editor_frontend.h"
#include "ui/main_window.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob::test {

// QUOB_REQUIRE_GL=1 (CI): a display or GL context that cannot be had fails instead of skipping.
inline bool GlRequired() {
  const char* v = std::getenv("QUOB_REQUIRE_GL");
  return v && std::string_view(v) == "1";
}

// Skips the test (or fails it under QUOB_REQUIRE_GL=1) unless `hasDevice` holds.
#define QUOB_REQUIRE_DEVICE(hasDevice)                                                   \
  do {                                                                                   \
    if (!(hasDevice)) {                                                                  \
      if (::quob::test::GlRequired()) FAIL() << "no OpenGL 3.3 context for the 3D view"; \
      GTEST_SKIP() << "no OpenGL 3.3 context for the 3D view";                           \
    }                                                                                    \
  } while (0)

// A state with the editor's frontend and window registry; tests create the windows they need
// through the windows' own create functions.
class EditorFixture {
 public:
  explicit EditorFixture(std::initializer_list<Window> which = {}) {
    state().services.frontend = &frontend;
    frontend.Attach(&windows);
    Create(which);
  }
  ProjectState& state() { return fixture.state(); }
  MainWindow& main() { return *windows.main(); }
  // Creates every window of `which` that is built.
  void Create(std::initializer_list<Window> which) {
    for (Window w : which) CreateWindowOf(windows, w);
  }

  template <typename T>
  T& Get(Window w) {
    return *static_cast<T*>(windows.widget(w));
  }

  StateFixture fixture;
  EditorFrontend frontend;
  WindowRegistry windows{fixture.state()};
};

}  // namespace quob::test
