#include "texture/command_routines.h"

namespace quob {

namespace {

CommandRoutines BuildRoutines() {
  CommandRoutines r;
  RegisterChannelCommands(r);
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
