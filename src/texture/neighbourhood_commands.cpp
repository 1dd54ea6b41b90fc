// The 3 x 3 filters: Sharpen, Median, Dilate, Erode, Edge, Emboss.

#include "texture/command_routines.h"

namespace quob {

void RegisterNeighbourhoodCommands(CommandRoutines&) {}

}  // namespace quob
