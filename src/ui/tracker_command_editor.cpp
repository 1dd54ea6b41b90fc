/*
 * Edits the commands of one timeline entry directly in the project state. ShowEntry sets which
 * entry is meant; Entry and Selected then look it up again at each use, so no pointer into the
 * track store is kept between actions. The list is rebuilt with its signals blocked, which is why
 * the code that rebuilds it also calls FillEditor when the fields have to follow. Typing and
 * choosing a command write to the selected command at once, while the add button makes a new
 * command from what the fields show.
 */
#include "ui/tracker_command_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "timeline/track_commands.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/number_field.h"
#include "ui/tracker_controls.h"

namespace quob {

namespace {

// Typed values beyond a field's range are not stored, so the fields take wider numbers than
// the record holds: 300 stays 300 and is refused instead of becoming 44.
constexpr NumberFormat kParameterFormat{true, 32, 0, 255};
constexpr std::array<NumberFormat, 3> kDurationFormats = {
    NumberFormat{true, 32, 0, 59}, NumberFormat{true, 32, 0, 59}, NumberFormat{true, 32, 0, 999}};
// In the order of kDurationFormats and duration_. Index k also gives the object name, so field 0
// is "durationmin".
constexpr std::array<const char*, 3> kDurationParts = {"min", "sec", "msec"};

// The stored count is capped at kNewTrackCommands, so neither the list nor Selected goes beyond
// that many commands, whatever the count says.
int CommandCount(const NewTrackEntry& entry) {
  return std::min<int>(entry.commandCount, kNewTrackCommands);
}

}  // namespace

CommandEditor::CommandEditor(ProjectState& state, WindowRegistry& windows, QWidget* parent)
    : QGroupBox("entry commands", parent), state_(state) {
  list_ = new QListWidget(this);
  list_->setObjectName("entryCommands");
  list_->setMinimumWidth(100);
  command_ = new QComboBox(this);
  command_->setObjectName("entryCommand");
  for (int c = 0; c < kNewTrackCommandCount; ++c)
    command_->addItem(FromUtf8(NewTrackCommandName(c)));

  auto* fields = new QGridLayout;
  fields->addWidget(BuddyLabel("command", command_), 0, 0);
  fields->addWidget(command_, 0, 1, 1, 3);
  durationLabel_ = new QLabel(this);
  fields->addWidget(durationLabel_, 1, 0);
  for (size_t k = 0; k < duration_.size(); ++k) {
    auto* field = new NumberField(kDurationParts[k], kDurationFormats[k], this);
    field->setObjectName(QString("duration") + kDurationParts[k]);
    field->setMaximumWidth(50);
    duration_[k] = field;
    fields->addWidget(field, 1, int(k) + 1);
    connect(field, &NumberField::textEdited, this, [this] { FieldsEdited(); });
  }
  durationLabel_->setBuddy(duration_[0]);
  for (size_t k = 0; k < parameters_.size(); ++k) {
    auto* field = new NumberField("", kParameterFormat, this);
    field->setObjectName("entryParameter" + QString::number(k + 1));
    field->setMaximumWidth(50);
    parameters_[k] = field;
    parameterLabels_[k] = new QLabel(this);
    parameterLabels_[k]->setBuddy(field);
    fields->addWidget(parameterLabels_[k], int(k) + 2, 0);
    fields->addWidget(field, int(k) + 2, 1);
    connect(field, &NumberField::textEdited, this, [this] { FieldsEdited(); });
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      CommandButton(windows, Window::kTracker, "add", kTrackerAddCommand, [this] { Add(); }));
  buttons->addWidget(
      CommandButton(windows, Window::kTracker, "del", kTrackerDeleteCommand, [this] { Delete(); }));
  buttons->addStretch();
  // The five parameters take rows 2 to 6 (k + 2 for k = 0 to 4), so the buttons go in row 7 and
  // the empty row 8 takes up the spare height.
  fields->addLayout(buttons, 7, 0, 1, 4);
  fields->setRowStretch(8, 1);

  auto* list = new QVBoxLayout;
  list->addWidget(BuddyLabel("commands", list_));
  list->addWidget(list_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(list, 1);
  layout->addLayout(fields);

  connect(list_, &QListWidget::currentRowChanged, this, [this] { FillEditor(); });
  // activated comes from the user's choice and not from setCurrentIndex, so FillEditor can show a
  // command without writing it back.
  connect(command_, &QComboBox::activated, this, [this](int command) { CommandChosen(command); });
  // With no command selected FillEditor takes the labels from the combo's index, so the index is
  // set before ShowEntry(-1) runs.
  command_->setCurrentIndex(0);
  ShowEntry(-1);
}

// The range is checked at every call because entries can be deleted while entry_ stays: with
// entry_ 4 and newCount down to 4 the result is nullptr.
NewTrackEntry* CommandEditor::Entry() const {
  if (entry_ < 0 || entry_ >= state_.tracks.newCount) return nullptr;
  return &state_.tracks.entries[size_t(entry_)];
}

// The result points into the project state, so a write through it changes the timeline itself.
NewTrackCommand* CommandEditor::Selected() const {
  NewTrackEntry* entry = Entry();
  const int c = list_->currentRow();
  if (!entry || c < 0 || c >= CommandCount(*entry)) return nullptr;
  return &entry->commands[size_t(c)];
}

void CommandEditor::ShowEntry(int entry) {
  entry_ = entry;
  ShowCommands(0);
  FillEditor();
}

// Rebuilds the list and selects line `select`, leaving the fields alone. A missing entry goes with
// a count of 0, so the name lambda has no line to read through its null pointer.
void CommandEditor::ShowCommands(int select) {
  const NewTrackEntry* entry = Entry();
  const int count = entry ? CommandCount(*entry) : 0;
  const QSignalBlocker quiet(list_);
  ShowEntries(
      list_, count,
      [entry](int c) { return FromUtf8(NewTrackCommandName(entry->commands[size_t(c)].command)); },
      select);
}

void CommandEditor::FillEditor() {
  const NewTrackCommand* c = Selected();
  if (!c) {
    // Nothing to show: zeros, and the labels of the command the combo offers.
    for (NumberField* f : duration_) f->setValue(0);
    for (NumberField* f : parameters_) f->setValue(0);
    ShowLabels(command_->currentIndex());
    return;
  }
  // A command number without a name empties the combo (-1). Add then refuses, as it needs an index
  // of 0 or more.
  command_->setCurrentIndex(c->command < kNewTrackCommandCount ? c->command : -1);
  ShowLabels(c->command);
  duration_[0]->setValue(c->durationMinutes);
  duration_[1]->setValue(c->durationSeconds);
  duration_[2]->setValue(c->durationMs);
  for (size_t k = 0; k < parameters_.size(); ++k) parameters_[k]->setValue(c->p[k]);
}

void CommandEditor::ShowLabels(int command) {
  const NewTrackCommandLabels& labels = NewTrackCommandLabelsOf(command);
  const QString duration = FromUtf8(labels.duration);
  durationLabel_->setText(duration);
  // Each field is named by what its label says now.
  for (size_t k = 0; k < duration_.size(); ++k) {
    duration_[k]->setAccessibleName(duration + " " + kDurationParts[k]);
  }
  for (size_t k = 0; k < parameters_.size(); ++k) {
    const QString label = FromUtf8(labels.parameters[k]);
    parameterLabels_[k]->setText(label);
    parameters_[k]->setAccessibleName(label);
  }
}

// Takes the numbers as they stand in the fields, without a range check here.
CommandFields CommandEditor::TypedFields() const {
  CommandFields f;
  f.durationMinutes = duration_[0]->value();
  f.durationSeconds = duration_[1]->value();
  f.durationMs = duration_[2]->value();
  for (size_t k = 0; k < parameters_.size(); ++k) f.p[k] = parameters_[k]->value();
  return f;
}

// Changes the number of the selected command and keeps its duration and parameters. The list is
// rebuilt for the new name with the same line selected. With nothing selected the choice just
// relabels the fields for a later Add.
void CommandEditor::CommandChosen(int command) {
  if (NewTrackCommand* c = Selected()) {
    c->command = uint8_t(command);
    ShowCommands(list_->currentRow());
  }
  ShowLabels(command);
}

// Runs at each edit of a field. The list needs no rebuild, since its lines show command names and
// no values.
void CommandEditor::FieldsEdited() {
  if (NewTrackCommand* c = Selected()) StoreCommandFields(*c, TypedFields());
}

void CommandEditor::Add() {
  NewTrackEntry* entry = Entry();
  const int number = command_->currentIndex();
  // A refusal by AppendCommand leaves the list and the typed values as they were.
  if (!entry || number < 0 || !AppendCommand(*entry, number, TypedFields())) return;
  ShowCommands(CommandCount(*entry) - 1);
  FillEditor();
}

void CommandEditor::Delete() {
  NewTrackEntry* entry = Entry();
  const int c = list_->currentRow();
  // c is -1 when no line is selected; DeleteCommand gets it as it is, and its false result ends
  // the action.
  if (!entry || !DeleteCommand(*entry, c)) return;
  // The selection returns to the first command. If none is left, Selected gives nullptr and
  // FillEditor sets the fields to zero.
  ShowCommands(0);
  FillEditor();
}

}  // namespace quob
