#include "ui/editor_frontend.h"

#include <QApplication>
#include <QProgressDialog>

#include "ui/main_window.h"
#include "ui/window_registry.h"

namespace quob {

EditorFrontend::EditorFrontend() = default;
EditorFrontend::~EditorFrontend() = default;

void EditorFrontend::Redraw() {
  Refresh(Window::kView3d);
}

void EditorFrontend::Refresh(Window window) {
  if (windows_) windows_->Refresh(window);
}

void EditorFrontend::SetWindowTitle(Window window, std::string_view title) {
  const QString text = QString::fromUtf8(title.data(), qsizetype(title.size()));
  if (MainWindow* main = windows_ && window == Window::kMain ? windows_->main() : nullptr) {
    main->SetPackTitle(text);  // keeps the unsaved-changes mark
  } else if (QWidget* w = windows_ ? windows_->widget(window) : nullptr) {
    w->setWindowTitle(text);
  }
}

void EditorFrontend::ShowTextureView() {
  Refresh(Window::kTextureView);
}

void EditorFrontend::ShowStatus(std::string_view text) {
  if (windows_) windows_->Note(text);
}

void EditorFrontend::TimelineMoved() {
  if (windows_) windows_->TimelineMoved();
}

void EditorFrontend::Progress(std::string_view what, int done, int total) {
  if (total <= 0 || done >= total) {
    progress_.reset();
    // A close of the main window that came during the work happens now.
    if (MainWindow* main = windows_ ? windows_->main() : nullptr) main->CloseIfWaiting();
    return;
  }
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(windows_ ? windows_->owner() : nullptr);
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
