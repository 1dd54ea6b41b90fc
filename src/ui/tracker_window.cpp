/*
 * Builds the tracker window around the two style panels and keeps it in step with the project
 * state. Refresh reads everything again, while FollowTimeline, which the registry's timeline
 * listener calls, just moves the playing marks. The style combo writes the chosen style to the
 * state, and ApplyStyle then enables the panel that belongs to it. The buttons start and stop
 * playing directly; the space bar sends the same commands through the window registry.
 */
#include "ui/tracker_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/c_text.h"
#include "timeline/music_playback.h"
#include "timeline/player.h"
#include "ui/command_button.h"
#include "ui/tooltip_style.h"
#include "ui/tracker_controls.h"
#include "ui/tracker_new_style_panel.h"
#include "ui/tracker_old_style_panel.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// No synthesizer for ".v2m" songs exists here: they play as silence, and the type says so.
QString MusicTypeText(uint8_t type) {
  QString text = FromUtf8(MusicTypeName(type));
  if (type == 2) text += ": plays silently";
  return text;
}

}  // namespace

TrackerWindow::TrackerWindow(ProjectState& state, WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), state_(state), windows_(windows) {
  setWindowTitle(QString::fromUtf8(RowOf(Window::kTracker).title));

  musicPath_ = new QLineEdit(this);
  musicPath_->setObjectName("musicPath");
  musicPath_->setReadOnly(true);
  musicPath_->setMinimumWidth(220);
  QPushButton* choose =
      CommandButton(windows, Window::kTracker, "...", kTrackerChooseMusic, [this] {
        // The two music fields are read again only when ChooseMusicFile reports true; otherwise
        // they keep what they show.
        if (ChooseMusicFile(state_)) ShowMusic();
      });
  // The button's text is just "...", so a screen reader needs a description of what it does.
  choose->setAccessibleDescription("choose music file");
  SetToolTip(choose, "click to load sound file");
  musicType_ = new QLineEdit(this);
  musicType_->setObjectName("musicType");
  musicType_->setReadOnly(true);
  musicType_->setMinimumWidth(200);
  style_ = new QComboBox(this);
  style_->setObjectName("trackerStyle");
  // The index is the value stored in tracks.style: 0 for the old style, 1 for the new one.
  style_->addItems({"OldStyle tracker", "NewStyle tracker"});

  QPushButton* playWithMusic =
      CommandButton(windows, Window::kTracker, "play with music", kTrackerPlayWithMusic,
                    [this] { StartPlaying(state_, PlayMode::kPlayWithMusic); });
  // oldStyle_ is created further down. The lambda reads it when the button is pressed, so playing
  // starts at the row selected at that moment.
  QPushButton* play = CommandButton(windows, Window::kTracker, "play", kTrackerPlay, [this] {
    StartPlaying(state_, PlayMode::kPlay, oldStyle_->selectedRow());
  });
  QPushButton* stop = CommandButton(windows, Window::kTracker, "stop", kTrackerStop,
                                    [this] { StopPlaying(state_); });

  oldStyle_ = new OldStylePanel(state, windows, this);
  newStyle_ = new NewStylePanel(state, windows, this);

  auto* music = new QGridLayout;
  music->addWidget(BuddyLabel("sound", musicPath_), 0, 0);
  music->addWidget(musicPath_, 0, 1);
  music->addWidget(choose, 0, 2);
  music->addWidget(BuddyLabel("sound type", musicType_), 0, 3);
  music->addWidget(musicType_, 0, 4);
  music->setColumnStretch(1, 1);
  auto* playing = new QHBoxLayout;
  playing->addWidget(BuddyLabel("tracker type", style_));
  playing->addWidget(style_);
  playing->addSpacing(20);
  playing->addWidget(playWithMusic);
  playing->addWidget(play);
  playing->addWidget(stop);
  playing->addStretch();
  auto* panels = new QHBoxLayout;
  panels->addWidget(oldStyle_, 0);
  panels->addWidget(newStyle_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(music);
  layout->addLayout(playing);
  layout->addLayout(panels, 1);

  connect(style_, &QComboBox::currentIndexChanged, this, [this](int style) {
    // currentIndexChanged also comes from changes made by code. Index -1 means no choice, and a
    // style that is already stored needs no work.
    if (style < 0 || style == state_.tracks.style) return;
    state_.tracks.style = uint8_t(style);
    ApplyStyle();
  });
  // Text fields take the space bar themselves (Qt gives it to a focused line edit first).
  auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
  connect(space, &QShortcut::activated, this, [this] { PlayOrStop(); });

  resize(1060, 480);
}

void TrackerWindow::Refresh() {
  ShowMusic();
  {
    // Showing the style must not store it. A stored style of 2, for example, is shown as index 1,
    // and without the blocker the combo's handler would write 1 over it.
    const QSignalBlocker quiet(style_);
    style_->setCurrentIndex(state_.tracks.style == 0 ? 0 : 1);
  }
  oldStyle_->Refresh();
  newStyle_->Refresh();
  // The blocked combo has not called this, so the panels are enabled here, after both have been
  // filled.
  ApplyStyle();
}

void TrackerWindow::ShowMusic() {
  musicPath_->setText(FromUtf8(FieldText(state_.tracks.musicPath)));
  musicType_->setText(MusicTypeText(state_.tracks.musicType));
}

// Any style other than 0 enables the new-style panel, in line with the combo index that Refresh
// chooses.
void TrackerWindow::ApplyStyle() {
  const bool old = state_.tracks.style == 0;
  oldStyle_->setEnabled(old);
  newStyle_->setEnabled(!old);
  // Each panel checks the style itself, so a change during playing clears the mark in one panel
  // and sets it in the other without waiting for the timeline to move.
  FollowTimeline();
}

// Both panels are called whatever the style is, because the one that is not playing has to clear
// its mark.
void TrackerWindow::FollowTimeline() {
  oldStyle_->FollowTimeline();
  newStyle_->FollowTimeline();
}

void TrackerWindow::PlayOrStop() {
  // The choice depends on timelinePlaying alone, so space also stops a timeline that was started
  // without music.
  windows_.Command(Window::kTracker,
                   state_.render.timelinePlaying ? kTrackerStop : kTrackerPlayWithMusic);
}

CreatedWindow CreateTrackerWindow(WindowRegistry& windows) {
  auto* tracker = new TrackerWindow(windows.state(), windows, windows.owner());
  // The listener and the refresh function hold a bare pointer to the window, so neither may be
  // called once the window is destroyed.
  windows.SetTimelineListener([tracker] { tracker->FollowTimeline(); });
  return {tracker, [tracker] { tracker->Refresh(); }};
}

}  // namespace quob
