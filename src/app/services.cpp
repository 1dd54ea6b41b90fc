#include "app/services.h"

namespace quob {

namespace {

// Stateless stand-ins shared by every state that has not been given its own.
UnattendedDialogs gUnattendedDialogs;
Frontend gQuietFrontend;
DeviceTextures gNoDeviceTextures;
SteadyClock gSteadyClock;

}  // namespace

Services::Services()
    : dialogs(&gUnattendedDialogs),
      frontend(&gQuietFrontend),
      deviceTextures(&gNoDeviceTextures),
      clock(&gSteadyClock) {}

}  // namespace quob
