#include "ui/editor_frontend.h"

#include <QApplication>
#include <QProgressDialog>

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
  if (QWidget* w = windows_ ? windows_->widget(window) : nullptr) {
    w->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
  }
}

void EditorFrontend::ShowTextureView() {
  Refresh(Window::kTextureView);
}

void EditorFrontend::ShowStatus(std::string_view text) {
  if (windows_) windows_->Note(text);
}

void EditorFrontend::Progress(std::string_view what, int done, int total) {
  if (total <= 0 || done >= total) {
    progress_.reset();
    return;
  }
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(windows_ ? windows_->owner() : nullptr);
    progress_->setWindowModality(Qt::WindowModal);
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
