// The geometry commands: Box, Circle, AddParticle, AddSprite, DrwTxt.

#include "texture/command_routines.h"

namespace quob {

void RegisterGeometryCommands(CommandRoutines&) {}

}  // namespace quob
