#pragma once

#include "app/project_state.h"
#include "sound/sample_editing.h"

namespace quob {

// The sample generator's file buttons. Each asks for its file with autofocus suspended, in the
// folder last used for its kind of file; the save dialogs append the extension when the chosen
// name lacks it and ask before replacing a file. A cancelled dialog writes nothing; a failure is
// reported in one message. They return true when the file was written or read.

// "save wave": executes the current program and writes its last stage as a WAV (proposed name:
// the sample's number and ".wav").
bool SaveSampleWaveCommand(ProjectState& state);
// "save log": the step log of the current program (proposed name: the number and ".slog").
bool SaveSampleLogCommand(ProjectState& state);
// "save sample", "save sample pack": the current program (.psm), every program (.psp).
bool SaveSampleCommand(ProjectState& state);
bool SaveSamplePackCommand(ProjectState& state);
// "load sample", "load sample pack": reads a sample file into the current program or a samples
// pack into the store. A damaged file is refused with a message and changes nothing.
bool LoadSampleCommand(ProjectState& state);
bool LoadSamplePackCommand(ProjectState& state);

// What follows either load, also a cancelled one: the current program is executed and its last
// step becomes the current step. The message says why a step was not run.
SampleEdit FinishSampleLoad(ProjectState& state);

}  // namespace quob
