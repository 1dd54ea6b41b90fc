#include "ui/texture_view_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "texture/stages.h"
#include "texture/texture_view_mapping.h"
#include "texture/upload.h"
#include "ui/input_events.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// The window frame around the picture in the window sizes that keys 8 and 9 work with: the
// picture area is the outer window less 6 pixels across and 48 down.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 48;

}  // namespace

TextureViewWindow::TextureViewWindow(ProjectState& state, QWidget* owner)
    : QWidget(owner, Qt::Window), state_(state) {
  setWindowTitle(QString::fromUtf8(RowOf(Window::kTextureView).title));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  move(0, 0);
  resize(265 - kFrameWidth, 302 - kFrameHeight);
}

int TextureViewWindow::OuterWidth() const {
  return width() + kFrameWidth;
}
int TextureViewWindow::OuterHeight() const {
  return height() + kFrameHeight;
}

void TextureViewWindow::UpdateView() {
  const int w = width();
  const int h = height();
  if (image_.width() != w || image_.height() != h) {
    image_ = QImage(w, h, QImage::Format_ARGB32);
  }
  const TextureStore& t = state_.textures;
  const uint8_t* picture =
      StageInRange(state_, t.viewStage) ? StagePointer(state_, t.viewStage) : nullptr;
  if (w > 0 && h > 0) {
    // The background is shown opaque, like the picture.
    DrawTextureView(picture, t.textureSize, w, h, zoom_, panX_, panY_, background_ | 0xFF000000u,
                    image_.bits());
  }
  setWindowTitle(QString::number(t.viewStage) + " texture stage");
  update();
}

void TextureViewWindow::UpdateAndUpload() {
  UpdateView();
  UploadTexture(state_);
}

void TextureViewWindow::UpdateWhenUnlocked() {
  if (state_.textures.animationLock == 1) UpdateAndUpload();
}

void TextureViewWindow::ShowCursorForMode() {
  if (dragging_) {
    setCursor(Qt::ClosedHandCursor);
  } else if (moveMode_) {
    setCursor(Qt::OpenHandCursor);
  } else {
    setCursor(Qt::ArrowCursor);
  }
}

bool TextureViewWindow::event(QEvent* event) {
  // Tab belongs to the texture editor's command list, not to focus navigation.
  if (QKeyEvent* tab = TabKeyPress(event)) {
    keyPressEvent(tab);
    return true;
  }
  return QWidget::event(event);
}

void TextureViewWindow::keyPressEvent(QKeyEvent* event) {
  heldKeys_.Update(*event);
  const int32_t key = KeyFromQt(event->key());
  switch (key) {
    case '0':
      zoom_ = 64;
      UpdateWhenUnlocked();
      break;
    case '8':
      zoom_ = FitZoom(state_.textures.textureSize, OuterWidth(), OuterHeight());
      UpdateWhenUnlocked();
      break;
    case '9': {
      const int s = state_.textures.textureSize;
      resize(s + 20 - kFrameWidth, s + 60 - kFrameHeight);
      UpdateAndUpload();
      zoom_ = FitZoom(s, OuterWidth(), OuterHeight());
      UpdateWhenUnlocked();
      break;
    }
    case 'W':
      background_ = background_ == kGray ? kBlack : kGray;
      UpdateWhenUnlocked();
      break;
    case kKeySpace:
      if (!event->isAutoRepeat()) {
        moveMode_ = true;
        ShowCursorForMode();
      }
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TextureViewWindow::keyReleaseEvent(QKeyEvent* event) {
  heldKeys_.Update(*event);
  if (KeyFromQt(event->key()) == kKeySpace && !event->isAutoRepeat()) {
    moveMode_ = false;
    ShowCursorForMode();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TextureViewWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && moveMode_) {
    const QPoint p = event->position().toPoint();
    dragging_ = true;
    grabX_ = p.x() - panX_;
    grabY_ = p.y() - panY_;
    ShowCursorForMode();
  }
}

void TextureViewWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    const QPoint p = event->position().toPoint();
    panX_ = p.x() - grabX_;
    panY_ = p.y() - grabY_;
    UpdateAndUpload();
  }
  ShowCursorForMode();
}

void TextureViewWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    ShowCursorForMode();
  }
}

void TextureViewWindow::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  // With a parameter key 1..7 held the wheel edits that parameter of the texture editor's
  // command, not the zoom.
  for (int k = '1'; k <= '7'; ++k) {
    if (heldKeys_.IsDown(k)) return;
  }
  zoom_ = WheelZoom(zoom_, delta);
  UpdateAndUpload();
}

void TextureViewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void TextureViewWindow::resizeEvent(QResizeEvent*) {
  UpdateView();
}

void TextureViewWindow::focusOutEvent(QFocusEvent* event) {
  heldKeys_.Clear();
  QWidget::focusOutEvent(event);
}

CreatedWindow CreateTextureViewWindow(WindowRegistry& windows) {
  auto* view = new TextureViewWindow(windows.state(), windows.owner());
  return {view, [view] { view->UpdateView(); }};
}

}  // namespace quob
