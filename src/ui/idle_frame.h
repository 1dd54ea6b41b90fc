#pragma once

#include <QObject>
#include <QTimer>

#include "app/project_state.h"

namespace quob {

class EditorFrontend;

// Draws the 3D view whenever the program is idle and active, paced by the display's refresh
// rate so that an idle editor does not keep a core busy.
class IdleFrame : public QObject {
  Q_OBJECT

 public:
  IdleFrame(ProjectState& state, EditorFrontend& frontend, double refreshRateHz);
  void Start() { timer_.start(); }
  void Stop() { timer_.stop(); }
  int intervalMs() const { return timer_.interval(); }
  // One tick of the pacing timer: a frame when the program is idle and active.
  void Tick();

 private:
  ProjectState& state_;
  EditorFrontend& frontend_;
  QTimer timer_;
};

}  // namespace quob
