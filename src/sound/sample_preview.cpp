#include "sound/sample_preview.h"

#include "sound/sample_files.h"

namespace quob {

FileResult PlaySamplePreview(ProjectState& state) {
  std::filesystem::path written;
  const FileResult rendered = RenderSamplePreview(state, &written);
  if (written.empty()) return rendered;
  std::string error;
  if (!state.services.audio->PlayWaveFile(written, &error)) {
    return FileResult::Failure("The sample cannot be played: " + error + ".");
  }
  // A program that stopped at a step still plays what it made, and says why it stopped.
  return rendered;
}

}  // namespace quob
