#pragma once

#include "app/frontend.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/desktop/dialogs.h"
#include "platform/worker_pool.h"
#include "texture/device_textures.h"

namespace quob {

// The outside world as engine operations see it. Never null: a fresh state gets stand-ins that
// show nothing, draw nothing, play nothing and read a steady clock; the editor, the
// command-line tool and the tests put their own in place.
struct Services {
  Dialogs* dialogs;
  Frontend* frontend;
  DeviceTextures* deviceTextures;
  const Clock* clock;
  // The threads that share out long work (texture regeneration, the slowest commands). The
  // stand-in has none: everything runs on the calling thread.
  WorkerPool* workers;
  // Music, the synthesizer's output and the sample preview.
  AudioOutput* audio;

  Services();
};

}  // namespace quob
