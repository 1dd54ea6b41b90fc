#pragma once

#include <QGroupBox>
#include <array>

#include "app/project_state.h"

class QComboBox;
class QListWidget;

namespace quob {

class NumberField;
class WindowRegistry;

// The tracker's "Oldstyle tracker" panel: the 1000 rows, the selected row's command and four
// parameters, and "ins", "del", "clr", "x2" on the selected row. Every change shows the rows
// again; the selected row stays selected.
class OldStylePanel : public QGroupBox {
  Q_OBJECT

 public:
  OldStylePanel(ProjectState& state, WindowRegistry& windows, QWidget* parent);

  // Shows the rows again and the selected row's command and parameters.
  void Refresh();
  // While the old style plays, marks the row being played and scrolls to it.
  void FollowTimeline();

  // The row "play" starts at and the buttons act on; 0 at the start.
  int selectedRow() const { return selectedRow_; }
  int markedRow() const { return markedRow_; }
  QListWidget* rows() const { return rows_; }

 private:
  QString RowLine(int row) const;
  void ShowRows();
  void ShowRow(int row);
  void FillEditor();
  void RowSelected(int row);
  // The four parameters as typed, each its low byte.
  std::array<uint8_t, 4> TypedParameters() const;
  void CommandChosen(int command);
  void ParametersEdited();
  void Edited();

  ProjectState& state_;
  QListWidget* rows_;
  QComboBox* command_;
  std::array<NumberField*, 4> parameters_{};
  int selectedRow_ = 0;
  int markedRow_ = -1;
};

}  // namespace quob
