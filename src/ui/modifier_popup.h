#pragma once

#include <QMenu>
#include <array>
#include <functional>

namespace quob {

// The popup menu "modifers": the sub-menus "form", "selection", "texture" and "anima" (groups 1
// to 4), each led by "..." and holding the group's modifier types in type order. A type's item
// runs its command id (the modifier type table's); "..." runs `ellipsis` with the sub-menu it was
// chosen from.
class ModifierPopup {
 public:
  ModifierPopup(QWidget* parent, std::function<void(int32_t command)> run,
                std::function<void(QMenu* from)> ellipsis);

  QMenu* whole() { return &whole_; }
  // Sub-menu `group` 1 ... 4.
  QMenu* group(int group) { return groups_[size_t(group - 1)]; }

  static constexpr int kGroupCount = 4;

 private:
  QMenu whole_;
  std::array<QMenu*, kGroupCount> groups_{};
};

// The type list's entry of modifier type `type`: its name after a bullet "•" for the first type
// of each of the four groups, after two spaces for every other type.
QString ModifierListName(int type);

}  // namespace quob
