#include "ui/editor_frontend.h"

#include <QApplication>
#include <QProgressDialog>

#include "ui/main_window.h"
#include "ui/texture_view_window.h"
#include "ui/view3d_window.h"

namespace quob {

EditorFrontend::EditorFrontend() = default;
EditorFrontend::~EditorFrontend() = default;

void EditorFrontend::Attach(MainWindow* main, View3dWindow* view3d,
                            TextureViewWindow* textureView) {
  main_ = main;
  view3d_ = view3d;
  textureView_ = textureView;
}

void EditorFrontend::Redraw() {
  if (view3d_) view3d_->RedrawNow();
}

void EditorFrontend::Refresh(Window window) {
  if (window == Window::kMain && main_) main_->RefreshMenus();
  if (window == Window::kTextureView && textureView_) textureView_->UpdateView();
}

QWidget* EditorFrontend::WidgetOf(Window window) const {
  switch (window) {
    case Window::kMain:
      return main_;
    case Window::kView3d:
      return view3d_;
    case Window::kTextureView:
      return textureView_;
    default:
      return nullptr;
  }
}

void EditorFrontend::SetWindowTitle(Window window, std::string_view title) {
  const QString text = QString::fromUtf8(title.data(), qsizetype(title.size()));
  if (window == Window::kMain && main_) {
    main_->SetPackTitle(text);  // keeps the unsaved-changes mark
  } else if (QWidget* w = WidgetOf(window)) {
    w->setWindowTitle(text);
  }
}

void EditorFrontend::ShowTextureView() {
  if (textureView_) textureView_->UpdateView();
}

void EditorFrontend::ShowStatus(std::string_view text) {
  if (main_) main_->ShowStatus(std::string(text));
}

void EditorFrontend::Progress(std::string_view what, int done, int total) {
  if (total <= 0 || done >= total) {
    progress_.reset();
    // A close of the main window that came during the work happens now.
    if (main_) main_->CloseIfWaiting();
    return;
  }
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(main_);
    // Not modal: a modal dialog would keep the main window's close from reaching it, and the
    // close is to wait for the end of the work instead of being lost. User input waits anyway
    // (the work lets only other events through).
    progress_->setWindowModality(Qt::NonModal);
    progress_->setCancelButton(nullptr);
    progress_->setMinimumDuration(300);
  }
  progress_->setLabelText(QString::fromUtf8(what.data(), qsizetype(what.size())));
  progress_->setMaximum(total);
  progress_->setValue(done);
  // Long work runs on this thread; let the dialog paint.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quob
