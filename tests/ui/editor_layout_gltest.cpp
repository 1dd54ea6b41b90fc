// The editor's start-up and its layout schemes on a real display: the windows made and opened
// as editor/main.cpp does, the View menu opened, a scheme saved, the editor started again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/command_ids.h"
#include "app/window_table.h"
#include "support/test_support.h"
#include "ui/editor_fixture.h"
#include "ui/editor_frontend.h"
#include "ui/editor_startup.h"
#include "ui/main_window.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {
namespace {

// One start of the editor with `home` as the user's program folder.
class EditorRun {
 public:
  // Follows the editor's start-up order: the services are set before the registry and the windows
  // are made, so a window that uses the frontend or a dialog finds them in place. The events are
  // processed at the end so that the tests see the windows shown and placed.
  explicit EditorRun(const std::filesystem::path& home)
      : state_(CreateProjectState(ProgramFolder(home, {QUOB_SOURCE_DATA_DIR}))) {
    state_->services.frontend = &frontend_;
    state_->services.dialogs = &dialogs_;
    windows_ = std::make_unique<WindowRegistry>(*state_);
    frontend_.Attach(windows_.get());
    CreateViewWindows(*windows_);
    // False when the 3D view has no OpenGL context; the tests hand the result to
    // QUOB_REQUIRE_DEVICE before they touch a view.
    device_ = OpenEditorWindows(*windows_);
    OpenStartupPack(*windows_, {});
    QApplication::processEvents();
  }
  // Clears the registry and handles the events this leaves while the state, the frontend and the
  // dialogs still exist.
  ~EditorRun() {
    windows_->Clear();
    QApplication::processEvents();
  }

  bool device() const { return device_; }
  ProjectState& state() { return *state_; }
  WindowRegistry& windows() { return *windows_; }
  MainWindow& main() { return *windows_->main(); }
  // Finds a menu of the bar by its exact title, and returns null when no title matches.
  QMenu* Menu(const char* title) {
    for (QAction* a : main().menuBar()->actions()) {
      if (a->text() == title) return a->menu();
    }
    return nullptr;
  }

 private:
  // Members are destroyed in reverse order, so the registry goes before the dialogs, the frontend
  // and the state it was set up with.
  std::unique_ptr<ProjectState> state_;
  EditorFrontend frontend_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<WindowRegistry> windows_;
  bool device_ = false;
};

class EditorLayoutTest : public ::testing::Test {
 protected:
  EditorLayoutTest() {
    // The undo snapshots (and the GL driver's caches) go to a folder of this process.
    static test::TempFolder cache;
    // The folder is static, so it outlives the single tests and the path in the environment stays
    // valid between them; the last argument replaces a value set outside.
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
  }
  // A new folder for each test: no scheme saved by one test is loaded by another, while two runs
  // within one test share it.
  test::TempFolder home;
};

TEST_F(EditorLayoutTest, TheViewMenuOpensWithItsEntriesEnabledAndTheStartUpCheckMarks) {
  EditorRun run(home.path());
  QUOB_REQUIRE_DEVICE(run.device());
  QMenu* view = run.Menu("View");
  ASSERT_NE(view, nullptr);
  // popup returns at once, where exec would wait for a choice and hold up the test.
  view->popup(run.main().mapToGlobal(QPoint(40, 40)));
  QApplication::processEvents();
  ASSERT_TRUE(view->isVisible());
  struct Entry {
    const char* text;
    int checked;  // -1: no check mark
  };
  const Entry expected[] = {{"Load scheme", -1},
                            {"Save scheme", -1},
                            {"Opened windows", 0},
                            {"Zoomed windows", 1},
                            {"Reset windows autofocus", 0},
                            {"Set windows autofocus", 1},
                            {"Texture and Material autofocus", 0}};
  std::vector<QAction*> entries;
  for (QAction* a : view->actions()) {
    // Separators are left out so that an entry's index here is its index in `expected`; entries[4]
    // and entries[5] below rely on this.
    if (!a->isSeparator()) entries.push_back(a);
  }
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(entries[i]->text(), expected[i].text);
    EXPECT_TRUE(entries[i]->isEnabled());
    EXPECT_EQ(entries[i]->isCheckable(), expected[i].checked >= 0);
    if (expected[i].checked >= 0) {
      EXPECT_EQ(entries[i]->isChecked(), expected[i].checked == 1);
    }
  }
  // Choosing "Reset windows autofocus" shows in the menu the next time it opens.
  view->close();
  entries[4]->trigger();
  view->popup(run.main().mapToGlobal(QPoint(40, 40)));
  QApplication::processEvents();
  EXPECT_TRUE(entries[4]->isChecked());
  // The two autofocus entries exclude each other: their start-up marks were 0 and 1, and are now 1
  // and 0.
  EXPECT_FALSE(entries[5]->isChecked());
  view->close();
}

