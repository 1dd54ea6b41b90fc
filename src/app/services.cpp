#include "app/services.h"

namespace quob {

namespace {

// Stateless stand-ins shared by every state that has not been given its own.
UnattendedDialogs gUnattendedDialogs;
Frontend gQuietFrontend;
TextureEditorView gNoTextureEditor;
DeviceTextures gNoDeviceTextures;
NoEffectLoader gNoEffects;
SteadyClock gSteadyClock;
SilentAudioOutput gSilentAudio;

}  // namespace

Services::Services()
    : dialogs(&gUnattendedDialogs),
      frontend(&gQuietFrontend),
      textureEditor(&gNoTextureEditor),
      deviceTextures(&gNoDeviceTextures),
      effects(&gNoEffects),
      clock(&gSteadyClock),
      audio(&gSilentAudio) {}

}  // namespace quob
