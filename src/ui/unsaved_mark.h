#pragma once

#include <QObject>
#include <QTimer>

#include "app/project_state.h"

namespace quob {

class EditorFrontend;
class MainWindow;

// Keeps the main window's "*" after the pack title while the project has unsaved changes: a few
// times a second it compares the pack as "Save pack" would write it with the bytes last loaded
// or saved (writing a pack takes well under a millisecond). Nothing is compared while long work
// shows its progress.
class UnsavedMark : public QObject {
  Q_OBJECT

 public:
  UnsavedMark(ProjectState& state, EditorFrontend& frontend, MainWindow& main);
  void Start() { timer_.start(); }
  void Stop() { timer_.stop(); }
  // One comparison, and the mark set from it.
  void Tick();

 private:
  ProjectState& state_;
  EditorFrontend& frontend_;
  MainWindow& main_;
  QTimer timer_;
};

}  // namespace quob
