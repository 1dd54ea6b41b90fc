#pragma once

#include <string>
#include <vector>

#include "app/frontend.h"
#include "app/project_state.h"
#include "support/test_support.h"

namespace quob::test {

// Records what the engine asks of the windows.
class RecordingFrontend : public Frontend {
 public:
  std::vector<Window> refreshed;
  std::vector<std::string> titles;
  std::vector<std::pair<int, int>> progress;
  int redraws = 0;
  int textureViewShows = 0;

  void Redraw() override { ++redraws; }
  void ShowTextureView() override { ++textureViewShows; }
  void Refresh(Window w) override { refreshed.push_back(w); }
  void SetWindowTitle(Window w, std::string_view title) override {
    if (w == Window::kMain) titles.emplace_back(title);
  }
  void Progress(std::string_view, int done, int total) override {
    progress.emplace_back(done, total);
  }
  bool WasRefreshed(Window w) const;
};

// A small project that uses every stored part: two scenes with objects, modifiers and clone
// records, named materials, moved cameras, two textures with programs (one with DrwTxt), a
// header-only texture and a new-style timeline.
void BuildSampleProject(ProjectState& state);

std::filesystem::path DemoPackPath();

}  // namespace quob::test
