/*
 * Converts sample programs to and from fixed-size byte images, and writes stages as WAV files and
 * steps as a text log. Saving builds the whole file in memory before handing it to
 * WriteFileAtomically. Loading checks the size, the current step and the step counts before it
 * touches the store, so a refused file leaves the programs as they were. The loaders do not
 * compute stages; the program must be executed before its sound matches the new steps. The
 * rendering functions do this themselves, while SaveSampleWave takes the stage as it stands.
 */
#include "sound/sample_files.h"

#include <cstring>
#include <vector>

#include "platform/wave_header.h"
#include "sound/sample_editing.h"
#include "sound/sample_executor.h"
#include "sound/sample_stages.h"
#include "sound/sample_step_text.h"

namespace quob {

namespace {

constexpr size_t kStepBytes = sizeof(SampleStep);
// 256 steps of 44 bytes each, that is, eleven 32-bit values per step.
constexpr size_t kProgramStepBytes = kSampleStepCapacity * kStepBytes;  // 11,264
// The 8 extra bytes are the current step and the step count.
static_assert(kSampleFileBytes == kProgramStepBytes + 8);
// After the steps come 4 bytes for the current step and 255 step counts: 2,883,584 + 4 + 1,020 =
// 2,884,608.
static_assert(kSamplePackTableBytes == kSampleProgramCount * kProgramStepBytes + 4 + 255 * 4);
static_assert(kSamplePackBytes == kSamplePackTableBytes + 4);

// Writes the lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00. The
// unsigned copy gives negative values a defined bit pattern, so -1 becomes four FF bytes.
void PutInt32(std::string& out, int32_t v) {
  const uint32_t u = uint32_t(v);
  const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF),
                     char((u >> 24) & 0xFF)};
  out.append(b, 4);
}

// Lowest byte first, as WAV sample data requires: -2 becomes FE FF.
void PutInt16(std::string& out, int16_t v) {
  const uint16_t u = uint16_t(v);
  out += char(u & 0xFF);
  out += char(u >> 8);
}

// Does no bounds check, so callers must have verified the size of `in`. Each byte passes through
// uint8_t because a signed char of 0x80 or more would otherwise spread its sign into the higher
// bytes.
int32_t GetInt32(std::string_view in, size_t at) {
  const auto b = [&](size_t k) { return uint32_t(uint8_t(in[at + k])); };
  return int32_t(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
}

// Writes the unused steps beyond the step count too, which keeps the size fixed. GetSteps must
// read the fields in this same order.
void PutSteps(std::string& out, const SampleProgram& prog) {
  for (const SampleStep& s : prog.steps) {
    PutInt32(out, s.op);
    for (int32_t v : s.p) PutInt32(out, v);
    for (int32_t v : s.reserved) PutInt32(out, v);
  }
}

// Reads kProgramStepBytes bytes from `at`. Operation numbers and parameters are taken over
// unchecked; ExecuteSampleStep returns kNothing for an operation it does not know.
void GetSteps(std::string_view in, size_t at, SampleProgram& prog) {
  for (SampleStep& s : prog.steps) {
    s.op = GetInt32(in, at);
    at += 4;
    for (int32_t& v : s.p) {
      v = GetInt32(in, at);
      at += 4;
    }
    for (int32_t& v : s.reserved) {
      v = GetInt32(in, at);
      at += 4;
    }
  }
}

// Promises that nothing was loaded, so it may be used only before the store is changed.
FileResult Damaged(std::string_view what, std::string_view detail) {
  return FileResult::Failure("This is not a valid " + std::string(what) + ": " +
                             std::string(detail) + ". Nothing was loaded.");
}

// The view does not own the text. Callers pass a temporary string, which lives until the end of
// the full expression and thus through the write call.
std::string_view ToText(const std::string& s) {
  return s;
}

// -1 is allowed because an empty program has no current step.
FileResult CheckCurrentStep(int32_t step, std::string_view what) {
  if (step < -1 || step >= kSampleStepCapacity) {
    return Damaged(what, "its current step " + std::to_string(step) + " is outside -1.." +
                             std::to_string(kSampleStepCapacity - 1));
  }
  return {};
}

// 256 is valid here, unlike for a step index, because a full program holds that many steps.
// `whose` is put before the message, as in "program 3's step count 300 is outside 0..256".
FileResult CheckStepCount(int32_t count, std::string_view what, std::string_view whose) {
  if (count < 0 || count > kSampleStepCapacity) {
    return Damaged(what, std::string(whose) + "step count " + std::to_string(count) +
                             " is outside 0.." + std::to_string(kSampleStepCapacity));
  }
  return {};
}

// Reads a file of at most `size` bytes (a larger one is refused) and passes it to `load`.
template <typename Load>
FileResult LoadFile(ProjectState& state, const std::filesystem::path& path, size_t size,
                    Load load) {
  std::vector<uint8_t> bytes(size + 1);
  size_t got = 0;
  if (FileResult r = ReadWholeFile(path, bytes.data(), size, &got); !r.ok) return r;
  // A file shorter than `size` gets this far, and `load` judges its length. The view points into
  // the local buffer, so `load` must copy what it keeps.
  return load(state, std::string_view(reinterpret_cast<const char*>(bytes.data()), got));
}

constexpr std::string_view kSampleFileWhat = "sample file (.psm)";
constexpr std::string_view kSamplePackWhat = "samples pack (.psp)";

}  // namespace

