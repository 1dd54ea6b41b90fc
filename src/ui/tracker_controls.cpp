#include "ui/tracker_controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include "ui/window_registry.h"

namespace quob {

QPushButton* TrackerButton(WindowRegistry& windows, const QString& text, int32_t id,
                           CommandScopes::Handler handler, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAutoDefault(false);
  windows.commands().Bind(Window::kTracker, id, std::move(handler));
  WindowRegistry* registry = &windows;
  QObject::connect(button, &QPushButton::clicked, button,
                   [registry, id] { registry->Command(Window::kTracker, id); });
  return button;
}

QLabel* LabelFor(const QString& text, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(control);
  if (control->accessibleName().isEmpty()) control->setAccessibleName(text);
  return label;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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

void SetListLine(QListWidget* list, int line, const QString& text) {
  while (list->count() <= line) list->addItem(QString());
  QListWidgetItem* item = list->item(line);
  if (item->text() != text) item->setText(text);
}

void TrimList(QListWidget* list, int count) {
  while (list->count() > count) delete list->takeItem(list->count() - 1);
}

}  // namespace quob
