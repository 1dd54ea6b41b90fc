/*
 * Connects the sample generator's save and load buttons to the functions that write and read the
 * files. Each command hands a dialog helper its file filter, its texts and a lambda that does the
 * work on the chosen path. The lambdas hold state by reference, so they must run before the
 * command returns. Loading replaces steps and counts but computes no sound, which is why
 * FinishSampleLoad has to follow.
 */
#include "sound/sample_file_commands.h"

#include <string>

#include "app/file_dialogs.h"
#include "sound/sample_executor.h"
#include "sound/sample_files.h"
#include "sound/sample_stages.h"

namespace quob {

namespace {

const FileFilter kWaveFilter{"Wav file", "*.wav"};
const FileFilter kLogFilter{"sample file", "*.slog"};
const FileFilter kSampleFilter{"Quobrastine sample", "*.psm"};
const FileFilter kSamplePackFilter{"Quobrastine samples pack", "*.psp"};

// Sample 12 with ".wav" gives "12.wav".
std::string NumberedName(const ProjectState& state, std::string_view extension) {
  return std::to_string(state.samples.currentSample) + std::string(extension);
}

}  // namespace

bool SaveSampleWaveCommand(ProjectState& state) {
  return SaveThroughDialog(
      state, kWaveFilter, NumberedName(state, ".wav"), ".wav", "save wave",
      [&](const std::filesystem::path& path) { return RenderSampleWave(state, path); });
}

bool SaveSampleLogCommand(ProjectState& state) {
  return SaveThroughDialog(
      state, kLogFilter, NumberedName(state, ".slog"), ".slog", "save log",
      [&](const std::filesystem::path& path) { return SaveSampleStepLog(state, path); });
}

bool SaveSampleCommand(ProjectState& state) {
  return SaveThroughDialog(
      state, kSampleFilter, "", ".psm", "save sample",
      [&](const std::filesystem::path& path) { return SaveSampleFile(state, path); });
}

bool SaveSamplePackCommand(ProjectState& state) {
  return SaveThroughDialog(
      state, kSamplePackFilter, "", ".psp", "save sample pack",
      [&](const std::filesystem::path& path) { return SaveSamplePack(state, path); });
}

bool LoadSampleCommand(ProjectState& state) {
  return LoadThroughDialog(
      state, kSampleFilter, "load sample",
      [&](const std::filesystem::path& path) { return LoadSampleFile(state, path); });
}

bool LoadSamplePackCommand(ProjectState& state) {
  return LoadThroughDialog(
      state, kSamplePackFilter, "load sample pack",
      [&](const std::filesystem::path& path) { return LoadSamplePack(state, path); });
}

SampleEdit FinishSampleLoad(ProjectState& state) {
  SampleStore& store = state.samples;
  const ProgramOutcome run = ExecuteSampleProgram(state);
  // The step list then selects its first entry, the last step.
  const int last = CurrentSampleProgram(store).stepCount - 1;
  // Replaces the current step that came from the file: a step count of 4 gives 3, and an empty
  // program gives -1.
  store.currentStep = last;
  SampleEdit shown = SelectSampleStep(state, last);
  // A message from the selection takes precedence; the one from the full run fills in only when
  // there is none.
  if (shown.message.empty()) shown.message = run.message;
  // Set whatever the selection reported, because the program has been executed in any case.
  shown.done = true;
  return shown;
}

}  // namespace quob
