#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "app/project_state.h"
#include "ui/input_events.h"

namespace quob {

class WindowRegistry;

// The texture view: stage ViewStage of the current texture, zoomed and panned over a grey or
// black background. Keys 0, 8 and 9 set the zoom, W the background, Space held drags the
// picture with the left button; the wheel zooms. It steers the texture editor: Tab and letters
// pick commands, typing edits DrwTxt's text while DrwTxt is picked, the left button sets the
// position of position commands, the wheel with 1 ... 7 held changes that parameter, a
// double-click commits ("OK"). Its context menu saves the shown picture as PNG. Its close box,
// moves, pointer focus and F1 ... F5 are the shared window behaviour's.
class TextureViewWindow : public QWidget {
  Q_OBJECT

 public:
  TextureViewWindow(WindowRegistry& windows, QWidget* owner);

  // Draws the shown stage again and sets the title "<ViewStage> texture stage".
  void UpdateView();

  int zoom() const { return zoom_; }
  int panX() const { return panX_; }
  int panY() const { return panY_; }
  bool blackBackground() const { return background_ == kBlack; }
  bool moveMode() const { return moveMode_; }
  // The picture as last drawn, top row first.
  const QImage& image() const { return image_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  enum Background : uint32_t { kGray = 0x80808080u, kBlack = 0x00000000u };

  // What every change of the view ends with: the view again, and the shown stage uploaded into
  // the slot's device texture.
  void UpdateAndUpload();
  void UpdateWhenUnlocked();
  void ShowCursorForMode();
  int OuterWidth() const;
  int OuterHeight() const;

  // What the view asks of the texture editor, through its command scope.
  void Pick(int row);
  void TypeText(QKeyEvent* event);
  void SetPositionAt(QPoint at);
  void SavePicture();

  WindowRegistry& windows_;
  ProjectState& state_;
  QImage image_;
  int zoom_ = 64;
  int panX_ = 0, panY_ = 0;
  int grabX_ = 0, grabY_ = 0;
  uint32_t background_ = kGray;
  bool moveMode_ = false;
  bool dragging_ = false;
  HeldKeys heldKeys_;
};

}  // namespace quob
