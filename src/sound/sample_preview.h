#pragma once

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

// "Play" of the sample generator: executes the current program, writes the stage the window
// shows (the current step's) into "template.wav" in the program folder and plays that file
// through the audio output, without waiting; a second "Play" while one sounds starts the sound
// again. A program that cannot be rendered or an output that cannot play is reported.
FileResult PlaySamplePreview(ProjectState& state);

}  // namespace quob
