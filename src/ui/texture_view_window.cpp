/*
 * Draws one texture stage into an in-memory image, copies that image to the screen when the widget
 * paints, and turns key, mouse and wheel input into changes of the view or of the texture program.
 * Pan, zoom and background changes go through UpdateView, which renders again from the shared
 * ProjectState, and usually through UploadTexture after it. Edits of commands and parameters are
 * written to ProjectState first and then announced to the texture editor with
 * WindowRegistry::Command. Clicks are mapped back to texture positions with the same zoom and pan
 * the drawing used, so the two must stay in step.
 */
#include "ui/texture_view_window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/command_ids.h"
#include "app/file_dialogs.h"
#include "platform/png_image.h"
#include "texture/editor_controls.h"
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

// The letters that pick frequent commands.
struct LetterPick {
  int32_t key;
  int row;
};
// Searched before the key switch in keyPressEvent, so a letter added here hides a case of the same
// letter there, such as W.
constexpr LetterPick kLetterPicks[] = {
    {'A', kRowAddParticle}, {'B', kRowBlur},  {'C', kRowCrossFade}, {'D', kRowMap2dPShift},
    {'J', kRowAdjustColor}, {'L', kRowLenz},  {'M', kRowMixer},     {'N', kRowAddNoise},
    {'S', kRowPShift},      {'T', kRowTwirl}, {'Z', kRowRotorZoom},
};

constexpr char kSavePictureText[] = "Save picture as PNG…";

}  // namespace

TextureViewWindow::TextureViewWindow(WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), windows_(windows), state_(windows.state()) {
  setWindowTitle(QString::fromUtf8(RowOf(Window::kTextureView).title));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends moves only while a button is down, and mouseMoveEvent could not
  // keep the cursor shape current.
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

// The image is allocated again only when the widget size changes. A view stage out of range gives
// a null picture, which is handed on to the drawing call, and a widget with no area skips drawing.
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

// A lock value of 1 means free to redraw. With any other value the changed zoom or background is
// kept in the members and shows at the next UpdateView.
void TextureViewWindow::UpdateWhenUnlocked() {
  if (state_.textures.animationLock == 1) UpdateAndUpload();
}

void TextureViewWindow::ShowCursorForMode() {
  // Dragging is tested first because a drag outlives the release of Space; the closed hand stays
  // until the button goes up.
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

void TextureViewWindow::Pick(int row) {
  PickCommand(state_, row);
  windows_.Command(Window::kTextureEditor, kTextureEditorCommandList);
}

void TextureViewWindow::TypeText(QKeyEvent* event) {
  // Character messages: the key's text, Backspace as its control character.
  char32_t c = 0;
  if (event->key() == Qt::Key_Backspace) {
    c = 8;
  } else if (!event->text().isEmpty()) {
    // Converting to UCS-4 joins a surrogate pair into one character; only the first character of
    // the event's text is used.
    c = event->text().toUcs4().value(0);
  } else {
    return;  // Shift, Ctrl and the like type nothing
  }
  TypeDrawTextCharacter(state_, c);
  windows_.Command(Window::kTextureEditor, kTextureEditorCommandList);
}

void TextureViewWindow::SetPositionAt(QPoint at) {
  const ClickParameters p = ClickToParameters(state_.textures.textureSize, width(), height(), zoom_,
                                              panX_, panY_, at.x(), at.y());
  // The position is stored whatever the lock says; only the command to the editor waits for a lock
  // value of 1. The first slider's id is sent even though both column and row may have changed.
  if (SetPickedPosition(state_, p.column, p.row) && state_.textures.animationLock == 1) {
    windows_.Command(Window::kTextureEditor, kTextureEditorSliders[0]);
  }
}

void TextureViewWindow::keyPressEvent(QKeyEvent* event) {
  // Recorded before any early return, so the wheel handler knows of held digits even when the key
  // is used up as text.
  heldKeys_.Update(*event);
  const int32_t key = KeyFromQt(event->key());
  // While DrwTxt is picked the keys type its text (function keys stay the window behaviour's).
  if (DrawTextPicked(state_)) {
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      TypeText(event);
    }
    // Keys with Ctrl, Alt or Meta end here too: they are neither typed nor treated as shortcuts
    // while the text command is picked.
    return;
  }
  // Shift is left out of the test, so Shift+A picks like A, while Ctrl+A goes on to the default
  // case.
  const bool plain =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (key == kKeyTab) {
    Pick(TabPickRow(state_.textures.pickedRow, event->modifiers() & Qt::ControlModifier));
    return;
  }
  if (plain) {
    for (const LetterPick& l : kLetterPicks) {
      if (key == l.key) {
        Pick(l.row);
        return;
      }
    }
  }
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
      // Makes the outer size s + 20 by s + 60: for s = 256 the widget becomes 270 by 268 and the
      // outer size 276 by 316. FitZoom has to follow the resize because it reads the new size.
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
  // A held key can repeat as release and press pairs; reacting to those releases would drop move
  // mode while Space is still down.
  if (KeyFromQt(event->key()) == kKeySpace && !event->isAutoRepeat()) {
    moveMode_ = false;
    ShowCursorForMode();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TextureViewWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  state_.textures.viewStage = state_.textures.currentStage;
  if (moveMode_) {
    const QPoint p = event->position().toPoint();
    dragging_ = true;
    // Keeps the offset between pointer and pan, so the picture does not jump when grabbed.
    // Pressing at x = 100 with pan 30 stores 70; moving to 120 then gives pan 50.
    grabX_ = p.x() - panX_;
    grabY_ = p.y() - panY_;
    ShowCursorForMode();
    return;
  }
  // A click sets the position as a drag with the button held does.
  SetPositionAt(event->position().toPoint());
}

void TextureViewWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    const QPoint p = event->position().toPoint();
    panX_ = p.x() - grabX_;
    panY_ = p.y() - grabY_;
    // Redraws whatever the animation lock says, as the wheel zoom does, so the picture follows the
    // pointer.
    UpdateAndUpload();
  } else if ((event->buttons() & Qt::LeftButton) && !moveMode_) {
    state_.textures.viewStage = state_.textures.currentStage;
    SetPositionAt(event->position().toPoint());
  }
  ShowCursorForMode();
}