std::string SampleFileBytes(const SampleStore& store) {
  const SampleProgram& prog = CurrentSampleProgram(store);
  std::string out;
  out.reserve(kSampleFileBytes);
  PutSteps(out, prog);
  PutInt32(out, store.currentStep);
  PutInt32(out, prog.stepCount);
  return out;
}

FileResult LoadSampleFileBytes(ProjectState& state, std::string_view bytes) {
  if (bytes.size() != kSampleFileBytes) {
    return Damaged(kSampleFileWhat, "it has " + std::to_string(bytes.size()) +
                                        " bytes instead of " + std::to_string(kSampleFileBytes));
  }
  // Both numbers are checked before the first write to the store, since GetSteps overwrites the
  // current program directly.
  const int32_t step = GetInt32(bytes, kProgramStepBytes);
  const int32_t count = GetInt32(bytes, kProgramStepBytes + 4);
  if (FileResult r = CheckCurrentStep(step, kSampleFileWhat); !r.ok) return r;
  if (FileResult r = CheckStepCount(count, kSampleFileWhat, "its "); !r.ok) return r;
  SampleStore& store = state.samples;
  SampleProgram& prog = CurrentSampleProgram(store);
  GetSteps(bytes, 0, prog);
  store.currentStep = step;
  prog.stepCount = count;
  return {};
}

FileResult SaveSampleFile(const ProjectState& state, const std::filesystem::path& path) {
  return WriteFileAtomically(path, ToText(SampleFileBytes(state.samples)));
}

FileResult LoadSampleFile(ProjectState& state, const std::filesystem::path& path) {
  return LoadFile(state, path, kSampleFileBytes, LoadSampleFileBytes);
}

std::string SamplePackBytes(const SampleStore& store) {
  std::string out;
  out.reserve(kSamplePackBytes);
  for (const SampleProgram& prog : store.programs) PutSteps(out, prog);
  PutInt32(out, store.currentStep);
  // Stops at program 254: the format has no place for the step count of program 255.
  for (int k = 0; k < kSampleProgramCount - 1; ++k) PutInt32(out, store.programs[k].stepCount);
  PutInt32(out, 0);
  return out;
}

FileResult LoadSamplePackBytes(ProjectState& state, std::string_view bytes) {
  // Both accepted sizes contain the tables in full; they differ only in the 4 closing bytes, which
  // are not read.
  if (bytes.size() != kSamplePackBytes && bytes.size() != kSamplePackTableBytes) {
    return Damaged(kSamplePackWhat, "it has " + std::to_string(bytes.size()) +
                                        " bytes instead of " + std::to_string(kSamplePackBytes));
  }
  const size_t stepsEnd = kSampleProgramCount * kProgramStepBytes;
  const int32_t step = GetInt32(bytes, stepsEnd);
  if (FileResult r = CheckCurrentStep(step, kSamplePackWhat); !r.ok) return r;
  // A separate pass over the counts, so that a bad count for program 200 is found before program 0
  // is replaced. The count of program 3 lies at 2,883,584 + 4 + 12 = 2,883,600.
  for (int k = 0; k < kSampleProgramCount - 1; ++k) {
    const int32_t count = GetInt32(bytes, stepsEnd + 4 + 4 * size_t(k));
    const std::string whose = "program " + std::to_string(k) + "'s ";
    if (FileResult r = CheckStepCount(count, kSamplePackWhat, whose); !r.ok) return r;
  }
  SampleStore& store = state.samples;
  for (int k = 0; k < kSampleProgramCount; ++k) {
    GetSteps(bytes, size_t(k) * kProgramStepBytes, store.programs[k]);
  }
  store.currentStep = step;
  for (int k = 0; k < kSampleProgramCount - 1; ++k) {
    store.programs[k].stepCount = GetInt32(bytes, stepsEnd + 4 + 4 * size_t(k));
  }
  return {};
}

