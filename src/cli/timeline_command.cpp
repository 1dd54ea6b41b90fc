// quobrastine-cli timeline ...: a pack's timeline played with its music and written out as the
// frames and the sound of a video.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/command_groups.h"
#include "cli/frame_scaling.h"
#include "cli/headless_renderer.h"
#include "cli/music_rendering.h"
#include "cli/simulated_play.h"
#include "platform/png_image.h"
#include "render/frame.h"
#include "timeline/music_playback.h"
#include "timeline/track_commands.h"

namespace quob::cli {

namespace {

// Turns a pack's timeline into numbered PNG frames and a matching music.wav. RunRender parses
// these options, makes the output folder, loads the pack and settles the end time if none was
// given. One SimulatedPlay then carries the whole run: it is stepped undrawn up to the start time,
// moved frame by frame while each picture is drawn, scaled if needed and written, and finally
// asked for its audio. The sound is written last and covers the same span as the frames.
struct TimelineOptions {
  double fps = 30;
  double fromS = 0;
  double toS = -1;  // -1: the music's length, or the timeline's end without music
  int width = kBackBufferWidth;
  int height = kBackBufferHeight;
  bool quad = false;
};

// Splits at the first "x", so "1280x720" gives 1280 and 720. The range tests come last because
// they read the parsed values. On failure *w and *h may already be changed, so the caller must not
// go on with them.
bool ParseSize(std::string_view text, int* w, int* h) {
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseInt(text.substr(0, x), w) &&
         ParseInt(text.substr(x + 1), h) && *w >= 16 && *h >= 16 && *w <= 8192 && *h <= 8192;
}

int ParseTimelineOptions(Args& args, TimelineOptions* o) {
  std::string_view text;
  bool found = false;
  if (!TakeOption(args, "--fps", &text, &found, kTimelineGroup)) return kExitUsage;
  // The negated range test also refuses a NaN, which would pass a plain "below 1 or above 240"
  // test.
  if (found && (!ParseDouble(text, &o->fps) || !(o->fps >= 1 && o->fps <= 240))) {
    return UsageError(kTimelineGroup, "--fps needs a frame rate from 1 to 240");
  }
  if (!TakeOption(args, "--from", &text, &found, kTimelineGroup)) return kExitUsage;
  if (found && (!ParseDouble(text, &o->fromS) || !(o->fromS >= 0 && o->fromS < 3600))) {
    return UsageError(kTimelineGroup, "--from needs the seconds after play, 0 or more");
  }
  if (!TakeOption(args, "--to", &text, &found, kTimelineGroup)) return kExitUsage;
  // This reads fromS, so --from has to be parsed first. Without --from the end is compared with 0.
  if (found && (!ParseDouble(text, &o->toS) || !(o->toS > o->fromS && o->toS <= 3600))) {
    return UsageError(kTimelineGroup, "--to needs seconds after --from (at most 3600)");
  }
  if (!TakeOption(args, "--size", &text, &found, kTimelineGroup)) return kExitUsage;
  if (found && !ParseSize(text, &o->width, &o->height)) {
    return UsageError(kTimelineGroup, "--size needs WIDTHxHEIGHT, e.g. 1280x720 (16 to 8192)");
  }
  o->quad = TakeFlag(args, "--quad");
  return kExitOk;
}

// Where the timeline ends when no music says so: the last new-style entry's time plus its
// longest slide, or the end of the last old-style row in use (rows as long as "SetSpd" makes
// them, from the row unit of 4).
double TimelineEndSeconds(const TrackStore& tracks) {
  double endMs = 0;
  if (tracks.style != 0) {
    for (int i = 0; i < tracks.newCount; ++i) {
      const NewTrackEntry& e = tracks.entries[size_t(i)];
      int longest = 0;
      // The stored count is capped at the size of the command array, so a larger count cannot lead
      // the loop past its end.
      for (int k = 0; k < std::min(int(e.commandCount), kNewTrackCommands); ++k) {
        // The commands of an entry count as starting together, so slides of 500 and 2000 ms add
        // 2000, not 2500.
        longest = std::max(longest, DurationMs(e.commands[size_t(k)]));
      }
      // The last entry need not end last: one at 1000 ms with a 5000 ms slide ends at 6000, after
      // one at 4000 ms with a 1000 ms slide.
      endMs = std::max(endMs, double(EntryTimeMs(e) + longest));
    }
    return endMs / 1000;
  }
  int last = -1;
  // The whole table is scanned because empty rows may lie between used ones. If all are empty,
  // last stays -1 and the length comes out as 0.
  for (int r = 0; r < kOldTrackRows; ++r) {
    if (tracks.rows[size_t(r)].command != kOldEmpty) last = r;
  }
  int unit = 4;
  for (int r = 0; r <= last; ++r) {
    const OldTrackRow& row = tracks.rows[size_t(r)];
    // The new unit already counts for the row that sets it, and a 0 keeps the old one. With three
    // rows in use and the middle one setting 8, the length is 256 + 512 + 512 = 1280 ms.
    if (row.command == kOldSetSpd && row.p[0] != 0) unit = row.p[0];
    endMs += unit * 64.0;
  }
  return endMs / 1000;
}

// Pads with zeros on the left, so 7 with 5 digits gives "frame_00007.png". A longer number is kept
// whole.
std::string FrameName(long k, int digits) {
  std::string number = std::to_string(k);
  if (int(number.size()) < digits) number.insert(0, size_t(digits) - number.size(), '0');
  return "frame_" + number + ".png";
}

int RunRender(Args args) {
  TimelineOptions o;
  if (const int code = ParseTimelineOptions(args, &o); code != kExitOk) return code;
  if (args.size() != 2)
    return UsageError(kTimelineGroup, "timeline render needs IN.psc and OUTDIR");
  const std::filesystem::path in(args[0]), outDir(args[1]);

  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  // The folder itself is tested rather than the result of the creation, so a folder that already
  // exists is accepted.
  if (!std::filesystem::is_directory(outDir, ec)) {
    return Fail(kExitFailure, "the folder \"" + outDir.string() + "\" cannot be made");
  }
  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  std::string error;
  auto renderer = HeadlessRenderer::Create(*state, &error);
  if (!renderer) return Fail(kExitFailure, "no OpenGL 3.3 device to draw with: " + error);
  const FileResult loaded = renderer->LoadPack(in);
  if (!loaded.ok) return Fail(kExitFailure, loaded.error);

  // Only a missing --to leaves toS negative, since the parser demands an end after --from.
  if (o.toS < 0) {
    const double music = MusicSeconds(*state);
    o.toS = music > 0 ? music : TimelineEndSeconds(state->tracks);
    if (!(o.toS > o.fromS)) {
      return Fail(kExitFailure, "the pack has no music and its timeline ends at " +
                                    std::to_string(o.toS) + " s, before --from: give --to");
    }
  }
  // A last partial frame counts as a whole one: 0.05 s at 30 fps is 1.5 and gives 2 frames. The
  // small subtraction keeps a rounding error from turning an exact 300 into 301.
  const long frames = long(std::ceil((o.toS - o.fromS) * o.fps - 1e-9));
  // One width serves the whole run, so the names sort in frame order even when there are 100000
  // frames or more.
  const int digits = std::max(5, int(std::to_string(frames).size()));

  // The intro as it plays: presentation mode, the layout asked for.
  state->render.presentationMode = 1;
  state->render.quadView = o.quad ? 1 : 0;
  // Must outlive the loop, because the music written at the end comes from the audio output it
  // owns.
  SimulatedPlay play(*state, PlayMode::kPlayWithMusic);
  // The part before --from is stepped without drawing, so the first picture shows the state the
  // timeline has reached by then.
  play.RunUpTo(o.fromS * 1000, o.fps);
  for (long k = 0; k < frames; ++k) {
    // Checked before each frame, so an interrupted run leaves whole frames behind. The newline in
    // the message ends the progress line, which otherwise stays open.
    if (Interrupted()) {
      std::fprintf(stderr, "\ntimeline render: stopped after %ld of %ld frames; no music.wav\n", k,
                   frames);
      return kExitInterrupted;
    }
    // Derived from the frame number, so the times do not drift from the music. From 2 s at 30 fps,
    // frame 15 falls at 2500 ms.
    const double t = o.fromS * 1000 + k * 1000.0 / o.fps;
    play.SetTime(t);
    Redraw(*state, renderer->device());
    std::vector<uint8_t> rgba = renderer->BackBufferRgba();
    // At the default size the picture goes out exactly as drawn.
    if (o.width != kBackBufferWidth || o.height != kBackBufferHeight) {
      rgba = ScaleToFit(rgba, kBackBufferWidth, kBackBufferHeight, o.width, o.height);
    }
    const FileResult w =
        WritePngRgba(outDir / FrameName(k, digits), o.width, o.height, rgba.data());
    if (!w.ok) return Fail(kExitFailure, w.error);
    std::fprintf(stderr, "\rtimeline render: frame %ld of %ld (%s)", k + 1, frames,
                 PlayTimeText(t).c_str());
    std::fflush(stderr);
  }
  std::fprintf(stderr, "\rtimeline render: %ld frames written, writing music.wav...", frames);
  std::fflush(stderr);
  // Uses the same start and length as the frames, which keeps sound and pictures aligned when they
  // are joined.
  const FileResult music =
      WritePlayedMusic(play.audio(), o.fromS, o.toS - o.fromS, outDir / "music.wav");
  std::fprintf(stderr, "\n");
  if (!music.ok) return Fail(kExitFailure, music.error);
  std::fprintf(stderr, "timeline render: %ld frames at %g fps and music.wav (%.3f s) in %s\n",
               frames, o.fps, o.toS - o.fromS, outDir.string().c_str());
  return kExitOk;
}

int RunTimeline(const Args& args) {
  if (args.empty()) return UsageError(kTimelineGroup, "missing timeline command");
  if (args[0] == "render") return RunRender(Args(args.begin() + 1, args.end()));
  return UsageError(kTimelineGroup, "unknown timeline command \"" + std::string(args[0]) + "\"");
}

}  // namespace

const CommandGroup kTimelineGroup = {
    "timeline", "a pack's timeline played with its music, as the frames and sound of a video",
    "  quobrastine-cli timeline render IN.psc OUTDIR [--fps N] [--from S] [--to S]\n"
    "                                                [--size WIDTHxHEIGHT] [--quad]\n"
    "      Loads the pack as \"Load pack\" does, plays its timeline as \"play with music\" does\n"
    "      on a simulated clock, and writes every frame from S seconds (0 unless given) to S\n"
    "      seconds (the music's length, or the timeline's end without music) at N frames a\n"
    "      second (30 unless given) as OUTDIR/frame_00000.png, frame_00001.png, ..., drawn in\n"
    "      presentation mode (--quad: the four-view layout) and scaled to fit WIDTHxHEIGHT\n"
    "      (800x600 unless given) with the proportions kept; then the music of the same span\n"
    "      as OUTDIR/music.wav (44,100 Hz, 16-bit stereo). Progress goes to stderr. ffmpeg\n"
    "      joins them: ffmpeg -framerate N -i OUTDIR/frame_%05d.png -i OUTDIR/music.wav\n"
    "      -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest video.mp4\n",
    RunTimeline};

}  // namespace quob::cli
