#pragma once

#include "app/frontend.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/desktop/dialogs.h"
#include "platform/worker_pool.h"
#include "render/effects.h"
#include "texture/device_textures.h"
#include "texture/texture_editor_view.h"

namespace quob {

// The outside world as engine operations see it. Never null: a fresh state gets stand-ins that
// show nothing, draw nothing, load no effects, play nothing and read a steady clock; the
// editor, the command-line tool and the tests put their own in place (the editor's device-bound
// services while its 3D view's device exists).
struct Services {
  Dialogs* dialogs;
  Frontend* frontend;
  TextureEditorView* textureEditor;
  DeviceTextures* deviceTextures;
  // Pack loads and "Reload shaders" load the pack folder's effect files through it.
  EffectLoader* effects;
  const Clock* clock;
  // The threads that share out long work (texture regeneration, the slowest commands). The
  // stand-in has none: everything runs on the calling thread.
  WorkerPool* workers;
  // Music, the synthesizer's output and the sample preview.
  AudioOutput* audio;

  Services();
};

}  // namespace quob
