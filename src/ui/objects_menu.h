#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace quob {

// The "Objects" menu: a "Create object" submenu with one entry per object type that has one, in
// type order, then the object editing entries. The main menu bar and the 3D view's Shift popup
// show it alike; `addEntry` adds the entry of command `id` to a menu, as each of them runs it.
// Returns the "Create object" submenu.
using AddMenuEntry = std::function<QAction*(QMenu& menu, int id, const QString& text)>;
QMenu* FillObjectsMenu(QMenu& menu, const AddMenuEntry& addEntry);

}  // namespace quob
