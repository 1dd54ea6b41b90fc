/*
 * Builds the Objects menu from two tables, the object types for the submenu and kObjectEntries for
 * what follows it. The caller's addEntry creates each action and so decides how its command runs.
 */
#include "ui/objects_menu.h"

#include <QMenu>

#include "app/command_ids.h"
#include "scene/object_tables.h"

namespace quob {

namespace {

struct Entry {
  int id;  // 0: separator
  const char* text;
};

constexpr Entry kObjectEntries[] = {
    {kCmdDeleteObject, "Delete object"},
    {kCmdCopyObject, "Copy object"},
    {0, nullptr},
    {kCmdCloneGroup, "Clone group (current level)"},
    {kCmdSetControlObject, "Set control object"},
    {kCmdResetControlObject, "Reset control object"},
    {kCmdUngroup, "Ungroup"},
};

}  // namespace

QMenu* FillObjectsMenu(QMenu& menu, const AddMenuEntry& addEntry) {
  QMenu* create = menu.addMenu("Create object");
  for (const ObjectTypeInfo& t : kObjectTypes) {
    if (t.menuCommand != 0) addEntry(*create, t.menuCommand, QString::fromUtf8(t.menuText));
  }
  for (const Entry& e : kObjectEntries) {
    // Id 0 must not reach addEntry, which would take it for a command.
    if (e.id == 0) {
      menu.addSeparator();
    } else {
      addEntry(menu, e.id, QString::fromUtf8(e.text));
    }
  }
  return create;
}

}  // namespace quob
