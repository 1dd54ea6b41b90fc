#pragma once

#include <QGroupBox>
#include <array>

#include "app/project_state.h"
#include "timeline/track_editing.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace quob {

class NumberField;
class WindowRegistry;

// The commands of the selected new-style entry: their list, the command number of the selected
// one with its duration and five parameters (labelled as the command names them), command "add"
// and "del".
class CommandEditor : public QGroupBox {
  Q_OBJECT

 public:
  CommandEditor(ProjectState& state, WindowRegistry& windows, QWidget* parent);

  // Shows the commands of entry `entry` (-1: none), the first selected, in the editor.
  void ShowEntry(int entry);

  QListWidget* commands() const { return list_; }

 private:
  NewTrackEntry* Entry() const;
  // The selected command of the entry; nullptr when it has none or none is selected.
  NewTrackCommand* Selected() const;
  void ShowCommands(int select);
  void FillEditor();
  void ShowLabels(int command);
  CommandFields TypedFields() const;
  void CommandChosen(int command);
  void FieldsEdited();
  void Add();
  void Delete();

  ProjectState& state_;
  int entry_ = -1;
  QListWidget* list_;
  QComboBox* command_;
  QLabel* durationLabel_;
  std::array<NumberField*, 3> duration_{};
  std::array<QLabel*, 5> parameterLabels_{};
  std::array<NumberField*, 5> parameters_{};
};

}  // namespace quob
