#pragma once

#include <array>
#include <cstdint>

#include "app/project_state.h"
#include "texture/texture_types.h"

namespace quob {

// What a command routine is given: its output and input pictures and its parameters.
struct CommandArgs {
  uint8_t* out;              // stage CurrentStage; already holds a copy of prev
  const uint8_t* prev;       // stage CurrentStage - 1
  int size;                  // S = TextureSize
  std::array<int32_t, 7> p;  // parameters in table order (stage references clamped)
  const char* text;          // DrwTxt: the text of step record CurrentStage; "" otherwise
};

using CommandRoutine = void (*)(ProjectState& state, const CommandArgs& args);

// The routine of every executable row (null for the headers).
struct CommandRoutines {
  std::array<CommandRoutine, kCommandRowCount> byRow{};
  // Rows whose routine writes every byte of out from its sources and never reads what out held
  // before (most start from a copy of previous themselves): out need not receive that copy
  // first.
  std::array<bool, kCommandRowCount> overwritesOut{};
};

// The table of routines, built once from the families below.
const CommandRoutines& Routines();

// Each command family registers its rows (one source file per family).
void RegisterGeneratorCommands(CommandRoutines& routines);      // rows 1-9
void RegisterGeometryCommands(CommandRoutines& routines);       // rows 11-15
void RegisterFillCommands(CommandRoutines& routines);           // SolidFill, AddNoise, AddStars
void RegisterDistortionCommands(CommandRoutines& routines);     // SinDistort, Twirl, Lenz
void RegisterBlurCommands(CommandRoutines& routines);           // Blur, MotionBlur, RadialBlur
void RegisterShiftCommands(CommandRoutines& routines);          // PShift .. Map2dPShift2
void RegisterNeighbourhoodCommands(CommandRoutines& routines);  // Sharpen, Median .. Emboss
void RegisterRemapCommands(CommandRoutines& routines);          // RotorZoom, Roll, Tiling, Mozaic
void RegisterMixingCommands(CommandRoutines& routines);         // Mixer, CrossFade
void RegisterChannelCommands(CommandRoutines& routines);        // Clear .. ClearAlfa, Empty
void RegisterColorCommands(CommandRoutines& routines);          // Invert .. SinColor, LoadTGA
void RegisterAnimationCommands(CommandRoutines& routines);      // SetTx..., SinAnimP .. CycleAnimP

}  // namespace quob
