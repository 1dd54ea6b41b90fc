#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "app/window_table.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;

namespace quob {

class WindowRegistry;

// Binds `handler` to command `id` in window `scope`'s command scope, and makes a press of
// `button` that command: a press and the same command sent by another window (the main menu,
// the 3D view) run the same code.
void BindButton(WindowRegistry& windows, Window scope, QAbstractButton* button, int32_t id,
                std::function<void()> handler);

// A push button with `text` bound that way.
QPushButton* CommandButton(WindowRegistry& windows, Window scope, const QString& text, int32_t id,
                           std::function<void()> handler);

// A label that names `buddy`: its text becomes the control's accessible name.
QLabel* BuddyLabel(const QString& text, QWidget* buddy);

}  // namespace quob
