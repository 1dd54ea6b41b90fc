#include "ui/tracker_controls.h"

#include <QListWidget>
#include <QPalette>

namespace quob {

void MarkListLine(QListWidget* list, int& marked, int line) {
  if (line >= list->count()) line = -1;
  if (marked >= 0 && marked < list->count() && marked != line) {
    list->item(marked)->setBackground(QBrush());
  }
  marked = line;
  if (line < 0) return;
  // Amber over the list's background: unlike the selection's colour, and the list's text stays
  // readable on it in light and dark palettes alike.
  const QColor base = list->palette().color(QPalette::Base);
  const QColor amber(255, 190, 40);
  auto mix = [](int a, int b) { return (a * 55 + b * 45) / 100; };
  list->item(line)->setBackground(QColor(mix(base.red(), amber.red()),
                                         mix(base.green(), amber.green()),
                                         mix(base.blue(), amber.blue())));
}

}  // namespace quob
