/*
 * Builds and drives one line of controls for a numeric parameter. The constructor creates the five
 * widgets as children of the given parent, names them, places them in the grid and leaves the row
 * hidden. Show names the row and sets its range, then passes the value to SetValue. Slider changes
 * made here have their signals blocked, so listeners do not take them for a user's move.
 */
#include "ui/sample_parameter_row.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "ui/number_field.h"

namespace quob {

namespace {

// The value fields take any number the wheel gives; the window keeps it within the parameter's
// range as it does for typed numbers.
constexpr NumberFormat kValueFormat{true, 32, 0, 0x7FFFFFFF};

void KeepPlaceWhenHidden(QWidget* w) {
  QSizePolicy policy = w->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  w->setSizePolicy(policy);
}

}  // namespace

SampleParameterRow::SampleParameterRow(int k, QGridLayout& grid, int line, QWidget* parent)
    : k_(k),
      label_(new QLabel(parent)),
      slider_(new QSlider(Qt::Horizontal, parent)),
      lower_(new QPushButton("-", parent)),
      raise_(new QPushButton("+", parent)),
      field_(new NumberField(QString(), kValueFormat, parent)) {
  const QString n = QString::number(k);
  label_->setObjectName("parameter" + n + "Label");
  slider_->setObjectName("parameter" + n + "Slider");
  lower_->setObjectName("parameter" + n + "Lower");
  raise_->setObjectName("parameter" + n + "Raise");
  field_->setObjectName("parameter" + n + "Field");
  label_->setBuddy(slider_);
  label_->setMinimumWidth(140);
  slider_->setMinimumWidth(220);
  for (QPushButton* b : {lower_, raise_}) b->setFixedWidth(28);
  field_->setFixedWidth(64);
  // Until an operation names it, the row is named by its number.
  slider_->setAccessibleName("parameter " + n);
  field_->setAccessibleName("parameter " + n + " value");
  lower_->setAccessibleDescription("lower parameter " + n);
  raise_->setAccessibleDescription("raise parameter " + n);
  grid.addWidget(label_, line, 0);
  grid.addWidget(slider_, line, 1);
  grid.addWidget(lower_, line, 2);
  grid.addWidget(raise_, line, 3);
  grid.addWidget(field_, line, 4);
  for (QWidget* w : Widgets()) KeepPlaceWhenHidden(w);
  Hide();
}

void SampleParameterRow::Show(const QString& name, int32_t maximum, int32_t value) {
  label_->setText(name);
  slider_->setAccessibleName(name);
  field_->setAccessibleName(name);
  lower_->setAccessibleDescription("lower " + name);
  raise_->setAccessibleDescription("raise " + name);
  {
    // A smaller range pulls the slider's old value in and would emit valueChanged: 200 under a new
    // maximum of 100 becomes 100.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, maximum);
  }
  // The range must be set first, because the slider bounds a value to its current range.
  SetValue(value);
  SetVisible(true);
}

void SampleParameterRow::Hide() {
  SetVisible(false);
}

// With `inField` false the text stays as it is, so a number being typed is not rewritten under the
// cursor.
void SampleParameterRow::SetValue(int32_t value, bool inField) {
  const QSignalBlocker quiet(slider_);
  slider_->setValue(value);
  if (inField) field_->setValue(value);
}

// isHidden gives the row's own state even while the window around it is not on screen, where
// isVisible would be false.
bool SampleParameterRow::visible() const {
  return !slider_->isHidden();
}

std::array<QWidget*, 5> SampleParameterRow::Widgets() const {
  return {label_, slider_, lower_, raise_, field_};
}

void SampleParameterRow::SetVisible(bool visible) {
  for (QWidget* w : Widgets()) w->setVisible(visible);
}

}  // namespace quob
