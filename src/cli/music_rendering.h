#pragma once

#include <filesystem>

#include "app/project_state.h"
#include "platform/audio/audio_mixer.h"
#include "platform/file_io.h"

namespace quob::cli {

// How long the project's music lasts; below 0 for a song that plays silently, an unknown type,
// or a file that cannot be played.
double MusicSeconds(const ProjectState& state);

// The sound an offline output plays from `fromS` seconds after it started, for `seconds`, as a
// 16-bit stereo WAV at 44,100 Hz (silence where the music has ended).
FileResult WritePlayedMusic(OfflineAudioOutput& audio, double fromS, double seconds,
                            const std::filesystem::path& path);

}  // namespace quob::cli
