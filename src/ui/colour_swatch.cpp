/*
 * Paints a button as a plain colour area, with a frame while it has the keyboard focus.
 */
#include "ui/colour_swatch.h"

#include <QPainter>

namespace quob {

ColourSwatch::ColourSwatch(QWidget* parent) : QAbstractButton(parent) {
  setFixedSize(20, 12);
  setFocusPolicy(Qt::TabFocus);
}

void ColourSwatch::SetColour(QColor colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  if (hasFocus()) {
    painter.setPen(palette().color(QPalette::Highlight));
    // A one-pixel outline extends past its rectangle, hence one less each way.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace quob
