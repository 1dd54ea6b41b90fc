// The blurs: Blur, MotionBlur, RadialBlur.

#include "texture/command_routines.h"

namespace quob {

void RegisterBlurCommands(CommandRoutines&) {}

}  // namespace quob
