/*
 * Reads a number from the text of a line edit on demand; the text itself is the only store of the
 * value. The wheel goes through TypeValue, which emits textEdited by hand because setText does
 * not, so edit handlers run for it too.
 */
#include "ui/number_field.h"

namespace quob {

NumberField::NumberField(const QString& label, NumberFormat format, QWidget* parent)
    : QLineEdit(parent), format_(format) {
  setAccessibleName(label);
}

int32_t NumberField::value() const {
  return StoredFieldValue(text().toStdString(), format_);
}

bool NumberField::holdsNumber() const {
  return ParseFieldNumber(text().toStdString(), format_.isSigned).has_value();
}

void NumberField::setValue(int32_t value) {
  setText(QString::number(value));
}

void NumberField::TypeValue(int32_t value) {
  const QString text = QString::number(value);
  setText(text);
  Q_EMIT textEdited(text);
}

void NumberField::TurnWheel(int angleDelta, Qt::KeyboardModifiers modifiers,
                            Qt::MouseButtons buttons) {
  if (!holdsNumber()) return;
  wheelRemainder_ += angleDelta;
  // Division truncates toward zero: a delta of 60 gives no notch and stays in the remainder, and a
  // second 60 completes one.
  const int notches = wheelRemainder_ / 120;
  wheelRemainder_ -= notches * 120;
  if (notches == 0) return;
  const int32_t next = WheelFieldValue(value(), notches, modifiers & Qt::ControlModifier,
                                       modifiers & Qt::ShiftModifier, format_);
  TypeValue(next);
  if ((buttons & Qt::LeftButton) && partner_) partner_->TypeValue(next);
}

}  // namespace quob
