#include "texture/command_routines.h"

namespace quob {

namespace {

CommandRoutines BuildRoutines() {
  CommandRoutines r;
  RegisterGeneratorCommands(r);
  RegisterGeometryCommands(r);
  RegisterFillCommands(r);
  RegisterDistortionCommands(r);
  RegisterBlurCommands(r);
  RegisterShiftCommands(r);
  RegisterNeighbourhoodCommands(r);
  RegisterRemapCommands(r);
  RegisterMixingCommands(r);
  RegisterChannelCommands(r);
  RegisterColorCommands(r);
  RegisterAnimationCommands(r);
  return r;
}

}  // namespace

const CommandRoutines& Routines() {
  // Constant data: function pointers filled once, the same for every project state.
  static const CommandRoutines routines = BuildRoutines();
  return routines;
}

}  // namespace quob
