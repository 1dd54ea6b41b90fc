#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "app/frontend.h"
#include "platform/cancel_flag.h"

class QProgressDialog;
class QWidget;

namespace quob {

class MainWindow;
class TextureViewWindow;
class View3dWindow;

// The engine's way to the editor's windows: redraws of the 3D view, window refreshes and
// titles, the texture view, progress of long work. Windows that do not exist (yet) are
// skipped.
class EditorFrontend final : public Frontend {
 public:
  EditorFrontend();
  ~EditorFrontend() override;

  // `cancel` is the flag the progress dialogs' Cancel raises (the project state's).
  void Attach(MainWindow* main, View3dWindow* view3d, TextureViewWindow* textureView,
              CancelFlag* cancel = nullptr);

  void Redraw() override;
  void Refresh(Window window) override;
  void SetWindowTitle(Window window, std::string_view title) override;
  void ShowTextureView() override;
  void Progress(std::string_view what, int done, int total) override;
  void StepProgress(int slot, int done, int total) override;

  // True while long work shows its progress: idle frames wait until it ends.
  bool Busy() const { return progress_ != nullptr; }

 private:
  QWidget* WidgetOf(Window window) const;
  // The progress dialog, made when missing; with Cancel, which raises the cancel flag.
  QProgressDialog& Dialog();
  void CloseDialog();

  QPointer<MainWindow> main_;
  QPointer<View3dWindow> view3d_;
  QPointer<TextureViewWindow> textureView_;
  CancelFlag* cancel_ = nullptr;
  std::unique_ptr<QProgressDialog> progress_;
  bool batch_ = false;  // the dialog belongs to Progress (several textures), not to one texture
  QElapsedTimer stepsRunning_;  // since the first step of the texture being regenerated
};

}  // namespace quob
