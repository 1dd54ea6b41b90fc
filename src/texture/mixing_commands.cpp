// Two-source mixing and the seam cross-fade: Mixer, CrossFade.

#include "texture/command_routines.h"

namespace quob {

void RegisterMixingCommands(CommandRoutines&) {}

}  // namespace quob
