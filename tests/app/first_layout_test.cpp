#include "app/first_layout.h"

#include <gtest/gtest.h>

#include "app/window_layout.h"
#include "support/fake_layout_host.h"
#include "support/test_support.h"

namespace quob {
namespace {

using test::FakeHost;

bool Overlap(const WindowRect& a, const WindowRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The editor's windows at their built sizes, frames included, where a window manager might
// have dropped them: all at the screen's top left, over the menu bar.
void AddEditorWindows(FakeHost& host) {
  host.Add(Window::kMain, 0, 0, {1920, 1080});
  host.Add(Window::kTextureView, 0, 0, {269, 306});
  host.Add(Window::kView3d, 0, 0, {646, 506});
  host.Add(Window::kTextureEditor, 0, 0, {345, 800});
  host.Add(Window::kMaterialEditor, 0, 0, {344, 500});
  host.Add(Window::kObjects, 0, 0, {410, 620});
  host.Add(Window::kModifiers, 0, 0, {300, 400});
  host.Add(Window::kTracker, 0, 0, {1248, 510});
  host.Add(Window::kSampleGenerator, 0, 0, {626, 790});
}

TEST(FirstLayout, KeepsTheMenuBarAndTheViewsFreeAndOpensToolWindowsInPlace) {
  struct Case {
    const char* screen;
    WindowRect freeArea;
    int32_t view3dWidth;  // narrowed where the tool column would not fit beside it
    bool sampleGeneratorShown;
  };
  for (const Case& c : {
           Case{"1920 x 1080", {0, 60, 1920, 1055}, 646, true},
           Case{"1280 x 1024", {0, 60, 1280, 1000}, 1280 - 410 - 269, false},
       }) {
    SCOPED_TRACE(c.screen);
    test::StateFixture fixture;
    ProjectState& state = fixture.state();
    FakeHost host;
    host.freeArea = c.freeArea;
    AddEditorWindows(host);
    ArrangeFirstLayout(state, host);

    EXPECT_EQ(host.windows.at(Window::kView3d).frame.width(), c.view3dWidth);
    EXPECT_EQ(host.windows.at(Window::kSampleGenerator).visible, c.sampleGeneratorShown);
    EXPECT_EQ(state.layout.hidden[size_t(RowOf(Window::kSampleGenerator).hiddenByte)],
              c.sampleGeneratorShown ? 0 : 1);
    for (const auto& [w, fake] : host.windows) {
      if (w == Window::kMain || !fake.visible) continue;
      const WindowRect& r = fake.frame;
      EXPECT_TRUE(r.left >= c.freeArea.left && r.top >= c.freeArea.top &&
                  r.right <= c.freeArea.right && r.bottom <= c.freeArea.bottom)
          << RowOf(w).title << " leaves the free area";
      // Nothing covers the views.
      for (Window view : {Window::kTextureView, Window::kView3d}) {
        if (w != view) {
          EXPECT_FALSE(Overlap(r, host.windows.at(view).frame))
              << RowOf(w).title << " covers " << RowOf(view).title;
        }
      }
    }
    // The tool windows stand collapsed one under the other, and open in place, at their full
    // size, when the pointer enters them.
    EXPECT_EQ(host.SizeOf(Window::kObjects), (WindowSize{410, 100}));
    EXPECT_FALSE(Overlap(host.windows.at(Window::kObjects).frame,
                         host.windows.at(Window::kTextureEditor).frame));
    const WindowRect collapsed = host.windows.at(Window::kObjects).frame;
    PointerEntered(state, host, Window::kObjects);
    EXPECT_EQ(
        host.windows.at(Window::kObjects).frame,
        (WindowRect{collapsed.left, collapsed.top, collapsed.left + 410, collapsed.top + 620}));
  }
}

// A window the host does not have (yet) is left out; an empty free area places nothing.
TEST(FirstLayout, LeavesOutWhatIsNotThere) {
  test::StateFixture fixture;
  FakeHost host;
  host.Add(Window::kView3d, 5, 5, {646, 506});
  ArrangeFirstLayout(fixture.state(), host);
  EXPECT_EQ(host.windows.at(Window::kView3d).frame, (WindowRect{0, 50, 646, 556}));
  host.freeArea = {};
  host.Move(Window::kView3d, 5, 5);
  ArrangeFirstLayout(fixture.state(), host);
  EXPECT_EQ(host.windows.at(Window::kView3d).frame.left, 5);
}

}  // namespace
}  // namespace quob
