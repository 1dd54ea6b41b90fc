/*
 * Edits the list of time-stamped entries and hands the selected one to the command editor. Each
 * button changes the track store first; ShowEntryList then rebuilds the list with its signals
 * blocked, and EntrySelected passes the selection on, which the blocked signal would otherwise
 * have done. Changing an entry takes two presses of one button: the first loads its time and
 * comment into the fields, the second stores them. In between, the list and the other buttons are
 * disabled, so the selection still means the same entry at the second press.
 */
#include "ui/tracker_new_style_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/c_text.h"
#include "timeline/track_editing.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/number_field.h"
#include "ui/tracker_command_editor.h"
#include "ui/tracker_controls.h"

namespace quob {

namespace {

// Times are checked after they are read, so the fields keep what is typed whole.
constexpr NumberFormat kMinutesFormat{true, 32, 0, 59};
constexpr NumberFormat kMsFormat{true, 32, 0, 999};
constexpr int kCommentLength = 63;

}  // namespace

NewStylePanel::NewStylePanel(ProjectState& state, WindowRegistry& windows, QWidget* parent)
    : QGroupBox("Newstyle tracker", parent), state_(state) {
  entries_ = new QListWidget(this);
  entries_->setObjectName("newStyleEntries");
  entries_->setMinimumWidth(250);
  add_ = CommandButton(windows, Window::kTracker, "add", kTrackerAddEntry, [this] { Add(); });
  insert_ =
      CommandButton(windows, Window::kTracker, "ins", kTrackerInsertEntry, [this] { Insert(); });
  delete_ =
      CommandButton(windows, Window::kTracker, "del", kTrackerDeleteEntry, [this] { Delete(); });
  modify_ =
      CommandButton(windows, Window::kTracker, "mod", kTrackerModifyEntry, [this] { Modify(); });
  minutes_ = new NumberField("min", kMinutesFormat, this);
  seconds_ = new NumberField("sec", kMinutesFormat, this);
  ms_ = new NumberField("msec", kMsFormat, this);
  for (NumberField* f : {minutes_, seconds_, ms_}) {
    f->setValue(0);
    f->setMaximumWidth(50);
  }
  minutes_->setObjectName("entryMinutes");
  seconds_->setObjectName("entrySeconds");
  ms_->setObjectName("entryMs");
  comment_ = new QLineEdit(this);
  comment_->setObjectName("entryComment");
  comment_->setMaxLength(kCommentLength);
  commands_ = new CommandEditor(state, windows, this);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add_, insert_, delete_, modify_}) buttons->addWidget(b);
  auto* time = new QHBoxLayout;
  time->addWidget(BuddyLabel("min", minutes_));
  time->addWidget(minutes_);
  time->addWidget(BuddyLabel("sec", seconds_));
  time->addWidget(seconds_);
  time->addWidget(BuddyLabel("msec", ms_));
  time->addWidget(ms_);
  time->addStretch();
  auto* comment = new QHBoxLayout;
  comment->addWidget(BuddyLabel("comment", comment_));
  comment->addWidget(comment_);
  auto* side = new QVBoxLayout;
  side->addLayout(buttons);
  side->addLayout(time);
  side->addLayout(comment);
  side->addWidget(commands_, 1);
  auto* list = new QVBoxLayout;
  list->addWidget(BuddyLabel("entries", entries_));
  list->addWidget(entries_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(list);
  layout->addLayout(side, 1);

  connect(entries_, &QListWidget::currentRowChanged, this, [this] { EntrySelected(); });
}

// Gives -1 when no line is selected or the line lies at or beyond newCount, so any other result
// can index the entries.
int NewStylePanel::selectedEntry() const {
  const int at = entries_->currentRow();
  return at >= 0 && at < state_.tracks.newCount ? at : -1;
}

void NewStylePanel::Refresh() {
  // Comes first, so that the list and the buttons are enabled again before another entry is
  // selected.
  SetModifying(false);
  ShowEntryList(0);
  EntrySelected();
  FollowTimeline();
}

