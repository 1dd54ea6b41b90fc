#pragma once

#include <cstdint>
#include <string>

#include "app/project_state.h"

namespace quob {

// The timeline player: "play", "play with music" and "stop" of the tracker window, and the
// step every frame runs while TimelinePlaying is set (four per redraw in the four-view
// layout). The player writes straight into the live tables (current scene, CurrentCamera,
// objects, modifiers, materials, normal modes); "stop" puts everything back but the camera.
//
// What the tracker window reads while it plays: state.render.timelinePlaying,
// state.player.music.playing (MusicPlaying), state.player.oldStyle.currentRow (the row being
// played), state.player.lastFiredEntry (the entry whose commands ran last),
// state.player.newStyle.playClock (PlayClock) and PlayTime. The frontend hears TimelineMoved
// when the row or the last fired entry changes, and gets the play time as the tracker's title
// on every new-style step.

enum class PlayMode {
  kPlay,           // "play": the old style starts at the selected row
  kPlayWithMusic,  // "play with music": the music starts too, the old style at row 0
};

// Starts playing: both copies of the scene data, every slide state cleared, the old style at
// `selectedRow` ("play") or row 0, AnimationTime from 0, the music, the new style's clock.
// Playing that is already under way is stopped first, so that "stop" always goes back to the
// project as it was before any play.
void StartPlaying(ProjectState& state, PlayMode mode, int selectedRow = 0);

// Stops the music, writes back every object, modifier stack, clone record, material and the
// current scene as they were at play start, and AnimationFrozen. The camera stays where the
// timeline left it. Nothing happens when nothing plays.
void StopPlaying(ProjectState& state);

// One step of the active style's player; the frame runs it while TimelinePlaying is 1.
void PlayerStep(ProjectState& state);

// Milliseconds since playing started (what stamping an entry uses): PlayClock while the new
// style plays, the time since the start otherwise.
double PlayTime(const ProjectState& state);

// "%02d:%02d.%04d" of minutes, seconds and milliseconds, as the tracker shows times.
std::string PlayTimeText(double ms);

// What a redraw does to the timeline without drawing: for each frame (four in the four-view
// layout, with the camera turned and put back as Redraw does) the player step while the
// timeline plays, then the frame's clocks (AnimationTime and FrameClock) at the state's clock.
// Headless renders step the player this way between the frames they draw.
void AdvanceWithoutDrawing(ProjectState& state);

}  // namespace quob
