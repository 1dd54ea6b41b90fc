/*
 * Counts each redraw request and then draws a frame on the device.
 */
#include "render/device_frontend.h"

#include "render/frame.h"

namespace quob {

void DeviceFrontend::Redraw() {
  ++redraws_;
  quob::Redraw(state_, device_);
}

}  // namespace quob
