/*
 * Keeps a content widget at least at its minimum size inside a window that may be smaller, through
 * an event filter on both.
 */
#include "ui/clipped_content.h"

#include <QEvent>
#include <QWidget>

namespace quob {

namespace {

class ContentFollower final : public QObject {
 public:
  // The window as QObject parent owns the filter and deletes it.
  ContentFollower(QWidget* window, QWidget* content)
      : QObject(window), window_(window), content_(content) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Resize) Follow();
    if (watched == content_ && event->type() == QEvent::LayoutRequest) Follow();
    return false;
  }

 private:
  // Takes the larger value per axis: a 300 x 200 minimum in a 200 x 400 window gives 300 x 400.
  void Follow() { content_->resize(content_->minimumSizeHint().expandedTo(window_->size())); }

  QWidget* window_;
  QWidget* content_;
};

}  // namespace

void SetClippedContent(QWidget* window, QWidget* content) {
  content->setParent(window);
  content->move(0, 0);
  auto* follower = new ContentFollower(window, content);
  window->installEventFilter(follower);
  content->installEventFilter(follower);
  window->setMinimumSize(1, 1);
  window->resize(content->sizeHint());
  // A hidden window gets its resize event only when shown, so the first size is set directly.
  content->resize(window->size());
}

}  // namespace quob
