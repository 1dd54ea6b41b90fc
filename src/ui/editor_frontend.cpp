#include "ui/editor_frontend.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>

#include "ui/main_window.h"
#include "ui/utf8_text.h"
#include "ui/window_registry.h"

namespace quob {

namespace {

// While long work runs, user input reaches only the progress dialog: the work lets events
// through so that the dialog paints and its Cancel works, and a click elsewhere must not start
// more work inside it. Everything else (paints, the window manager's close of the main window,
// which waits for the work) goes on.
class InputHold final : public QObject {
 public:
  explicit InputHold(const QWidget* dialog) : dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return !InDialog(watched);
      default:
        return false;
    }
  }

 private:
  bool InDialog(const QObject* o) const {
    for (; o; o = o->parent()) {
      if (o == dialog_) return true;
    }
    return false;
  }
  const QWidget* dialog_;
};

}  // namespace

EditorFrontend::EditorFrontend() = default;
EditorFrontend::~EditorFrontend() = default;

void EditorFrontend::Attach(WindowRegistry* windows, CancelFlag* cancel) {
  windows_ = windows;
  cancel_ = cancel ? cancel : windows ? &windows->state().cancel : nullptr;
}

void EditorFrontend::Redraw() {
  Refresh(Window::kView3d);
}

void EditorFrontend::Refresh(Window window) {
  if (windows_) windows_->Refresh(window);
}

void EditorFrontend::SetWindowTitle(Window window, std::string_view title) {
  const QString text = FromUtf8(title);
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

QProgressDialog& EditorFrontend::Dialog() {
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(windows_ ? windows_->owner() : nullptr);
    progress_->setWindowTitle("Quobrastine");
    // Not modal: a modal dialog would keep the main window's close from reaching it, and the
    // close is to wait for the end of the work instead of being lost. Input for the other
    // windows is held back instead (InputHold).
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(300);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    QObject::connect(progress_.get(), &QProgressDialog::canceled, [this] {
      if (cancel_) cancel_->Raise();
    });
    inputHold_ = std::make_unique<InputHold>(progress_.get());
    qApp->installEventFilter(inputHold_.get());
  }
  return *progress_;
}

void EditorFrontend::CloseDialog() {
  inputHold_.reset();  // removes the filter
  progress_.reset();
  batch_ = false;
  // A request to stop belongs to the work the dialog showed.
  if (cancel_) cancel_->Clear();
  // A close of the main window that came during the work happens now.
  if (MainWindow* main = windows_ ? windows_->main() : nullptr) main->CloseIfWaiting();
}

void EditorFrontend::LetTheDialogRespond() {
  QApplication::processEvents();
}

void EditorFrontend::Progress(std::string_view what, int done, int total) {
  if (total <= 0 || done >= total) {
    CloseDialog();
    return;
  }
  QProgressDialog& d = Dialog();
  batch_ = true;
  d.setLabelText(FromUtf8(what));
  d.setMaximum(total);
  d.setValue(done);
  LetTheDialogRespond();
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
    LetTheDialogRespond();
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
  LetTheDialogRespond();
}

}  // namespace quob