// Before any scheme is saved the windows stand below the menu bar, and none covers the views.
TEST_F(EditorLayoutTest, AFirstStartKeepsTheMenuBarAndTheViewsUncovered) {
  EditorRun run(home.path());
  QUOB_REQUIRE_DEVICE(run.device());
  QApplication::processEvents();
  const int menuBottom =
      run.main().menuBar()->mapToGlobal(QPoint(0, run.main().menuBar()->height())).y();
  const QRect views[] = {run.windows().widget(Window::kTextureView)->frameGeometry(),
                         run.windows().widget(Window::kView3d)->frameGeometry()};
  for (const WindowRow& row : kWindowRows) {
    QWidget* w = run.windows().widget(row.window);
    // The main window holds the menu bar itself, and a window that is not made or is hidden covers
    // nothing.
    if (row.window == Window::kMain || !w || !w->isVisible()) continue;
    SCOPED_TRACE(row.title);
    EXPECT_GE(w->frameGeometry().top(), menuBottom);
    for (const QRect& view : views) {
      // A view is not held against its own rectangle, which would of course intersect.
      if (view != w->frameGeometry()) {
        EXPECT_FALSE(view.intersects(w->frameGeometry()));
      }
    }
  }
}

TEST_F(EditorLayoutTest, SaveSchemeWritesWinpos1AndTheNextStartPutsTheViewsBack) {
  // Kept outside the block, whose end closes the first run before the second one starts and reads
  // the scheme from the same folder.
  QRect textureView, view3d;
  {
    EditorRun run(home.path());
    QUOB_REQUIRE_DEVICE(run.device());
    QWidget* tv = run.windows().widget(Window::kTextureView);
    QWidget* v3 = run.windows().widget(Window::kView3d);
    tv->move(40, 330);
    tv->resize(300, 280);
    v3->move(420, 150);
    v3->resize(560, 420);
    QApplication::processEvents();
    // Read back after the events instead of using the numbers above, since a window manager may
    // place or size the frame differently.
    textureView = tv->frameGeometry();
    view3d = v3->frameGeometry();
    run.main().Command(kCmdSaveScheme);
    const std::filesystem::path scheme = home / "winpos1.pwp";
    ASSERT_TRUE(std::filesystem::exists(scheme));
    EXPECT_EQ(std::filesystem::file_size(scheme), 224u);
  }
  EditorRun again(home.path());
  QUOB_REQUIRE_DEVICE(again.device());
  EXPECT_EQ(again.windows().widget(Window::kTextureView)->frameGeometry(), textureView);
  EXPECT_EQ(again.windows().widget(Window::kView3d)->frameGeometry(), view3d);
  EXPECT_TRUE(again.windows().widget(Window::kView3d)->isVisible());
}

TEST_F(EditorLayoutTest, AViewHiddenBeforeSavingStaysHiddenAtTheNextStart) {
  {
    EditorRun run(home.path());
    QUOB_REQUIRE_DEVICE(run.device());
    // The view is open after start-up, so the toggle hides it.
    run.main().Command(kCmdToggleTextureView);
    run.main().Command(kCmdSaveScheme);
  }
  EditorRun again(home.path());
  QUOB_REQUIRE_DEVICE(again.device());
  EXPECT_FALSE(again.windows().widget(Window::kTextureView)->isVisible());
  // The check marks follow the windows only when the entries are updated, so this comes before
  // they are read.
  again.main().UpdateEntries();
  EXPECT_FALSE(again.main().Action(kCmdToggleTextureView)->isChecked());
  EXPECT_TRUE(again.main().Action(kCmdToggleView3d)->isChecked());
}

}  // namespace
}  // namespace quob
