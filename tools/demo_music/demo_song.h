#pragma once

#include "xm_writer.h"

namespace quob::music {

// The example pack's music: 24 seconds in six four-second parts, from a pad alone under the
// title card to drums, bass and a lead while the camera flies through the valley, and an outro
// that fades. Every instrument is synthesized here.
XmSong DemoSong();

// A steady tone of `rows` rows (0.12 s each at speed 6 and 125 BPM): what the audio tests play
// to measure the output's length.
XmSong ToneSong(int rows);

}  // namespace quob::music
