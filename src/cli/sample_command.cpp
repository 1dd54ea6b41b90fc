// quobrastine-cli sample ...: sample programs.

#include <cstdio>
#include <string>

#include "cli/command_groups.h"
#include "sound/sample_executor.h"
#include "sound/sample_files.h"
#include "sound/sample_stages.h"
#include "sound/sample_step_text.h"

namespace quob::cli {

namespace {

// Runs the sample commands. RunSample picks render or log by the first word and hands on the
// remaining arguments. Both commands take the option and the input path through TakeInput, then
// make a headless state and fill it with LoadInput, so a usage error is reported before the input
// file is read. Render then executes the chosen program and saves its last stage as a WAV, while
// log only prints step text to stdout. What each handler returns is the exit code.
int RunRender(Args args);
int RunLog(Args args);

int RunSample(const Args& args) {
  if (args.empty()) return UsageError(kSampleGroup, "missing sample command");
  if (args[0] == "render") return RunRender(Args(args.begin() + 1, args.end()));
  if (args[0] == "log") return RunLog(Args(args.begin() + 1, args.end()));
  return UsageError(kSampleGroup, "unknown sample command \"" + std::string(args[0]) + "\"");
}

enum class InputKind { kSample, kPack };

// What is common to both commands: the input's kind and the --program option.
struct Input {
  std::string_view path;
  InputKind kind = InputKind::kSample;
  // Tells "--program 0" from no option, since both leave program at 0. For a pack the difference
  // matters: without the option render refuses and log prints every program with steps.
  bool hasProgram = false;
  int program = 0;
};

// On failure the result is false and *exitCode holds what the caller must return. On success the
// option has been taken out of args but the path stays as args[0], so render then expects two
// arguments and log one.
bool TakeInput(Args& args, Input* in, int* exitCode) {
  std::string_view programText;
  if (!TakeOption(args, "--program", &programText, &in->hasProgram, kSampleGroup)) {
    *exitCode = kExitUsage;
    return false;
  }
  // The number later selects a program in a fixed table, so 0 is accepted and kSampleProgramCount
  // itself is refused. Nothing is parsed when the option is absent.
  if (in->hasProgram && (!ParseInt(programText, &in->program) || in->program < 0 ||
                         in->program >= kSampleProgramCount)) {
    *exitCode = UsageError(kSampleGroup, "--program needs a program number 0..255");
    return false;
  }
  if (args.empty()) {
    *exitCode = UsageError(kSampleGroup, "missing IN.psm or IN.psp");
    return false;
  }
  in->path = args[0];
  // The ending alone decides the kind. A .psm path needs no assignment because kSample is the
  // default.
  if (EndsWith(in->path, ".psp")) {
    in->kind = InputKind::kPack;
  } else if (!EndsWith(in->path, ".psm")) {
    *exitCode = UsageError(kSampleGroup, "IN must end in .psm or .psp");
    return false;
  }
  return true;
}

// Loads the input as the sample generator window does, with program N current (a sample file
// goes into the current program).
bool LoadInput(ProjectState& state, const Input& in) {
  // This has to come before the load, which takes the current program as the destination of a
  // sample file.
  state.samples.currentSample = in.program;
  const std::filesystem::path path(in.path);
  const FileResult r =
      in.kind == InputKind::kPack ? LoadSamplePack(state, path) : LoadSampleFile(state, path);
  if (!r.ok) {
    Fail(kExitFailure, std::string(in.path) + ": " + r.error);
    return false;
  }
  return true;
}

// The result of Fail is dropped, so a program that did not run cleanly gives a message but neither
// stops the render nor changes its exit code.
void Warn(const ProgramOutcome& run) {
  if (!run.ok()) Fail(kExitOk, "warning: " + run.message);
}

// The window after a load executes the program and selects the last step (executing it once
// more); "save wave" then executes the program again and writes the last stage.
int RunRender(Args args) {
  Input in;
  int exitCode = kExitOk;
  if (!TakeInput(args, &in, &exitCode)) return exitCode;
  if (args.size() != 2) return UsageError(kSampleGroup, "sample render needs IN and OUT.wav");
  // Without this check a pack would quietly render program 0, the default in Input.
  if (in.kind == InputKind::kPack && !in.hasProgram) {
    return UsageError(kSampleGroup, "rendering a samples pack needs --program N");
  }
  const std::string_view out = args[1];
  if (!EndsWith(out, ".wav")) return UsageError(kSampleGroup, "OUT must end in .wav");

  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  if (!LoadInput(*state, in)) return kExitFailure;
  SampleStore& store = state->samples;
  Warn(ExecuteSampleProgram(*state));
  // Steps count from 0, so a program of 5 steps gets step 4 as its current one.
  store.currentStep = CurrentSampleProgram(store).stepCount - 1;
  ExecuteSampleStep(*state);
  Warn(ExecuteSampleProgram(*state));
  const FileResult w = SaveSampleWave(*state, std::filesystem::path(out));
  if (!w.ok) return Fail(kExitFailure, w.error);
  return kExitOk;
}

int RunLog(Args args) {
  Input in;
  int exitCode = kExitOk;
  if (!TakeInput(args, &in, &exitCode)) return exitCode;
  if (args.size() != 1) return UsageError(kSampleGroup, "sample log needs IN only");

  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  if (!LoadInput(*state, in)) return kExitFailure;
  const SampleStore& store = state->samples;
  if (in.kind == InputKind::kPack && !in.hasProgram) {
    // Every program that has steps, each under a heading.
    for (int k = 0; k < kSampleProgramCount; ++k) {
      const SampleProgram& prog = store.programs[size_t(k)];
      if (prog.stepCount <= 0) continue;
      std::printf("program %d:\n%s", k, SampleStepLog(prog).c_str());
    }
    return kExitOk;
  }
  // A single program is printed without a heading, so the output is the bare step log.
  std::fputs(SampleStepLog(CurrentSampleProgram(store)).c_str(), stdout);
  return kExitOk;
}

}  // namespace

const CommandGroup kSampleGroup = {
    "sample", "sample programs (.psm, .psp)",
    "  quobrastine-cli sample render IN.psm OUT.wav\n"
    "  quobrastine-cli sample render IN.psp OUT.wav --program N\n"
    "      Loads the sample file (or program N of the samples pack) as the sample generator\n"
    "      does and writes what its \"save wave\" then writes: the last stage as a mono 16-bit\n"
    "      44100 Hz WAV.\n"
    "  quobrastine-cli sample log IN.psm|IN.psp [--program N]\n"
    "      Prints the step log (.slog) of the program: one line per step, \"Name(p1,p2,...);\".\n"
    "      For a samples pack without --program, every program with steps under \"program N:\".\n",
    RunSample};

}  // namespace quob::cli
