// Coordinate distortions: SinDistort, Twirl, Lenz.

#include "texture/command_routines.h"

namespace quob {

void RegisterDistortionCommands(CommandRoutines&) {}

}  // namespace quob
