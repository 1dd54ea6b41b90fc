// Flood fill and the sprinklers: SolidFill, AddNoise, AddStars.

#include "texture/command_routines.h"

namespace quob {

void RegisterFillCommands(CommandRoutines&) {}

}  // namespace quob
