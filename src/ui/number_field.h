#pragma once

#include <QLineEdit>
#include <QPointer>
#include <cstdint>

#include "app/number_text.h"

namespace quob {

// The number field of the tool windows. Its text follows the fields' rules (not a number gives
// 0, the value stored truncated to the field's width); the wheel over its window steps it while
// it has the keyboard focus (1 per notch, 10 with Ctrl, 100 times that with Shift, kept within
// its range) and writes the new number back as if typed, so the window's handling of textEdited
// runs for the wheel as for the keyboard. Its accessible name is the label it is shown with.
class NumberField : public QLineEdit {
  Q_OBJECT

 public:
  NumberField(const QString& label, NumberFormat format, QWidget* parent = nullptr);

  const NumberFormat& format() const { return format_; }
  // What the text stores.
  int32_t value() const;
  bool holdsNumber() const;
  // Shows a value (as the window's refresh does); the window's edit handling does not run.
  void setValue(int32_t value);

  // With the left button held, a wheel turn writes the same number into the partner too (the
  // objects window's two grid fields, its two mosaic fields).
  void setPartner(NumberField* partner) { partner_ = partner; }

  // One wheel event of `angleDelta` eighths of a degree (120 a notch); a field that holds no
  // number is left alone.
  void TurnWheel(int angleDelta, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
  // Writes a number as typed text.
  void TypeValue(int32_t value);

 private:
  NumberFormat format_;
  QPointer<NumberField> partner_;
  int wheelRemainder_ = 0;  // eighths of a degree short of a notch (high-resolution wheels)
};

}  // namespace quob
