#include "app/services.h"

namespace quob {

namespace {

// Stateless stand-ins shared by every state that has not been given its own.
SilentDialogs gSilentDialogs;
Frontend gQuietFrontend;
TextureEditorView gNoTextureEditor;
DeviceTextures gNoDeviceTextures;
NoEffectLoader gNoEffects;
SteadyClock gSteadyClock;
WorkerPool gNoWorkers(0);
SilentAudioOutput gSilentAudio;

}  // namespace

Services::Services()
    : dialogs(&gSilentDialogs),
      frontend(&gQuietFrontend),
      textureEditor(&gNoTextureEditor),
      deviceTextures(&gNoDeviceTextures),
      effects(&gNoEffects),
      clock(&gSteadyClock),
      workers(&gNoWorkers),
      audio(&gSilentAudio) {}

}  // namespace quob
