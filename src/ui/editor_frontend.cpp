#include "ui/editor_frontend.h"

#include <QApplication>
#include <QProgressDialog>

#include "ui/main_window.h"
#include "ui/texture_view_window.h"
#include "ui/view3d_window.h"

namespace quob {

EditorFrontend::EditorFrontend() = default;
EditorFrontend::~EditorFrontend() = default;

void EditorFrontend::Attach(MainWindow* main, View3dWindow* view3d, TextureViewWindow* textureView,
                            CancelFlag* cancel) {
  main_ = main;
  view3d_ = view3d;
  textureView_ = textureView;
  cancel_ = cancel;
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
  if (QWidget* w = WidgetOf(window)) {
    w->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
  }
}

void EditorFrontend::ShowTextureView() {
  if (textureView_) textureView_->UpdateView();
}

QProgressDialog& EditorFrontend::Dialog() {
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(main_);
    progress_->setWindowTitle("Quobrastine");
    // Every window waits while the work runs; only the dialog's Cancel takes input.
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumDuration(300);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    QObject::connect(progress_.get(), &QProgressDialog::canceled, [this] {
      if (cancel_) cancel_->Raise();
    });
  }
  return *progress_;
}

void EditorFrontend::CloseDialog() {
  progress_.reset();
  batch_ = false;
  // A request to stop belongs to the work the dialog showed.
  if (cancel_) cancel_->Clear();
}

void EditorFrontend::Progress(std::string_view what, int done, int total) {
  if (total <= 0 || done >= total) {
    CloseDialog();
    return;
  }
  QProgressDialog& d = Dialog();
  batch_ = true;
  d.setLabelText(QString::fromUtf8(what.data(), qsizetype(what.size())));
  d.setMaximum(total);
  d.setValue(done);
  // Long work runs on this thread; let the dialog paint and take its Cancel.
  QApplication::processEvents();
}

void EditorFrontend::StepProgress(int slot, int done, int total) {
  if (batch_) {
    // Within a pack's regeneration: keep the dialog responsive between steps.
    if (progress_) {
      progress_->setLabelText(QString("Regenerating textures (texture %1: step %2 of %3)")
                                  .arg(slot)
                                  .arg(done)
                                  .arg(total));
    }
    QApplication::processEvents();
    return;
  }
  if (done >= total) {
    if (progress_) CloseDialog();
    stepsRunning_.invalidate();
    return;
  }
  if (!stepsRunning_.isValid() || done <= 1) stepsRunning_.start();
  // One texture: a dialog only when its regeneration takes a while.
  if (!progress_ && stepsRunning_.elapsed() < 300) return;
  QProgressDialog& d = Dialog();
  d.setLabelText(QString("Regenerating texture %1: step %2 of %3").arg(slot).arg(done).arg(total));
  d.setMaximum(total);
  d.setValue(done);
  QApplication::processEvents();
}

}  // namespace quob
