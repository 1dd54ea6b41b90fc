/*
 * Chooses, starts and stops the music of the timeline. StartMusic resolves the stored reference
 * through MusicFilePath, then either loads a channel of the audio output or hands a song to
 * StartSong. What was acquired is recorded in state.player.music, and StopMusic releases it from
 * there, so a failed start can be stopped like a successful one.
 */
#include "timeline/music_playback.h"

#include <string>

#include "app/file_dialogs.h"
#include "platform/c_text.h"
#include "platform/file_io.h"

namespace quob {

namespace {

constexpr int kSongRate = 44100;

// The reason is placed in the middle of a sentence, so it should come without a closing full stop.
void CannotPlay(ProjectState& state, const std::string& reason) {
  state.services.frontend->ShowStatus("The music cannot be played: " + reason +
                                      ". The timeline plays without music.");
}

// Type 2: the song image is the whole file; the player opens it, the output starts with the
// render callback, and the song plays from its start.
void StartSong(ProjectState& state, const std::filesystem::path& path) {
  // Each step undoes the earlier ones when it fails. The playing flag stays 1 even then, because
  // StartMusic set it before the call.
  MusicState& music = state.player.music;
  if (FileResult r = ReadFileToVector(path, &music.songImage); !r.ok) {
    CannotPlay(state, r.error);
    return;
  }
  if (!music.synth.Open(music.songImage.data(), music.songImage.size(), kSongRate)) {
    music.songImage.clear();
    CannotPlay(state, "the song \"" + path.string() + "\" cannot be opened");
    return;
  }
  // The callback is given the address of music.synth, so that object must stay in place and open
  // until the output is stopped.
  if (!state.services.audio->StartOutput(&RenderSynthSong, &music.synth)) {
    music.synth.Close();
    music.songImage.clear();
    CannotPlay(state, "the audio output cannot play the song");
    return;
  }
  // Set only after the output has started, since StopMusic uses it to decide whether there is an
  // output to stop.
  music.outputStarted = true;
  music.synth.Play(0);
}

}  // namespace

std::string_view MusicTypeName(uint8_t type) {
  switch (type) {
    case 0:
      return "trackered (*.xm)";
    case 1:
      return "streamed (*.ogg)";
    case 2:
      return "v2_synth (*.v2m)";
    default:
      return "unknown type";
  }
}

std::filesystem::path MusicFilePath(const ProjectState& state) {
  const std::filesystem::path path(FieldText(state.tracks.musicPath));
  // An empty reference is returned as it is; joined to the pack's folder it would name the folder
  // itself.
  if (path.empty() || path.is_absolute() || !state.pack.packHasName) return path;
  return std::filesystem::path(state.pack.packPath).parent_path() / path;
}

bool ChooseMusicFile(ProjectState& state) {
  // The order matters: the index of the chosen filter is stored as the music type, so xm must be
  // 0, ogg 1 and v2m 2.
  const std::vector<FileFilter> filters = {{"xm", "*.xm"}, {"ogg", "*.ogg"}, {"v2m", "*.v2m"}};
  const std::optional<ChosenFile> chosen = AskOpenFileOfType(state, filters);
  if (!chosen) return false;
  std::filesystem::path reference = chosen->path;
  if (state.pack.packHasName) {
    // Inside the pack's folder the pack names its music relatively, so that the two move
    // together.
    const std::filesystem::path folder =
        std::filesystem::path(state.pack.packPath).parent_path().lexically_normal();
    const std::filesystem::path inside = reference.lexically_normal().lexically_relative(folder);
    // The result is empty when no relative path exists, as between two drives, and starts with
    // ".." when the file lies outside the folder. For folder /p, /p/m/a.xm becomes m/a.xm while
    // /q/a.xm keeps its full path.
    if (!inside.empty() && *inside.begin() != "..") reference = inside;
  }
  const std::string text = reference.string();
  // Tested after the path was made relative, so a long folder name doesn't count for files inside
  // it. Equal length is refused too, as the NUL needs one place.
  if (text.size() >= state.tracks.musicPath.size()) {
    state.services.dialogs->ShowMessage(
        "The music file's path is longer than the " +
            std::to_string(state.tracks.musicPath.size() - 1) +
            " characters a pack keeps for it:\n" + chosen->path.string() +
            "\nPut the file in the pack's folder or in a folder with a shorter path.",
        "Choose music file", MessageIcon::kWarning);
    return false;
  }
  CopyToField(text, state.tracks.musicPath.data(), state.tracks.musicPath.size());
  // A filter index outside 0..2 becomes 0xFF, which StartMusic treats as no music.
  state.tracks.musicType =
      chosen->filter >= 0 && chosen->filter <= 2 ? uint8_t(chosen->filter) : uint8_t(0xFF);
  return true;
}

void StartMusic(ProjectState& state) {
  MusicState& music = state.player.music;
  if (music.playing) StopMusic(state);
  // Set before anything can fail, because StopMusic returns at once while this is 0 and would then
  // not restore the title.
  music.playing = 1;
  music.type = state.tracks.musicType;
  const std::filesystem::path path = MusicFilePath(state);
  AudioOutput& audio = *state.services.audio;
  if (music.type == 2) {
    StartSong(state, path);
    return;
  }
  if (music.type > 1) return;  // no music; "stop" still puts the title back
  // A module plays from its start; a stream as it comes.
  const bool module = music.type == 0;
  std::string error;
  music.channel = module ? audio.LoadModule(path, &error) : audio.LoadStream(path, &error);
  if (!music.channel) {
    CannotPlay(state, error);
    return;
  }
  audio.Play(music.channel, module);
}

void StopMusic(ProjectState& state) {
  MusicState& music = state.player.music;
  if (!music.playing) return;
  AudioOutput& audio = *state.services.audio;
  if (music.channel) {
    audio.Stop(music.channel);
    audio.Free(music.channel);
    music.channel = 0;
  }
  // The output is stopped before the synth is closed and its image cleared, as the render callback
  // works on that synth.
  if (music.outputStarted) {
    music.synth.Stop(0);
    audio.StopOutput();
    music.outputStarted = false;
  }
  music.synth.Close();
  music.songImage.clear();
  music.songImage.shrink_to_fit();
  state.services.frontend->SetWindowTitle(Window::kTracker, kTrackerTitle);
  music.playing = 0;
}

}  // namespace quob
