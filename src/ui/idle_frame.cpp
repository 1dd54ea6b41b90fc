/*
 * Requests a redraw on each timer tick while idle frames are wanted and no progress is showing.
 */
#include "ui/idle_frame.h"

#include <cmath>

#include "render/frame.h"
#include "ui/editor_frontend.h"

namespace quob {

IdleFrame::IdleFrame(ProjectState& state, EditorFrontend& frontend, double refreshRateHz)
    : state_(state), frontend_(frontend) {
  // Rates below 1 fall back to 60 Hz, which rounds to 17 ms.
  const double hz = refreshRateHz >= 1 ? refreshRateHz : 60;
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(int(std::lround(1000.0 / hz)));
  connect(&timer_, &QTimer::timeout, this, &IdleFrame::Tick);
}

void IdleFrame::Tick() {
  if (IdleFrameWanted(state_.flags) && !frontend_.Busy()) frontend_.Redraw();
}

}  // namespace quob
