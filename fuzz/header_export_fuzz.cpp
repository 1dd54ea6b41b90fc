// The C header export of whatever a pack can hold: the pack is read and applied (without
// regenerating textures), then exported.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "pack/header_export.h"
#include "pack/pack_loading.h"
#include "pack/pack_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto state = quob::CreateProjectState();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static quob::PackContents contents;  // kept: its staged scene store is large
  if (!quob::ParsePack(*state, bytes, {}, contents).ok) return 0;
  quob::ApplyPackContents(*state, contents, true);
  quob::WriteHeader(*state);
  return 0;
}