// Qt delivers the second press of a double-click here instead of to mousePressEvent, so the
// position set by the first press is the one committed.
void TextureViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  state_.textures.viewStage = state_.textures.currentStage;
  windows_.Command(Window::kTextureEditor, kTextureEditorOk);
}

void TextureViewWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* save = menu.addAction(QString::fromUtf8(kSavePictureText));
  save->setEnabled(StageInRange(state_, state_.textures.viewStage));
  bool chosen = false;
  // Capturing the local by reference holds because exec blocks until the menu closes, and the menu
  // and its action are destroyed before this function returns.
  connect(save, &QAction::triggered, this, [&chosen] { chosen = true; });
  menu.exec(event->globalPos());
  // The dialog opens once the menu is gone.
  if (chosen) SavePicture();
}

void TextureViewWindow::SavePicture() {
  const TextureStore& t = state_.textures;
  // Tested again because the menu ran an event loop, during which the shown stage may have
  // changed.
  if (!StageInRange(state_, t.viewStage)) return;
  const std::optional<std::filesystem::path> path =
      AskSaveFile(state_, FileFilter{"PNG picture", "*.png"}, "", ".png");
  if (!path) return;
  // Converts the stage at its full texture size, so zoom, pan and background do not affect the
  // saved file.
  const std::vector<uint8_t> rgba =
      PictureToRgbaTopFirst(StagePointer(state_, t.viewStage), t.textureSize);
  ReportIfFailed(state_, WritePngRgba(*path, t.textureSize, t.textureSize, rgba.data()),
                 "Save picture as PNG");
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
  for (int k = 0; k < 7; ++k) {
    // The lowest held digit wins: with 3 and 5 down, k = 2 edits the third parameter. The wheel is
    // used up even when the value did not change, so it never zooms while a digit is held.
    if (!heldKeys_.IsDown('1' + k)) continue;
    if (WheelParameter(state_, k, delta)) {
      windows_.Command(Window::kTextureEditor, kTextureEditorSliders[k]);
    }
    return;
  }
  zoom_ = WheelZoom(zoom_, delta);
  UpdateAndUpload();
}

// The image covers the whole widget, which the opaque paint attribute requires since Qt then
// erases nothing beforehand.
void TextureViewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void TextureViewWindow::resizeEvent(QResizeEvent*) {
  UpdateView();
}

void TextureViewWindow::focusOutEvent(QFocusEvent* event) {
  // Releases that happen while another widget has the focus do not arrive here; a digit left
  // marked as held would keep the wheel from zooming.
  heldKeys_.Clear();
  QWidget::focusOutEvent(event);
}

CreatedWindow CreateTextureViewWindow(WindowRegistry& windows) {
  auto* view = new TextureViewWindow(windows, windows.owner());
  // The refresh callback holds a plain pointer, so it must not run after the view is destroyed. It
  // redraws without uploading.
  return {view, [view] { view->UpdateView(); }};
}

}  // namespace quob
