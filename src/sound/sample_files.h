#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/project_state.h"
#include "platform/file_io.h"

namespace quob {

constexpr size_t kSampleFileBytes = 11272;    // .psm: one program
constexpr size_t kSamplePackBytes = 2884612;  // .psp: all programs
// The tables of a samples pack end 4 bytes before its size; those 4 bytes are written as 0 and
// ignored, and a pack without them is read as well.
constexpr size_t kSamplePackTableBytes = 2884608;
constexpr size_t kWaveHeaderBytes = 46;

// The sample file (.psm) of the current program: its 256 steps, CurrentStep and its step
// count. Loading replaces the current program's steps, CurrentStep and step count; a file of
// the wrong size or with a step count outside 0..256 or a CurrentStep outside -1..255 is
// refused with a message and nothing changes. Lengths are not stored.
std::string SampleFileBytes(const SampleStore& store);
FileResult LoadSampleFileBytes(ProjectState& state, std::string_view bytes);
FileResult SaveSampleFile(const ProjectState& state, const std::filesystem::path& path);
FileResult LoadSampleFile(ProjectState& state, const std::filesystem::path& path);

// The samples pack (.psp): the steps of all 256 programs, CurrentStep and the step counts of
// programs 0..254 (program 255's step count is not stored and stays as it is).
std::string SamplePackBytes(const SampleStore& store);
FileResult LoadSamplePackBytes(ProjectState& state, std::string_view bytes);
FileResult SaveSamplePack(const ProjectState& state, const std::filesystem::path& path);
FileResult LoadSamplePack(ProjectState& state, const std::filesystem::path& path);

// A mono 16-bit 44100 Hz WAV of `length` samples with the 46-byte header of the format block
// of 18 bytes.
std::string WaveFileBytes(const int16_t* samples, int length);
// Writes the current program's last stage as it stands (execute the program first).
FileResult SaveSampleWave(ProjectState& state, const std::filesystem::path& path);
// "save wave": executes the current program, then writes its last stage.
FileResult RenderSampleWave(ProjectState& state, const std::filesystem::path& path);
// "Play": executes the current program and writes the stage the sample generator shows (the
// current step's, ShownSampleStage) into "template.wav" in the program folder; on success
// *written receives the file's path, which the audio output then plays.
FileResult RenderSamplePreview(ProjectState& state, std::filesystem::path* written);

// The step log (.slog) of the current program: one line per step, the step's text without its
// number, then ";".
std::string SampleStepLog(const SampleProgram& program);
FileResult SaveSampleStepLog(const ProjectState& state, const std::filesystem::path& path);

}  // namespace quob