FileResult SaveSamplePack(const ProjectState& state, const std::filesystem::path& path) {
  return WriteFileAtomically(path, ToText(SamplePackBytes(state.samples)));
}

FileResult LoadSamplePack(ProjectState& state, const std::filesystem::path& path) {
  // The limit is the larger of the two pack sizes, so the shorter form passes as well.
  return LoadFile(state, path, kSamplePackBytes, LoadSamplePackBytes);
}

std::string WaveFileBytes(const int16_t* samples, int length) {
  // Two bytes per sample: 44100 samples, one second, make 88200 data bytes.
  const int32_t dataBytes = 2 * length;
  std::string out = WaveHeader(1, kSampleRate, uint32_t(dataBytes), true);
  out.reserve(kWaveHeaderBytes + size_t(dataBytes));
  for (int i = 0; i < length; ++i) PutInt16(out, samples[i]);
  return out;
}

namespace {

FileResult WriteStageWave(const SampleProgram& prog, const int16_t* samples,
                          const std::filesystem::path& path) {
  // The stage functions return null when the stages do not fit the memory, and then no file is
  // written.
  if (!samples) {
    return FileResult::Failure("The sample was not written: " +
                               SampleCapacityMessage(prog.stepCount, prog.length));
  }
  return WriteFileAtomically(path, ToText(WaveFileBytes(samples, prog.length)));
}

// Executes the current program and writes `stage` of it (the last stage or the shown one).
template <typename Stage>
FileResult RenderWave(ProjectState& state, const std::filesystem::path& path, Stage stage) {
  // Must come first: a SetSize step can change the program's length, and both the stage pointer
  // and the WAV size depend on it.
  const ProgramOutcome run = ExecuteSampleProgram(state);
  const FileResult written =
      WriteStageWave(CurrentSampleProgram(state.samples), stage(state), path);
  // A failed write is reported ahead of a refused step.
  if (!written.ok) return written;
  // Reports a failure although the file now exists, so that the user learns which step its sound
  // lacks.
  if (!run.ok()) return FileResult::Failure(run.message + " The sample was written without it.");
  return written;
}

}  // namespace

FileResult SaveSampleWave(ProjectState& state, const std::filesystem::path& path) {
  return WriteStageWave(CurrentSampleProgram(state.samples), LastSampleStage(state), path);
}

FileResult RenderSampleWave(ProjectState& state, const std::filesystem::path& path) {
  return RenderWave(state, path, LastSampleStage);
}

FileResult RenderSamplePreview(ProjectState& state, std::filesystem::path* written) {
  const std::filesystem::path path = state.programFolder.WritePath("template.wav");
  if (path.empty()) {
    return FileResult::Failure("The program folder \"" + state.programFolder.userFolder().string() +
                               "\" cannot be created, so the sample cannot be played.");
  }
  // What is heard is what the window shows: the current step's stage.
  FileResult r =
      RenderWave(state, path, [](ProjectState& s) { return ShownSampleStage(s.samples); });
  if (written && std::filesystem::exists(path)) *written = path;
  return r;
}

std::string SampleStepLog(const SampleProgram& program) {
  std::string out;
  // Caps the count at the size of the step array; a count of 0 or less gives an empty log.
  const int count = std::min(int(program.stepCount), kSampleStepCapacity);
  for (int k = 0; k < count; ++k) {
    out += SampleStepBody(program.steps[size_t(k)]);
    out += ";\n";
  }
  return out;
}

FileResult SaveSampleStepLog(const ProjectState& state, const std::filesystem::path& path) {
  return WriteFileAtomically(path, ToText(SampleStepLog(CurrentSampleProgram(state.samples))));
}

}  // namespace quob
