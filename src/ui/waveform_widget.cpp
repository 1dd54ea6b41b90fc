#include "ui/waveform_widget.h"

#include <QPainter>

namespace quob {

WaveformWidget::WaveformWidget(QWidget* parent)
    : QWidget(parent),
      // RGB32 ignores the unused fourth byte, so the strokes show opaque blue on black.
      image_(view_.width, 2 * view_.half, QImage::Format_RGB32) {
  setFixedSize(view_.width, 2 * view_.half);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName("waveform");
  image_.fill(0u);
}

void WaveformWidget::Draw(const int16_t* stage, int64_t length) {
  DrawWaveform(stage, length, view_, reinterpret_cast<uint32_t*>(image_.bits()));
  update();
}

void WaveformWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace quob
