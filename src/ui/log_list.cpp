/*
 * Brings a list widget to the wanted row count and texts in place, so rows that stay keep their
 * items.
 */
#include "ui/log_list.h"

#include <QListWidget>

namespace quob {

void ShowEntries(QListWidget* list, int count, const std::function<QString(int row)>& entryAt,
                 int selectedRow) {
  while (list->count() > count) delete list->takeItem(list->count() - 1);
  for (int row = 0; row < count; ++row) {
    const QString text = entryAt(row);
    if (row < list->count()) {
      if (list->item(row)->text() != text) list->item(row)->setText(text);
    } else {
      list->addItem(text);
    }
  }
  // With 3 entries, a selectedRow of 3 becomes -1, which leaves no current row.
  list->setCurrentRow(selectedRow >= 0 && selectedRow < count ? selectedRow : -1);
}

}  // namespace quob
