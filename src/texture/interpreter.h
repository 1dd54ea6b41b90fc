#pragma once

#include "app/project_state.h"

namespace quob {

// Runs command `row` at stage CurrentStage of the current texture, reading the parameter values
// from the parameter controls (TextureStore::sliders). Stage references are clamped first and
// the clamped values written back into the controls, so committing the step stores them.
// Nothing happens for rows outside 0..60, category headers, or a CurrentStage whose picture
// would lie outside StageMemory.
void ExecuteCommand(ProjectState& state, int row);

// The replay variants: the pack reader's plain replay, the editor refresh (history rebuilt and
// the view updated after every step) and the renderer's "calc texture" run (view updated and
// texture uploaded once at the end).
enum class ReplayMode { kPlain, kEditorRefresh, kCalcTexture };

// Replays the current texture's program from step 1 after clearing stages 1 and 0, leaving
// CurrentStage as it was. ViewStage ends at CurrentStage - 1. The frontend hears of every step
// (StepProgress), except in the renderer's "calc texture" run, which happens within a frame. Before
// each step the state's cancel flag is read: once raised, the replay stops there, ViewStage is the
// last stage made and false is returned.
bool RegenerateTexture(ProjectState& state, ReplayMode mode);

// The same without clearing stages 0 and 1 first, as Insert does.
bool ReplayProgram(ProjectState& state, ReplayMode mode);

// Loads step `step`'s stored values into the parameter controls.
void LoadStepIntoSliders(ProjectState& state, int step);

}  // namespace quob
