#pragma once

#include "app/frontend.h"
#include "app/project_state.h"
#include "platform/gfx/device.h"

namespace quob {

// A frontend without windows whose redraws draw frames on a graphics device: what the
// command-line tool gives the operations that draw (RenderScene's capture, camera slides).
// Everything else a frontend is asked does nothing.
class DeviceFrontend : public Frontend {
 public:
  DeviceFrontend(ProjectState& state, gfx::Device& device) : state_(state), device_(device) {}
  void Redraw() override;
  int redraws() const { return redraws_; }

 private:
  ProjectState& state_;
  gfx::Device& device_;
  int redraws_ = 0;
};

}  // namespace quob
