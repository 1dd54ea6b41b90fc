#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "sound/waveform_picture.h"

namespace quob {

// The sample generator's waveform view: the picture of one stage (DrawWaveform), of a fixed
// size measured once, at the zoom and scroll the window's sliders set.
class WaveformWidget : public QWidget {
  Q_OBJECT

 public:
  explicit WaveformWidget(QWidget* parent = nullptr);

  // Draws `stage` (`length` samples; null draws nothing) again.
  void Draw(const int16_t* stage, int64_t length);

  WaveformView& view() { return view_; }
  const WaveformView& view() const { return view_; }
  // The picture as last drawn, top row first.
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WaveformView view_;
  QImage image_;
};

}  // namespace quob
