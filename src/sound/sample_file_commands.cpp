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

std::string NumberedName(const ProjectState& state, std::string_view extension) {
  return std::to_string(state.samples.currentSample) + std::string(extension);
}

// Asks for the file to write and writes it with `write`.
template <typename Write>
bool AskAndWrite(ProjectState& state, const FileFilter& filter, std::string_view proposed,
                 std::string_view extension, std::string_view caption, Write write) {
  const std::optional<std::filesystem::path> path = AskSaveFile(state, filter, proposed, extension);
  if (!path) return false;
  return ReportIfFailed(state, write(*path), caption);
}

template <typename Load>
bool AskAndLoad(ProjectState& state, const FileFilter& filter, std::string_view caption,
                Load load) {
  const std::optional<std::filesystem::path> path = AskOpenFile(state, filter);
  if (!path) return false;
  return ReportIfFailed(state, load(state, *path), caption);
}

}  // namespace

bool SaveSampleWaveCommand(ProjectState& state) {
  return AskAndWrite(
      state, kWaveFilter, NumberedName(state, ".wav"), ".wav", "save wave",
      [&](const std::filesystem::path& path) { return RenderSampleWave(state, path); });
}

bool SaveSampleLogCommand(ProjectState& state) {
  return AskAndWrite(
      state, kLogFilter, NumberedName(state, ".slog"), ".slog", "save log",
      [&](const std::filesystem::path& path) { return SaveSampleStepLog(state, path); });
}

bool SaveSampleCommand(ProjectState& state) {
  return AskAndWrite(
      state, kSampleFilter, "", ".psm", "save sample",
      [&](const std::filesystem::path& path) { return SaveSampleFile(state, path); });
}

bool SaveSamplePackCommand(ProjectState& state) {
  return AskAndWrite(
      state, kSamplePackFilter, "", ".psp", "save sample pack",
      [&](const std::filesystem::path& path) { return SaveSamplePack(state, path); });
}

bool LoadSampleCommand(ProjectState& state) {
  return AskAndLoad(state, kSampleFilter, "load sample", LoadSampleFile);
}

bool LoadSamplePackCommand(ProjectState& state) {
  return AskAndLoad(state, kSamplePackFilter, "load sample pack", LoadSamplePack);
}

SampleEdit FinishSampleLoad(ProjectState& state) {
  SampleStore& store = state.samples;
  const ProgramOutcome run = ExecuteSampleProgram(state);
  // The step list then selects its first entry, the last step.
  const int last = CurrentSampleProgram(store).stepCount - 1;
  store.currentStep = last;
  SampleEdit shown = SelectSampleStep(state, last);
  if (shown.message.empty()) shown.message = run.message;
  shown.done = true;
  return shown;
}

}  // namespace quob
