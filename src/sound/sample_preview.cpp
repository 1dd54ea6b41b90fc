#include "sound/sample_preview.h"

#include <string>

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
  // The window shows nothing while the sound plays; the status bar says that it does.
  if (rendered.ok) {
    state.services.frontend->ShowStatus("Playing sample " +
                                        std::to_string(state.samples.currentSample) + ".");
  }
  // A program that stopped at a step still plays what it made, and says why it stopped.
  return rendered;
}

}  // namespace quob
