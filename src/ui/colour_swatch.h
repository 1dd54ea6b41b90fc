#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quob {

// A colour swatch of the material editor: a 20 x 12 rectangle filled with its colour, pressed
// like a button.
class ColourSwatch final : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr);

  void SetColour(QColor colour);
  QColor colour() const { return colour_; }

  QSize sizeHint() const override { return {20, 12}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_{Qt::black};
};

}  // namespace quob
