#pragma once

#include <cstdint>

#include "app/project_state.h"

namespace quob {

// The texture editor's controls as the engine keeps them: the row picked in the command list
// (TextureStore::pickedRow) and the seven parameter controls (TextureStore::sliders), set here
// the way the editor and the texture view set them. Previews are the caller's (PreviewCommand).

constexpr int32_t kParameterMin = 0;
constexpr int32_t kParameterMax = 255;  // the sliders' range

// Picks `row`: a command's table defaults go into its parameter controls. True when the row is a
// command (something to preview), false for a header or a row outside the list.
bool PickCommand(ProjectState& state, int row);

// The row Tab picks after `row`, after the last row row 1; backwards (Ctrl+Tab) the row before
// it, before row 1 (or 0) the last row.
int TabPickRow(int row, bool backwards);

// The picked command's parameter k (0-based), or false when it has none such.
bool PickedHasParameter(const ProjectState& state, int k);

// A slider moved: control k takes `value` (kept within 0..255) and the picked command's controls
// become its defaults.
void MoveParameter(ProjectState& state, int k, int32_t value);

// "+" / "-": control k one up or down within 0..255; the defaults stay.
void StepParameter(ProjectState& state, int k, int delta);

// The wheel over the texture view with key k + 1 held: control k becomes
// trunc(position + delta x 0.02) within 0..255, and default k of the picked command. False when
// the picked command has no parameter k.
bool WheelParameter(ProjectState& state, int k, int wheelDelta);

// A click into the texture view: when the picked command's first two parameters are a position
// (two parameters at least, the first named "x..."), controls 1 and 2 and defaults 1 and 2 take
// the clicked column and row values. False for other commands.
bool SetPickedPosition(ProjectState& state, int column, int row);

// "defP": the picked command's table row back from the factory table and its defaults into the
// controls. False for a header.
bool RestorePickedDefaults(ProjectState& state);

// The text of DrwTxt (step record CurrentStage) as the texture view edits it: Backspace (8)
// removes the last character; a space, a digit, a capital letter, a small letter (stored as the
// capital) or one of "!,.?" is appended while the text is shorter than 31 characters; anything
// else is ignored. True when the text changed.
bool TypeDrawTextCharacter(ProjectState& state, char32_t character);

// True when DrwTxt is picked: the texture view's keys then type its text.
bool DrawTextPicked(const ProjectState& state);

}  // namespace quob
