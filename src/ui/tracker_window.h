#pragma once

#include <QWidget>

#include "app/project_state.h"

class QComboBox;
class QLineEdit;

namespace quob {

class NewStylePanel;
class OldStylePanel;
class WindowRegistry;

// The tracker: the timeline's editor. The music reference with "..." to choose the file, the
// tracker style, "play with music", "play" and "stop", and one panel per style, of which only
// the active style's is enabled. While the timeline plays, the old-style panel follows the row
// being played and the new-style panel marks the entry that fired last; the title shows the
// play time while the new style plays. Space plays with the music and stops.
class TrackerWindow : public QWidget {
  Q_OBJECT

 public:
  TrackerWindow(ProjectState& state, WindowRegistry& windows, QWidget* owner);

  // Re-reads the timeline: the music reference, the style and both panels.
  void Refresh();
  // The playing timeline moved on.
  void FollowTimeline();

  OldStylePanel* oldStyle() const { return oldStyle_; }
  NewStylePanel* newStyle() const { return newStyle_; }

 private:
  void ShowMusic();
  void ApplyStyle();
  void PlayOrStop();

  ProjectState& state_;
  WindowRegistry& windows_;
  QLineEdit* musicPath_;
  QLineEdit* musicType_;
  QComboBox* style_;
  OldStylePanel* oldStyle_;
  NewStylePanel* newStyle_;
};

}  // namespace quob
