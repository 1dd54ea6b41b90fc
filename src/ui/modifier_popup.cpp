/*
 * Builds a popup of four sub-menus from the modifier type table, and names the types for a list.
 * One pass over the table per group fills its sub-menu, and each type's item captures its command
 * id for the call to run.
 */
#include "ui/modifier_popup.h"

#include "scene/modifier_table.h"

namespace quob {

namespace {

constexpr const char* kGroupTitles[ModifierPopup::kGroupCount] = {"form", "selection", "texture",
                                                                  "anima"};

bool IsFirstOfGroup(int type) {
  const ModifierGroup group = kModifierTypes[size_t(type)].group;
  if (group == ModifierGroup::kNone) return false;
  // The type is first when no lower index shares its group, so the order of the table decides
  // which one gets the bullet.
  for (int t = 0; t < type; ++t) {
    if (kModifierTypes[size_t(t)].group == group) return false;
  }
  return true;
}

}  // namespace

ModifierPopup::ModifierPopup(QWidget* parent, std::function<void(int32_t)> run,
                             std::function<void(QMenu*)> ellipsis)
    : whole_("modifers", parent) {
  for (int g = 0; g < kGroupCount; ++g) {
    QMenu* sub = whole_.addMenu(kGroupTitles[g]);
    groups_[size_t(g)] = sub;
    QAction* more = sub->addAction("...");
    QObject::connect(more, &QAction::triggered, sub, [ellipsis, sub] { ellipsis(sub); });
    for (int t = 0; t < kModifierTypeCount; ++t) {
      const ModifierTypeInfo& info = kModifierTypes[size_t(t)];
      // Groups count from 1 and g from 0, so g = 0 takes the types of group 1.
      if (int(info.group) != g + 1 || info.menuCommand == 0) continue;
      const int32_t id = info.menuCommand;
      QAction* item = sub->addAction(QString::fromUtf8(info.name));
      item->setData(id);
      QObject::connect(item, &QAction::triggered, sub, [run, id] { run(id); });
    }
  }
}

QString ModifierListName(int type) {
  const QString name = QString::fromUtf8(kModifierTypes[size_t(type)].name);
  return (IsFirstOfGroup(type) ? QString::fromUtf8("•") : QString("  ")) + name;
}

}  // namespace quob
