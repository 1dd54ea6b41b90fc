#pragma once

#include <QGroupBox>

#include "app/project_state.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quob {

class CommandEditor;
class NumberField;
class WindowRegistry;

// The tracker's "Newstyle tracker" panel: the time-stamped entries with "add", "ins", "del" and
// "mod" / "ok", the time and comment fields, and the selected entry's commands. While music
// plays, "add" and "ins" stamp the new entry with the play time.
class NewStylePanel : public QGroupBox {
  Q_OBJECT

 public:
  NewStylePanel(ProjectState& state, WindowRegistry& windows, QWidget* parent);

  // Shows the entries again with the first one selected, its commands and the command editor
  // (what a pack load calls); ends a "mod" that was under way, since the entry it was editing
  // may be another now.
  void Refresh();
  // While the new style plays, marks the entry that fired last.
  void FollowTimeline();

  int selectedEntry() const;
  int markedEntry() const { return markedEntry_; }
  bool modifying() const { return modifying_; }
  QListWidget* entries() const { return entries_; }
  CommandEditor* commands() const { return commands_; }

 private:
  void ShowEntryList(int select);
  void EntrySelected();
  void Add();
  void Insert();
  void Delete();
  void Modify();
  void SetModifying(bool on);

  ProjectState& state_;
  QListWidget* entries_;
  QPushButton* add_;
  QPushButton* insert_;
  QPushButton* delete_;
  QPushButton* modify_;
  NumberField* minutes_;
  NumberField* seconds_;
  NumberField* ms_;
  QLineEdit* comment_;
  CommandEditor* commands_;
  bool modifying_ = false;
  int markedEntry_ = -1;
};

}  // namespace quob
