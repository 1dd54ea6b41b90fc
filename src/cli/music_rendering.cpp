/*
 * Measures the project's music and writes a stretch of what an offline output plays to a WAV. The
 * output is moved on only by rendering it, so the caller must have started it, and each call of
 * WritePlayedMusic leaves it further along.
 */
#include "cli/music_rendering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cli/cli_support.h"
#include "platform/audio/music_sources.h"
#include "platform/audio/wave_writer.h"
#include "timeline/music_playback.h"

namespace quob::cli {

double MusicSeconds(const ProjectState& state) {
  const std::filesystem::path path = MusicFilePath(state);
  std::unique_ptr<AudioSource> source;
  // Type 0 is opened as a module and type 1 as Vorbis; another type leaves `source` null and gives
  // -1. The null error pointer fits, since only the length is reported.
  if (state.tracks.musicType == 0) source = OpenModule(path, nullptr);
  if (state.tracks.musicType == 1) source = OpenVorbis(path, nullptr);
  return source ? source->Seconds() : -1;
}

FileResult WritePlayedMusic(OfflineAudioOutput& audio, double fromS, double seconds,
                            const std::filesystem::path& path) {
  constexpr size_t kPiece = 4096;
  std::vector<int16_t> piece(2 * kPiece);
  // Reaches `fromS` by rendering and dropping the sound before it: 1.5 s is 66,150 frames, 16 full
  // pieces and one of 614. `fromS` must not be negative, as the count is unsigned.
  for (size_t skip = size_t(std::llround(fromS * kOutputRate)); skip > 0;) {
    const size_t n = std::min(skip, kPiece);
    audio.Render(piece.data(), n);
    skip -= n;
  }
  WaveWriter wave;
  if (FileResult r = wave.Open(path); !r.ok) return r;
  // Render's count is not used, so the file gets its full length even when the music ends earlier.
  for (size_t left = size_t(std::llround(seconds * kOutputRate)); left > 0;) {
    const size_t n = std::min(left, kPiece);
    if (Interrupted()) {
      wave.Abandon();
      return FileResult::Failure("stopped before the music's end: " + path.string() +
                                 " is not written");
    }
    audio.Render(piece.data(), n);
    if (FileResult r = wave.Write(piece.data(), n); !r.ok) return r;
    left -= n;
  }
  return wave.Close();
}

}  // namespace quob::cli
