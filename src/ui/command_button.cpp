/*
 * Routes button presses through the window registry's commands, so a button holds no handler of
 * its own.
 */
#include "ui/command_button.h"

#include <QLabel>
#include <QPushButton>

#include "ui/window_registry.h"

namespace quob {

void BindButton(WindowRegistry& windows, Window scope, QAbstractButton* button, int32_t id,
                std::function<void()> handler) {
  windows.commands().Bind(scope, id, std::move(handler));
  // The button is also the context object, so the connection ends with it; the registry is held by
  // reference and must outlive the button.
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [&windows, scope, id] { windows.Command(scope, id); });
}

QPushButton* CommandButton(WindowRegistry& windows, Window scope, const QString& text, int32_t id,
                           std::function<void()> handler) {
  auto* button = new QPushButton(text);
  // Keeps Enter in a dialog from pressing this button.
  button->setAutoDefault(false);
  BindButton(windows, scope, button, id, std::move(handler));
  return button;
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace quob
