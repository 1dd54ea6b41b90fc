#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/frontend.h"
#include "app/project_state.h"
#include "platform/desktop/dialogs.h"

namespace quob::test {

// A fresh project state whose program folder is a private temporary folder (removed with the
// fixture) in front of the source tree's data folder, and whose dialogs record what they show.
class StateFixture {
 public:
  StateFixture();
  ~StateFixture();
  ProjectState& state() { return *state_; }
  ScriptedDialogs& dialogs() { return dialogs_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ProjectState> state_;
};

// A temporary folder removed at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Records what the engine asks of the windows: refreshes, titles, progress, redraws.
class RecordingFrontend : public Frontend {
 public:
  std::vector<Window> refreshed;
  std::vector<std::string> titles;  // of the main window, in order
  std::string view3dTitle;          // the 3D view's last title
  std::string trackerTitle;         // the tracker's last title
  std::vector<std::string> statusLines;
  int timelineMoves = 0;
  std::vector<std::pair<int, int>> progress;
  int redraws = 0;
  int shownRedraws = 0;  // RedrawIfShown
  int textureViewShows = 0;

  void Redraw() override { ++redraws; }
  void RedrawIfShown() override { ++shownRedraws; }
  void ShowTextureView() override { ++textureViewShows; }
  void Refresh(Window w) override { refreshed.push_back(w); }
  void SetWindowTitle(Window w, std::string_view title) override {
    if (w == Window::kMain) titles.emplace_back(title);
    if (w == Window::kView3d) view3dTitle = title;
    if (w == Window::kTracker) trackerTitle = title;
  }
  void ShowStatus(std::string_view text) override { statusLines.emplace_back(text); }
  void TimelineMoved() override { ++timelineMoves; }
  void Progress(std::string_view, int done, int total) override {
    progress.emplace_back(done, total);
  }
  bool WasRefreshed(Window w) const;
};

// Keeps the texture editor's history list as the window would show it (newest step first) and
// counts the texture view's updates.
class HistoryRecorder : public Frontend, public TextureEditorView {
 public:
  struct Entry {
    int step;
    int row;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> history;  // position 0 = top
  int viewUpdates = 0;

  // Listens as the state's texture editor and frontend.
  void AttachTo(ProjectState& state) {
    state.services.frontend = this;
    state.services.textureEditor = this;
  }

  void HistoryCleared() override { history.clear(); }
  void HistoryAdded(int step, int row) override {
    history.insert(history.begin(), Entry{step, row});
  }
  void HistoryRemoveNewest(int count) override {
    for (int i = 0; i < count && !history.empty(); ++i) history.erase(history.begin());
  }
  void ShowTextureView() override { ++viewUpdates; }
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Runs a command line; returns its exit status and captures stdout and stderr.
struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};
CommandResult RunCommand(const std::vector<std::string>& argv);

// The built command-line tool.
inline std::string CliPath() {
  return QUOB_CLI_PATH;
}
inline std::filesystem::path TestData(std::string_view name) {
  return std::filesystem::path(QUOB_TEST_DATA_DIR) / name;
}

}  // namespace quob::test
