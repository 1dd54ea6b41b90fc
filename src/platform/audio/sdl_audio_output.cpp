/*
 * Connects the mixer to SDL's audio thread. Open starts the subsystem, opens a device with Fill as
 * its callback and sets it running; from then on SDL calls Fill, which has the mixer write
 * straight into SDL's buffer.
 */
#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>

namespace quob {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* error) {
  // Must come before the init call, since SDL reads the hint while it starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Fill;
  want.userdata = output.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device wants.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (output->device_ == 0) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens a device paused, so Fill is not called before this line.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for the callback to finish, while the mixer it uses still exists.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  output->mixer().Mix(reinterpret_cast<int16_t*>(stream),
                      size_t(bytes) / (kOutputChannels * sizeof(int16_t)));
}

}  // namespace quob
