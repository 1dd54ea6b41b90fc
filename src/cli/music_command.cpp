// quobrastine-cli music ...: music files decoded as the timeline plays them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/command_groups.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/wave_writer.h"
#include "timeline/track_forms.h"

namespace quob::cli {

namespace {

// Takes its arguments by value because TakeOption erases from them. All checks of the command line
// come before a file is touched.
int RunRender(Args args) {
  std::string_view text;
  bool found = false;
  // Below 0 stands for "to the music's end"; the checks let only values above 0 replace it.
  double seconds = -1;
  if (!TakeOption(args, "--seconds", &text, &found, kMusicGroup)) return kExitUsage;
  // Written as a negated range so that "nan", which ParseDouble accepts, is refused too: its
  // comparisons are all false.
  if (found && (!ParseDouble(text, &seconds) || !(seconds > 0 && seconds <= 3600))) {
    return UsageError(kMusicGroup, "--seconds needs a length above 0 and at most 3600");
  }
  if (args.size() != 2) return UsageError(kMusicGroup, "music render needs IN and OUT.wav");
  const std::string_view in = args[0], out = args[1];
  if (!EndsWith(out, ".wav")) return UsageError(kMusicGroup, "OUT must end in .wav");

  // The type follows the name as a pack's music reference gives it.
  OfflineAudioOutput audio;
  std::string error;
  AudioChannel channel = 0;
  switch (MusicTypeOf(in)) {
    case 0:
      channel = audio.LoadModule(std::filesystem::path(in), &error);
      break;
    case 1:
      channel = audio.LoadStream(std::filesystem::path(in), &error);
      break;
    default:
      return UsageError(kMusicGroup, "IN must be a module (.xm) or an Ogg Vorbis stream (.ogg)");
  }
  // Channel 0 means that nothing was loaded, and `error` then holds the reason.
  if (!channel) return Fail(kExitFailure, error);
  audio.Play(channel, true);

  // The output is opened only once the music has loaded, so an input that cannot be played is
  // reported before OUT is opened.
  WaveWriter wave;
  if (FileResult r = wave.Open(std::filesystem::path(out)); !r.ok)
    return Fail(kExitFailure, r.error);
  constexpr size_t kPiece = 4096;
  // Two samples, left and right, for each of the kPiece frames.
  std::vector<int16_t> piece(2 * kPiece);
  // With --seconds exactly that long (silence after the end), otherwise to the music's end.
  size_t left = seconds > 0 ? size_t(std::llround(seconds * kOutputRate)) : SIZE_MAX;
  // Counts frames, not samples. At 44,100 Hz, --seconds 0.2 is 8820 frames, written as pieces of
  // 4096, 4096 and 628.
  while (left > 0) {
    // Asked before each piece, so at most one more piece is rendered and written after an
    // interrupt is noted.
    if (Interrupted()) {
      wave.Abandon();
      return Fail(kExitInterrupted,
                  "stopped before the music's end: " + std::string(out) + " is not written");
    }
    const size_t asked = std::min(left, kPiece);
    const size_t sounding = audio.Render(piece.data(), asked);
    // With a fixed length the whole piece is kept, silence included. Without one only the sounding
    // frames are, so the file ends with the music and not at a piece's border.
    const size_t keep = seconds > 0 ? asked : sounding;
    if (FileResult r = wave.Write(piece.data(), keep); !r.ok) return Fail(kExitFailure, r.error);
    left -= asked;
    // A piece that is not filled marks the music's end. With --seconds the loop goes on until
    // `left` is 0.
    if (seconds <= 0 && sounding < asked) break;
  }
  if (FileResult r = wave.Close(); !r.ok) return Fail(kExitFailure, r.error);
  return kExitOk;
}

// Help arguments do not get here, as main answers them before it calls run.
int RunMusic(const Args& args) {
  if (args.empty()) return UsageError(kMusicGroup, "missing music command");
  if (args[0] == "render") return RunRender(Args(args.begin() + 1, args.end()));
  return UsageError(kMusicGroup, "unknown music command \"" + std::string(args[0]) + "\"");
}

}  // namespace

// CommandUsage relies on the layout of the usage text: command lines start with two spaces and the
// program's name, explaining lines are indented further. The extern declaration in
// command_groups.h gives this const object its external linkage.
const CommandGroup kMusicGroup = {
    "music", "music files decoded as the timeline plays them",
    "  quobrastine-cli music render IN.xm|IN.ogg OUT.wav [--seconds S]\n"
    "      Decodes a module (.xm) or an Ogg Vorbis stream (.ogg) as \"play with music\" plays\n"
    "      it and writes the sound as a WAV (44,100 Hz, 16-bit stereo): the whole piece, or\n"
    "      exactly S seconds (silence after its end).\n",
    RunMusic};

}  // namespace quob::cli
