// The pack writer: a pack that is read and written reads back, and writing it again gives the
// same bytes (load, save, load, save).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "pack/pack_loading.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto state = quob::CreateProjectState();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static quob::PackContents contents;  // kept: its staged scene store is large
  if (!quob::ParsePack(*state, bytes, {}, contents).ok) return 0;
  quob::ApplyPackContents(*state, contents, true);
  const std::string first = quob::WritePackBytes(*state);
  if (!quob::ParsePack(*state, first, {}, contents).ok) __builtin_trap();
  quob::ApplyPackContents(*state, contents, true);
  if (quob::WritePackBytes(*state) != first) __builtin_trap();
  return 0;
}
