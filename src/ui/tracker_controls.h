#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

#include "app/command_scopes.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace quob {

class WindowRegistry;

// Pieces the tracker's panels share.

// A push button that runs command `id` in the tracker's scope, where `handler` is bound: other
// windows and tests reach it by the same id.
QPushButton* TrackerButton(WindowRegistry& windows, const QString& text, int32_t id,
                           CommandScopes::Handler handler, QWidget* parent);

// The visible label of `control`, which names it.
QLabel* LabelFor(const QString& text, QWidget* control, QWidget* parent);

QString FromUtf8(std::string_view text);

// The mark of the list line the playing timeline is at (the row being played, the entry that
// fired last): its background. Moves the mark from line `marked` to line `line` (-1: none) and
// sets `marked` to it.
void MarkListLine(QListWidget* list, int& marked, int line);

// Sets line `line` of `list` to `text`, adding lines as needed; nothing is redrawn when it
// reads so already.
void SetListLine(QListWidget* list, int line, const QString& text);
// Drops the lines from `count` on.
void TrimList(QListWidget* list, int count);

}  // namespace quob
