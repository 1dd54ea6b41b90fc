#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_mixer.h"

namespace quob {

// The audio output on the sound device through SDL2's audio subsystem: opened once at 44,100 Hz,
// 16-bit stereo, and running from then on; SDL's thread calls the mixer. Which device SDL uses
// follows its usual environment (SDL_AUDIODRIVER; the tests use the "disk" driver, which writes
// the sound to SDL_DISKAUDIOFILE).
class SdlAudioOutput final : public MixingAudioOutput {
 public:
  // Initialises SDL's audio subsystem (SDL's own signal handlers stay off: the program has its
  // own) and opens the default device; nullptr with the reason when there is none.
  static std::unique_ptr<SdlAudioOutput> Open(std::string* error);
  // Closes the device (its thread has ended when this returns) and the audio subsystem.
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

 private:
  SdlAudioOutput() = default;
  static void Fill(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
};

}  // namespace quob
