// Remapping: RotorZoom, Roll, Tiling, Mozaic.

#include "texture/command_routines.h"

namespace quob {

void RegisterRemapCommands(CommandRoutines&) {}

}  // namespace quob
