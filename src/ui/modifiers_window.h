#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/project_state.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace quob {

class ModifierPopup;
class NumberField;
class WindowRegistry;

// The modifiers window: the modifier stack of the current object, its current entry's type and
// parameters. Its buttons and the "modifers" popup menu's commands are commands of its scope
// (Window::kModifiers), so the 3D view reaches them too; the 3D view opens the popup through the
// registry (OpenModifierPopup). The shared window behaviour does the rest.
class ModifiersWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ModifiersWindow(WindowRegistry& windows);
  ~ModifiersWindow() override;

  void Refresh();

  // The chosen group of the popup menu: 0 none, 1 form, 2 selection, 3 texture, 4 anima.
  int chosenGroup() const { return chosenGroup_; }
  // The popup menu as the 3D view opens it: sub-menu k of the chosen group k, or the whole menu,
  // at `globalPos`, or by this window's corner when the menu key opened it.
  void OpenFromView(QPoint globalPos, bool byMenuKey);
  // The menu that is open (or was opened last) and where.
  QMenu* openedMenu() const { return opened_; }
  QPoint openedAt() const { return openedAt_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Build();
  QPushButton* Button(const QString& text, int32_t id, std::function<void()> handler);
  void RefreshAfter(const std::function<void(ProjectState&)>& edit);
  void OnParameterEdited();
  void ChooseGroup(int group);
  void ShowGroupLabels();
  QPoint GroupMenuCorner() const;
  void Open(QMenu* menu, QPoint at);

  WindowRegistry& windows_;
  ProjectState& state_;
  bool refreshing_ = false;
  int chosenGroup_ = 0;

  QLineEdit* index_ = nullptr;
  QLineEdit* count_ = nullptr;
  QComboBox* type_ = nullptr;
  std::array<NumberField*, 5> params_{};  // P0 ... P4
  QLabel* p4Label_ = nullptr;
  QLabel* p3Label_ = nullptr;
  std::array<QPushButton*, 4> groupButtons_{};
  QListWidget* log_ = nullptr;
  std::unique_ptr<ModifierPopup> popup_;
  QMenu* opened_ = nullptr;
  QPoint openedAt_;
};

}  // namespace quob
