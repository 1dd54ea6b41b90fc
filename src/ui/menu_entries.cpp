/*
 * Fills menus from constant tables of command ids and texts. The code here decides order, nesting
 * and separators, while the caller's addEntry creates each action, so one set of tables serves
 * menus that run their commands differently.
 */
#include "ui/menu_entries.h"

#include <QMenu>

#include "app/command_ids.h"
#include "scene/object_tables.h"

namespace quob {

namespace {

constexpr MenuEntryText kObjectEntries[] = {
    {kCmdDeleteObject, "Delete object"},
    {kCmdCopyObject, "Copy object"},
    {0, nullptr},
    {kCmdCloneGroup, "Clone group (current level)"},
    {kCmdSetControlObject, "Set control object"},
    {kCmdResetControlObject, "Reset control object"},
    {kCmdUngroup, "Ungroup"},
};

}  // namespace

void AddMenuEntries(QMenu& menu, std::span<const MenuEntryText> entries,
                    const AddMenuEntry& addEntry) {
  for (const MenuEntryText& e : entries) {
    if (e.id == 0) {
      menu.addSeparator();
    } else {
      addEntry(menu, e.id, QString::fromUtf8(e.text));
    }
  }
}

QMenu* FillObjectsMenu(QMenu& menu, const AddMenuEntry& addEntry) {
  QMenu* create = menu.addMenu("Create object");
  for (const ObjectTypeInfo& t : kObjectTypes) {
    // A type whose menuCommand is 0 gets no entry, so the submenu can be shorter than
    // kObjectTypes.
    if (t.menuCommand != 0) addEntry(*create, t.menuCommand, QString::fromUtf8(t.menuText));
  }
  AddMenuEntries(menu, kObjectEntries, addEntry);
  return create;
}

}  // namespace quob
