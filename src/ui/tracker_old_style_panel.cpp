/*
 * Edits a table with a fixed number of rows, one list line for each. selectedRow_ joins the parts:
 * RowSelected sets it from the list, and the buttons and the editor fields act on it. A change
 * goes into the track store first and is then shown from there, one line for a command or
 * parameter and the whole list for the row buttons. selectedRow_ starts at 0 and takes over only
 * rows of the table, so it indexes the rows without a further check.
 */
#include "ui/tracker_old_style_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "timeline/track_commands.h"
#include "timeline/track_editing.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/number_field.h"
#include "ui/tracker_controls.h"

namespace quob {

namespace {

// A row's four parameters are bytes: what is typed keeps its low byte (300 stores 44).
constexpr NumberFormat kParameterFormat{false, 8, 0, 255};

}  // namespace

OldStylePanel::OldStylePanel(ProjectState& state, WindowRegistry& windows, QWidget* parent)
    : QGroupBox("Oldstyle tracker", parent), state_(state) {
  rows_ = new QListWidget(this);
  rows_->setObjectName("oldStyleRows");
  // Lets Qt take one line's size for all lines instead of measuring every row.
  rows_->setUniformItemSizes(true);
  rows_->setMinimumWidth(230);
  rows_->setSelectionMode(QAbstractItemView::SingleSelection);

  command_ = new QComboBox(this);
  command_->setObjectName("oldStyleCommand");
  for (int c = 0; c < kOldTrackCommandCount; ++c) {
    command_->addItem(FromUtf8(OldTrackCommandName(c)));
  }

  auto* editor = new QGridLayout;
  editor->addWidget(BuddyLabel("command", command_), 0, 0);
  editor->addWidget(command_, 0, 1);
  for (int k = 0; k < 4; ++k) {
    const QString label = "p" + QString::number(k + 1);
    auto* field = new NumberField(label, kParameterFormat, this);
    field->setObjectName("oldStyleParameter" + QString::number(k + 1));
    field->setMaximumWidth(60);
    parameters_[size_t(k)] = field;
    editor->addWidget(BuddyLabel(label, field), k + 1, 0);
    editor->addWidget(field, k + 1, 1);
    // Only what the user types is written back: showing a row fills the fields without it.
    connect(field, &NumberField::textEdited, this, [this] { ParametersEdited(); });
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandButton(windows, Window::kTracker, "ins", kTrackerInsertRow, [this] {
    InsertOldRow(state_.tracks, selectedRow_);
    Edited();
  }));
  buttons->addWidget(CommandButton(windows, Window::kTracker, "del", kTrackerDeleteRow, [this] {
    DeleteOldRow(state_.tracks, selectedRow_);
    Edited();
  }));
  buttons->addWidget(CommandButton(windows, Window::kTracker, "clr", kTrackerClearRow, [this] {
    ClearOldRow(state_.tracks, selectedRow_);
    Edited();
  }));
  // Unlike the other three buttons this one passes no row: it works on the whole table.
  buttons->addWidget(CommandButton(windows, Window::kTracker, "x2", kTrackerSpreadRows, [this] {
    SpreadOldRows(state_.tracks);
    Edited();
  }));

  auto* side = new QVBoxLayout;
  side->addLayout(editor);
  side->addLayout(buttons);
  side->addStretch();
  editor->setColumnStretch(2, 1);
  auto* layout = new QHBoxLayout(this);
  auto* list = new QVBoxLayout;
  list->addWidget(BuddyLabel("rows", rows_));
  list->addWidget(rows_);
  layout->addLayout(list, 1);
  layout->addLayout(side);

  // Connected before the first ShowRows, so that a row change made there already reaches
  // RowSelected.
  connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) { RowSelected(row); });
  connect(command_, &QComboBox::activated, this, [this](int command) { CommandChosen(command); });
  ShowRows();
}

void OldStylePanel::Refresh() {
  ShowRows();
  // Called explicitly because the selected row's number may be unchanged while its contents are
  // new, and then the list reports no change.
  FillEditor();
  FollowTimeline();
}

QString OldStylePanel::RowLine(int row) const {
  return FromUtf8(OldRowLine(state_.tracks.rows[size_t(row)], row));
}

// Replaces the text of one line and keeps its item, so the selection and the playing mark on it
// stay.
void OldStylePanel::ShowRow(int row) {
  rows_->item(row)->setText(RowLine(row));
}

void OldStylePanel::ShowRows() {
  ShowEntries(
      rows_, kOldTrackRows, [this](int r) { return RowLine(r); }, selectedRow_);
}

void OldStylePanel::FillEditor() {
  const OldTrackRow& row = state_.tracks.rows[size_t(selectedRow_)];
  // A command number without a name empties the combo (-1); the row itself is not changed by that.
  command_->setCurrentIndex(row.command < kOldTrackCommandCount ? row.command : -1);
  for (size_t k = 0; k < parameters_.size(); ++k) parameters_[k]->setValue(row.p[k]);
}

void OldStylePanel::RowSelected(int row) {
  // A list can report row -1 while it is being rebuilt. Ignoring it keeps selectedRow_, so
  // ShowRows can select the same row again.
  if (row < 0 || row >= kOldTrackRows) return;
  selectedRow_ = row;
  FillEditor();
}

std::array<uint8_t, 4> OldStylePanel::TypedParameters() const {
  std::array<uint8_t, 4> p{};
  for (size_t k = 0; k < p.size(); ++k) p[k] = uint8_t(parameters_[k]->value());
  return p;
}

void OldStylePanel::CommandChosen(int command) {
  if (rows_->currentRow() >= 0) selectedRow_ = rows_->currentRow();
  // SetOldRow takes the whole row, so the four parameters go with the new command just as the
  // fields show them.
  SetOldRow(state_.tracks, selectedRow_, command, TypedParameters());
  ShowRow(selectedRow_);
}

void OldStylePanel::ParametersEdited() {
  // The command comes from the row and not from the combo: for a number without a name the combo
  // stands at -1, and the row's own number has to be passed back.
  const int command = state_.tracks.rows[size_t(selectedRow_)].command;
  SetOldRow(state_.tracks, selectedRow_, command, TypedParameters());
  ShowRow(selectedRow_);
}

// A row operation can change many lines as well as the contents of the selected row, so both the
// list and the editor are shown again.
void OldStylePanel::Edited() {
  ShowRows();
  FillEditor();
}

void OldStylePanel::FollowTimeline() {
  const bool playing = state_.render.timelinePlaying && state_.tracks.style == 0;
  const int row = playing ? state_.player.oldStyle.currentRow : -1;
  // Compared before MarkListLine, which overwrites markedRow_ with the new line.
  const bool moved = row != markedRow_;
  MarkListLine(rows_, markedRow_, row >= 0 && row < kOldTrackRows ? row : -1);
  // Scrolls just when the row changes: going from 11 to 12 scrolls to 12, and further calls during
  // row 12 leave the list where the user has moved it. A row outside the table has set markedRow_
  // to -1, for which there is no item to scroll to.
  if (moved && markedRow_ >= 0) rows_->scrollToItem(rows_->item(markedRow_));
}

}  // namespace quob
