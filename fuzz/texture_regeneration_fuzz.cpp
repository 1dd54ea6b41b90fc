// The texture text reader with the regeneration of what it accepts: every command runs on the
// values a file can hold (brought to bytes by the reader). Sizes above 32 are regenerated at 32
// and programs cut to 12 steps, so that one input stays a matter of milliseconds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "texture/interpreter.h"
#include "texture/texture_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto state = quob::CreateProjectState();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quob::ParsedTexture parsed;
  if (!quob::ParseTextureText(state->textures.table, text, parsed).ok) return 0;
  if (parsed.size > 32) parsed.size = 32;
  if (parsed.steps.size() > 12) parsed.steps.resize(12);
  for (const quob::TextureCommand& c : parsed.steps) {
    for (int k = 0; k < 7; ++k) {
      if (c.params[k] < 0 || c.params[k] > 255) __builtin_trap();  // the reader's byte rule
    }
  }
  quob::TextureStore& t = state->textures;
  t.currentTexture = static_cast<int>(size % 4);
  t.currentStage = 1;
  t.animationLock = 1;
  quob::ApplyParsedTexture(*state, parsed);
  quob::RegenerateTexture(*state, quob::ReplayMode::kPlain);
  quob::WriteTextureText(*state);
  return 0;
}
