#pragma once

#include "texture/command_routines.h"

namespace quob {

// LoadTGA: out becomes the picture bytes of the image file named like the current slot, read
// from the program folder (registered with the colour commands).
void LoadTgaCommand(ProjectState& state, const CommandArgs& args);

}  // namespace quob
