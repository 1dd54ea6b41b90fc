// Colour transforms and the image loader: Invert, ScaleColor, AdjustColor, SinColor, LoadTGA.

#include "texture/command_routines.h"

namespace quob {

void RegisterColorCommands(CommandRoutines&) {}

}  // namespace quob
