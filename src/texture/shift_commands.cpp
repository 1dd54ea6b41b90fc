// Value-driven pixel shifts: PShift, RadialPShift, Map2dPShift, Map2dPShift2.

#include "texture/command_routines.h"

namespace quob {

void RegisterShiftCommands(CommandRoutines&) {}

}  // namespace quob
