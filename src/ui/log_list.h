#pragma once

#include <QString>
#include <functional>

class QListWidget;

namespace quob {

// Shows `count` entries in a list whose entry at row r is `entryAt(r)`, changing only the rows
// whose text differs (a refresh comes with every edit and every drag step), and selects
// `selectedRow` (none when it is outside the list).
void ShowEntries(QListWidget* list, int count, const std::function<QString(int row)>& entryAt,
                 int selectedRow);

}  // namespace quob
