#pragma once

#include <filesystem>
#include <string_view>

#include "app/project_state.h"

namespace quob {

// The music that plays with the timeline, through the audio output of the state's services:
// modules (type 0) and streams (type 1) as channels of the output, ".v2m" songs (type 2)
// through the synthesizer-song layer and its output. The timeline never asks the music for
// its position: both start together.

constexpr std::string_view kTrackerTitle = "Tracker (timeline)";

// "trackered (*.xm)", "streamed (*.ogg)", "v2_synth (*.v2m)" or "unknown type".
std::string_view MusicTypeName(uint8_t type);

// The file the music reference names. A relative path is taken from the pack's folder (the
// example pack names its module that way), or from the current folder before a pack has a
// name.
std::filesystem::path MusicFilePath(const ProjectState& state);

// "Choose music file" ("..."): an open dialog with the filters xm, ogg and v2m (the first
// selected). The chosen file becomes the music reference, of the type of the filter that was
// selected, whatever the file's name says (a pack load goes by the name); a file in the pack's
// folder or below it is named relative to that folder. Cancelled, nothing changes; a path longer
// than the reference's 99 characters is refused with a message. True when the reference
// changed.
bool ChooseMusicFile(ProjectState& state);

// Starts the music of the music reference (called by start playing, "play with music"):
// MusicPlaying = 1, then the file of the reference's type is played. Music that still plays
// from an earlier start is stopped first. A file that cannot be played leaves the timeline
// without music and says so in one status-bar line; an unknown type plays no music.
void StartMusic(ProjectState& state);

// Stops the music that StartMusic started (only while MusicPlaying is 1) and frees it; the
// tracker's title goes back to "Tracker (timeline)"; MusicPlaying = 0.
void StopMusic(ProjectState& state);

}  // namespace quob
