#pragma once

#include <memory>

#include "app/frontend.h"

class QProgressDialog;

namespace quob {

class WindowRegistry;

// The engine's way to the editor's windows: refreshes, fanned out through the window registry
// (the 3D view's refresh draws a frame, the texture view's shows the current stage), titles,
// and the progress of long work. Windows that do not exist (yet) are skipped.
class EditorFrontend final : public Frontend {
 public:
  EditorFrontend();
  ~EditorFrontend() override;

  void Attach(WindowRegistry* windows) { windows_ = windows; }

  void Redraw() override;
  void RedrawIfShown() override { Redraw(); }
  void Refresh(Window window) override;
  void SetWindowTitle(Window window, std::string_view title) override;
  void ShowTextureView() override;
  void ShowStatus(std::string_view text) override;
  void Progress(std::string_view what, int done, int total) override;

  // True while long work shows its progress: idle frames wait until it ends.
  bool Busy() const { return progress_ != nullptr; }

 private:
  WindowRegistry* windows_ = nullptr;
  std::unique_ptr<QProgressDialog> progress_;
};

}  // namespace quob
