#include "ui/accessible_names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace quob {

namespace {

QString VisibleText(QString text) {
  // "&Save" shows as "Save"; "&&" as "&".
  text.replace("&&", QString(QChar(0xE000)));
  text.remove('&');
  text.replace(QChar(0xE000), "&");
  return text.trimmed();
}

void NameIfUnnamed(QWidget* w, const QString& text) {
  if (w->accessibleName().isEmpty() && !text.isEmpty()) w->setAccessibleName(text);
}

}  // namespace

void NameControlsByTheirLabels(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (QWidget* buddy = label->buddy()) NameIfUnnamed(buddy, VisibleText(label->text()));
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    NameIfUnnamed(button, VisibleText(button->text()));
  }
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    NameIfUnnamed(box, VisibleText(box->title()));
  }
}

std::vector<QString> ControlsWithoutAccessibleName(const QWidget* window) {
  std::vector<QString> unnamed;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow()) continue;  // another window, checked on its own
    // Qt's own parts of its controls (the menu bar's overflow button) are named by Qt.
    if (w->objectName().startsWith("qt_")) continue;
    const bool reachable =
        qobject_cast<const QAbstractButton*>(w) != nullptr || w->focusPolicy() != Qt::NoFocus;
    if (!reachable || !w->accessibleName().isEmpty()) continue;
    // Parts of a control (a combo box's list, a scroll area's viewport) are named by it.
    const QWidget* parent = w->parentWidget();
    if (parent && parent != window && !parent->accessibleName().isEmpty() &&
        parent->focusProxy() == w) {
      continue;
    }
    unnamed.push_back(QString::fromLatin1(w->metaObject()->className()) + " \"" + w->objectName() +
                      "\"");
  }
  return unnamed;
}

}  // namespace quob
