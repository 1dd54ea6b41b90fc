#pragma once

#include <QString>
#include <functional>
#include <span>

class QAction;
class QMenu;

namespace quob {

// A fixed menu entry: its command id and its text; id 0 stands for a separator.
struct MenuEntryText {
  int id;
  const char* text;
};

// Adds the entry of command `id` to a menu, as the menu's owner runs it.
using AddMenuEntry = std::function<QAction*(QMenu& menu, int id, const QString& text)>;

// Adds `entries` to `menu` in order, the separators included.
void AddMenuEntries(QMenu& menu, std::span<const MenuEntryText> entries,
                    const AddMenuEntry& addEntry);

// The "Objects" menu: a "Create object" submenu with one entry per object type that has one, in
// type order, then the object editing entries. The main menu bar and the 3D view's Shift popup
// show it alike. Returns the "Create object" submenu.
QMenu* FillObjectsMenu(QMenu& menu, const AddMenuEntry& addEntry);

}  // namespace quob
