// The example pack's stored cameras. A camera looks from its direction point through its
// centre; the eye is 4 / zoom world units from the centre, whatever the direction point's
// distance. Values are whole raw units, zooms in 64ths and rolls in hundredths, as the camera
// text stores them.

#include "demo_pack.h"

namespace quob::demo {

void BuildCameras(ProjectState& state) {
  CameraStore& c = state.cameras;
  //                            centre            direction point     roll   zoom
  c.stored[kCamStart] = CameraSlot{0, -70, 0, -60, -80, 400, 0, 34.0 / 64};
  // The tour: the pillars from the left, the portal close up, the valley from high above, and
  // the ringed planet seen from the portal.
  c.stored[1] = CameraSlot{0, -80, 0, 320, -200, 200, 0, 36.0 / 64};
  c.stored[2] = CameraSlot{0, -40, 0, 40, -60, 100, 0.05, 80.0 / 64};
  c.stored[3] = CameraSlot{0, 0, 0, -60, -400, 120, 0, 22.0 / 64};
  c.stored[kCamTourLast] = CameraSlot{320, -420, -640, 0, -60, 0, -0.1, 29.0 / 64};
  c.stored[kCamTitleBackground] = CameraSlot{0, 0, 0, 260, -360, 260, 0, 18.0 / 64};
  c.stored[kCamTitle] = CameraSlot{0, 0, 0, 0, 0, 100, 0, 1};
  c.stored[kCamTitleDrift] = CameraSlot{0, -30, 0, -150, -300, 330, 0.04, 24.0 / 64};
  c.current = c.stored[kCamStart];
  c.currentSlot = kCamStart;
}

}  // namespace quob::demo
