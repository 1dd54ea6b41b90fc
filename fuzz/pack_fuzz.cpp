// The whole pack reader: every input is refused or accepted without touching the project. Seed
// it with data/examples/demo.psc.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "pack/pack_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto state = quob::CreateProjectState();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static quob::PackContents contents;  // kept: its staged scene store is large
  quob::PackReadOptions options;
  options.withTextures = size % 2 == 0;
  quob::ParsePack(*state, bytes, options, contents);
  return 0;
}
