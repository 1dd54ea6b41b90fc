// Tracker modules through libopenmpt.

#include <libopenmpt/libopenmpt.h>

#include "platform/audio/music_sources.h"

namespace quob {

namespace {

class ModuleSource final : public AudioSource {
 public:
  ModuleSource(std::vector<uint8_t> bytes, openmpt_module* module)
      : bytes_(std::move(bytes)), module_(module) {}
  ~ModuleSource() override { openmpt_module_destroy(module_); }

  size_t Read(float* stereo, size_t frames) override {
    size_t done = 0;
    // libopenmpt renders less than asked only at the end of the song.
    while (done < frames) {
      const size_t got = openmpt_module_read_interleaved_float_stereo(
          module_, kOutputRate, frames - done, stereo + 2 * done);
      if (got == 0) break;
      done += got;
    }
    return done;
  }
  void Rewind() override { openmpt_module_set_position_seconds(module_, 0.0); }
  double Seconds() const override { return openmpt_module_get_duration_seconds(module_); }

 private:
  std::vector<uint8_t> bytes_;
  openmpt_module* module_;
};

}  // namespace

std::unique_ptr<AudioSource> OpenModuleFromMemory(std::vector<uint8_t> bytes, std::string* error) {
  int code = OPENMPT_ERROR_OK;
  const char* message = nullptr;
  openmpt_module* module =
      openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent,
                                         nullptr, nullptr, nullptr, &code, &message, nullptr);
  if (!module) {
    if (error) {
      *error = message && *message ? message : "not a module";
    }
    openmpt_free_string(message);
    return nullptr;
  }
  openmpt_free_string(message);
  // Played once, like a module without a loop flag, and it ends with its last row (libopenmpt
  // would otherwise fade out for a moment beyond it).
  openmpt_module_set_repeat_count(module, 0);
  openmpt_module_ctl_set_text(module, "play.at_end", "stop");
  return std::make_unique<ModuleSource>(std::move(bytes), module);
}

std::unique_ptr<AudioSource> OpenModule(const std::filesystem::path& path, std::string* error) {
  return OpenSourceFile(path, OpenModuleFromMemory, "is not a module that can be played", error);
}

}  // namespace quob
