#pragma once

#include <QElapsedTimer>
#include <memory>

#include "app/frontend.h"
#include "platform/cancel_flag.h"

class QObject;
class QProgressDialog;

namespace quob {

class WindowRegistry;

// The engine's way to the editor's windows: refreshes, fanned out through the window registry
// (the 3D view's refresh draws a frame, the texture view's shows the current stage), titles,
// and the progress of long work with its Cancel. Windows that do not exist (yet) are skipped.
class EditorFrontend final : public Frontend {
 public:
  EditorFrontend();
  ~EditorFrontend() override;

  // `cancel` is the flag the progress dialog's Cancel raises; without one, the state's of
  // `windows`.
  void Attach(WindowRegistry* windows, CancelFlag* cancel = nullptr);

  void Redraw() override;
  void RedrawIfShown() override { Redraw(); }
  void Refresh(Window window) override;
  void SetWindowTitle(Window window, std::string_view title) override;
  void ShowTextureView() override;
  void ShowStatus(std::string_view text) override;
  void TimelineMoved() override;
  void Progress(std::string_view what, int done, int total) override;
  void StepProgress(int slot, int done, int total) override;

  // True while long work shows its progress: idle frames wait until it ends.
  bool Busy() const { return progress_ != nullptr; }

 private:
  // The progress dialog, made when missing; with Cancel, which raises the cancel flag.
  QProgressDialog& Dialog();
  void CloseDialog();
  // Lets the dialog paint and take its Cancel while the work runs on this thread; input for
  // every other window waits until the work has ended.
  void LetTheDialogRespond();

  WindowRegistry* windows_ = nullptr;
  CancelFlag* cancel_ = nullptr;
  std::unique_ptr<QProgressDialog> progress_;
  std::unique_ptr<QObject> inputHold_;  // keeps user input from the other windows meanwhile
  bool batch_ = false;  // the dialog belongs to Progress (several textures), not to one texture
  QElapsedTimer stepsRunning_;  // since the first step of the texture being regenerated
};

}  // namespace quob
