#include "ui/slot_list.h"
#include "ui/utf8_text.h"

#include <QAbstractItemView>
#include <string>

namespace quob {

namespace {

constexpr int kNumberWidth = 4;
constexpr int kShownNameLength = 96;

}  // namespace

QString SlotEntryText(int index, std::string_view name) {
  QString number = QString::number(index) + ":";
  number = number.leftJustified(kNumberWidth, ' ', true);
  const QString text = FromUtf8(name);
  return number + text.left(kShownNameLength);
}

SlotList::SlotList(const QString& label, int count, NameOf nameOf, QWidget* parent)
    : QComboBox(parent), nameOf_(std::move(nameOf)) {
  // Long names widen the list that opens, not the window.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(12);
  // That makes the list's view now; it is named like the list it belongs to.
  setAccessibleName(label);
  view()->setAccessibleName(label);
  for (int i = 0; i < count; ++i) addItem(SlotEntryText(i, nameOf_(i)));
}

void SlotList::Rebuild() {
  for (int i = 0; i < count(); ++i) {
    const QString text = SlotEntryText(i, nameOf_(i));
    if (itemText(i) != text) setItemText(i, text);
  }
}

void SlotList::Show(int slot) {
  Rebuild();
  setCurrentIndex(slot >= 0 && slot < count() ? slot : -1);
}

void SlotList::showPopup() {
  Rebuild();
  QComboBox::showPopup();
}

}  // namespace quob
