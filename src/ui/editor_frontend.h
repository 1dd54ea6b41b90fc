#pragma once

#include <QPointer>
#include <memory>

#include "app/frontend.h"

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

  void Attach(MainWindow* main, View3dWindow* view3d, TextureViewWindow* textureView);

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
  QWidget* WidgetOf(Window window) const;

  QPointer<MainWindow> main_;
  QPointer<View3dWindow> view3d_;
  QPointer<TextureViewWindow> textureView_;
  std::unique_ptr<QProgressDialog> progress_;
};

}  // namespace quob
