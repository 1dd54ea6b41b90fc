#include "ui/idle_frame.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

#include "render/frame.h"
#include "ui/editor_frontend.h"

namespace quob {

IdleFrame::IdleFrame(ProjectState& state, EditorFrontend& frontend, double refreshRateHz)
    : state_(state), frontend_(frontend) {
  const double hz = refreshRateHz >= 1 ? refreshRateHz : 60;
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(int(std::lround(1000.0 / hz)));
  connect(&timer_, &QTimer::timeout, this, &IdleFrame::Tick);
}

void IdleFrame::Tick() {
  if (IdleFrameWanted(state_.flags) && !frontend_.Busy()) frontend_.Redraw();
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow()) {
      // Asked of the application rather than of the one window, so the order in which two of
      // our windows lose and gain the activation does not matter.
      state_.flags.appActive = QApplication::activeWindow() != nullptr ? 1 : 0;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quob