void NewStylePanel::ShowEntryList(int select) {
  const TrackStore& tracks = state_.tracks;
  const QSignalBlocker quiet(entries_);
  ShowEntries(
      entries_, tracks.newCount,
      [&tracks](int i) { return FromUtf8(EntryLine(tracks.entries[size_t(i)])); },
      std::min(select, tracks.newCount - 1));
  // The mark is the background of a list line, so it is set again once the lines have been
  // rebuilt.
  FollowTimeline();
}

// A missing selection is passed on as -1, which empties the command editor.
void NewStylePanel::EntrySelected() {
  commands_->ShowEntry(selectedEntry());
}

void NewStylePanel::Add() {
  const std::optional<NewEntry> entry = EntryToPlace(state_, minutes_->value(), seconds_->value(),
                                                     ms_->value(), comment_->text().toStdString());
  // Either step can refuse: the fields may give no entry, or the store may not take it. The list,
  // the selection and the typed values then stay as they are.
  if (!entry || !AppendEntry(state_.tracks, *entry)) return;
  ShowEntryList(state_.tracks.newCount - 1);
  EntrySelected();
}

void NewStylePanel::Insert() {
  const int at = selectedEntry();
  if (at < 0) return;
  const std::optional<NewEntry> entry = EntryToPlace(state_, minutes_->value(), seconds_->value(),
                                                     ms_->value(), comment_->text().toStdString());
  if (!entry || !InsertEntry(state_.tracks, at, *entry)) return;
  ShowEntryList(at);
  // The line number can be the same as before although the entry on it is another, so the command
  // editor has to be told explicitly.
  EntrySelected();
}

void NewStylePanel::Delete() {
  const int at = selectedEntry();
  // With nothing selected `at` is -1; DeleteEntry gets it unchecked, and its false result ends the
  // action.
  if (!DeleteEntry(state_.tracks, at)) return;
  ShowEntryList(at);
  EntrySelected();
}

void NewStylePanel::Modify() {
  const int at = selectedEntry();
  if (!modifying_) {
    if (at < 0) return;
    const NewTrackEntry& e = state_.tracks.entries[size_t(at)];
    // From here until "ok" the fields belong to this entry; what was typed in them before is
    // overwritten.
    SetModifying(true);
    comment_->setText(FromUtf8(FieldText(e.comment)));
    minutes_->setValue(e.minutes);
    seconds_->setValue(e.seconds);
    ms_->setValue(e.ms);
    return;
  }
  // The typed time is used directly and not through EntryToPlace, so a changed entry takes the
  // time in the fields even while music plays.
  const std::optional<EntryTime> time =
      ValidEntryTime(minutes_->value(), seconds_->value(), ms_->value());
  if (!time) return;  // stays in "mod" until the time is one
  SetModifying(false);
  ModifyEntry(state_.tracks, at, NewEntry{*time, comment_->text().toStdString()});
  ShowEntryList(at);
  EntrySelected();
}

// The command editor stays enabled on purpose of its direct writes: they reach the entry at once
// and do not wait for "ok".
void NewStylePanel::SetModifying(bool on) {
  modifying_ = on;
  modify_->setText(on ? "ok" : "mod");
  modify_->setAccessibleName(modify_->text());
  // The casts give the braced list one element type; the pointers are of different classes.
  for (QWidget* w : {static_cast<QWidget*>(entries_), static_cast<QWidget*>(add_),
                     static_cast<QWidget*>(insert_), static_cast<QWidget*>(delete_)}) {
    w->setEnabled(!on);
  }
}

// Style 1 is the new style. When it is not playing, line -1 takes the mark away.
void NewStylePanel::FollowTimeline() {
  const bool playing = state_.render.timelinePlaying && state_.tracks.style == 1;
  MarkListLine(entries_, markedEntry_, playing ? state_.player.lastFiredEntry : -1);
}

}  // namespace quob
