#pragma once

#include <QString>
#include <array>
#include <cstdint>

class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace quob {

class NumberField;

// One of the sample generator's seven parameter rows: the parameter's name, a slider over
// 0 ... its maximum, "-" and "+", and the value field. The row stands in line `line` of `grid`;
// hidden, it keeps its place so the window does not jump.
class SampleParameterRow {
 public:
  SampleParameterRow(int k, QGridLayout& grid, int line, QWidget* parent);

  // Shows the row for a parameter named `name` with the range 0 ... `maximum`, holding `value`.
  void Show(const QString& name, int32_t maximum, int32_t value);
  void Hide();
  // Shows `value` on the slider and in the field (the field's text only when `inField`).
  void SetValue(int32_t value, bool inField = true);

  int k() const { return k_; }
  bool visible() const;
  QLabel* label() const { return label_; }
  QSlider* slider() const { return slider_; }
  QPushButton* lower() const { return lower_; }
  QPushButton* raise() const { return raise_; }
  NumberField* field() const { return field_; }

 private:
  void SetVisible(bool visible);
  std::array<QWidget*, 5> Widgets() const;

  int k_;
  QLabel* label_;
  QSlider* slider_;
  QPushButton* lower_;
  QPushButton* raise_;
  NumberField* field_;
};

}  // namespace quob
